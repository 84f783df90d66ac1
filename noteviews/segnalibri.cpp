/*
 * Runs the bookmark manager: a tree whose items hold a caption as text and a passage in the
 * RuoloBrano data role, loaded from the user's file, or from the supplied file when the user's
 * holds only the placeholder bookmark. AggiungiNodi and NodoSegnalibro turn notes::Segnalibro
 * nodes into items and back, and Albero rebuilds the whole node list for writing. The passage box
 * edBrano shows the current item's passage, and it reaches the item only through Selezione or
 * MemorizzaBrano. For that reason saving, exporting, importing and closing all store the box
 * first. modificato_ records unsaved changes and is cleared only by loading in the constructor or
 * by writing the user's file.
 */
#include "noteviews/segnalibri.h"

#include "app/apristrumento.h"
#include "app/avviso.h"
#include "app/contesto.h"
#include "app/percorsotesto.h"
#include "app/segnalibrotrascinato.h"
#include "app/testomotore.h"
#include "engine/rifcodificato.h"
#include "engine/testo.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace {

// Fewer bookmarks than this open with every folder expanded.
constexpr size_t kEspandiSotto = 18;

QString Filtro()
{
    return TestoInterfaccia(7250) + " (*.qsl)";
}

}  // namespace

// Dropped items move by default, and editing starts only by the edit key or editItem, so a
// double-click stays free to open the passage.
VistaSegnalibri::VistaSegnalibri(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("tvSL");
    setHeaderHidden(true);
    setIndentation(19);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setEditTriggers(QAbstractItemView::EditKeyPressed);
}

QMimeData* VistaSegnalibri::mimeData(const QList<QTreeWidgetItem*>& voci) const
{
    // Qt's own drag data, plus the passage of the first dragged item only, added through
    // MettiSegnalibro.
    QMimeData* dati = QTreeWidget::mimeData(voci);
    if (dati && !voci.isEmpty())
        MettiSegnalibro(*dati, voci.first()->data(0, RuoloBrano).toString());
    return dati;
}

// Bookmarks move only inside the tree; other windows take the passage's text.
void VistaSegnalibri::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags from any other source are refused alike at enter, move and drop, so only this tree's
    // own items are moved by Qt's drop handling.
    if (event->source() == this)
        QTreeWidget::dragEnterEvent(event);
    else
        event->ignore();
}

void VistaSegnalibri::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() == this)
        QTreeWidget::dragMoveEvent(event);
    else
        event->ignore();
}

void VistaSegnalibri::dropEvent(QDropEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTreeWidget::dropEvent(event);
    // Emitted after Qt has moved the items, so that the manager counts the move as a change.
    emit Spostato();
}

// Depth first: each node becomes an item under padre, or a top-level item of albero when padre is
// null, in the given order, and its children follow beneath it. Callers that must not mark the
// tree changed block its signals around the call.
void AggiungiNodi(QTreeWidgetItem* padre, QTreeWidget* albero, const std::vector<notes::Segnalibro>& segnalibri)
{
    for (const notes::Segnalibro& segnalibro : segnalibri) {
        auto* voce = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(albero);
        voce->setText(0, DaMotore(segnalibro.didascalia));
        voce->setData(0, VistaSegnalibri::RuoloBrano, DaMotore(segnalibro.brano));
        voce->setFlags(voce->flags() | Qt::ItemIsEditable);
        AggiungiNodi(voce, albero, segnalibro.figli);
    }
}

// A caption's leading blanks would read back as depth, a pilcrow as the start of a passage, and
// an empty caption as an empty line, which is no bookmark.
notes::Segnalibro NodoSegnalibro(const QTreeWidgetItem* voce)
{
    QString didascalia = voce->text(0);
    // Every pilcrow is removed wherever it stands, then the caption is trimmed: "  ¶ Salmi " is
    // stored as "Salmi", and a caption of only blanks and pilcrows becomes placeholder text 7270.
    didascalia.remove(QChar(0xB6));
    if (didascalia.trimmed().isEmpty())
        didascalia = TestoInterfaccia(7270);
    notes::Segnalibro segnalibro{
        AlMotore(didascalia.trimmed()), AlMotore(voce->data(0, VistaSegnalibri::RuoloBrano).toString()), {}};
    // Children are read recursively in their displayed order, so the written file keeps the tree's
    // shape.
    for (int i = 0; i < voce->childCount(); ++i)
        segnalibro.figli.push_back(NodoSegnalibro(voce->child(i)));
    return segnalibro;
}

QString TfSegnalibri::FileUtente(const ContestoApplicazione& contesto)
{
    // The user's folder and the file name are joined with no separator added.
    return contesto.CartellaUtente() + "segnalibri.qsl";
}

QString TfSegnalibri::FilePredefiniti(const ContestoApplicazione& contesto)
{
    return contesto.CartellaProgramma() + "predefiniti.qsl";
}

TfSegnalibri::TfSegnalibri(ContestoApplicazione& contesto, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto)
{
    setObjectName("fSegnalibri");
    setWindowTitle(TestoInterfaccia(7200));
    ImpostaGuida(contesto, 3400);
    // The window has no run action; its changes are written on close or by OK.
    bEsegui->hide();
    tvSL = new VistaSegnalibri(Bevel1);
    tvSL->setMinimumSize(233, 193);
    auto* griglia = new QGridLayout(Bevel1);
    griglia->addWidget(tvSL, 0, 0, 8, 1);
    struct Voce {
        QPushButton* TfSegnalibri::*pulsante;
        const char* nome;
        int riga;
        int testo;
        void (TfSegnalibri::*clic)();
        bool attivo;
    };
    // Each row gives the member that receives the button, its object name, its grid row, its
    // caption text (the tooltip is the next text number) and its slot. Only Add and Import start
    // enabled, because the others need a current item. Row 4 is left empty as a gap.
    const Voce voci[] = {
        {&TfSegnalibri::pulApri, "pulApri", 0, 7210, &TfSegnalibri::pulApriClick, false},
        {&TfSegnalibri::pulAggiungi, "pulAggiungi", 1, 7215, &TfSegnalibri::pulAggiungiClick, true},
        {&TfSegnalibri::pulModifica, "pulModifica", 2, 7220, &TfSegnalibri::pulModificaClick, false},
        {&TfSegnalibri::pulCancella, "pulCancella", 3, 7225, &TfSegnalibri::pulCancellaClick, false},
        {&TfSegnalibri::pulEsporta, "pulEsporta", 5, 7230, &TfSegnalibri::pulEsportaClick, false},
        {&TfSegnalibri::pulImporta, "pulImporta", 6, 7235, &TfSegnalibri::pulImportaClick, true},
    };
    for (const Voce& voce : voci) {
        auto* pulsante = new QPushButton(TestoInterfaccia(voce.testo), Bevel1);
        pulsante->setObjectName(voce.nome);
        pulsante->setToolTip(TestoInterfaccia(voce.testo + 1));
        griglia->addWidget(pulsante, voce.riga, 1);
        pulsante->setEnabled(voce.attivo);
        connect(pulsante, &QPushButton::clicked, this, voce.clic);
        // The button is stored in its member through the member pointer, so later code reaches it
        // by name.
        this->*voce.pulsante = pulsante;
    }
    // The gap between the buttons that edit and those that carry files.
    griglia->setRowMinimumHeight(4, 8);
    // The tree spans rows 0 to 7, and row 7 takes the spare height so that the buttons stay packed
    // at the top; the passage box sits in row 8 below the tree.
    griglia->setRowStretch(7, 1);
    griglia->setColumnStretch(0, 1);
    auto* etiBrano = new QLabel(TestoInterfaccia(7240), Bevel1);
    edBrano = new QLineEdit(Bevel1);
    edBrano->setObjectName("edBrano");
    edBrano->setToolTip(TestoInterfaccia(7241));
    edBrano->setEnabled(false);
    etiBrano->setBuddy(edBrano);
    auto* brano = new QHBoxLayout;
    brano->addWidget(etiBrano);
    brano->addWidget(edBrano, 1);
    griglia->addLayout(brano, 8, 0);

    connect(tvSL, &QTreeWidget::currentItemChanged, this, &TfSegnalibri::Selezione);
    connect(tvSL, &QTreeWidget::itemDoubleClicked, this, [this] { pulApriClick(); });
    // Fires on in-place caption edits; the code's own setData and setText calls block the tree's
    // signals so that they do not count as changes.
    connect(tvSL, &QTreeWidget::itemChanged, this, [this] { modificato_ = true; });
    connect(tvSL, &VistaSegnalibri::Spostato, this, [this] { modificato_ = true; });
    // The bookmark takes the passage as it is typed: a drag of it carries what the box shows.
    connect(edBrano, &QLineEdit::textEdited, this, [this] {
        MemorizzaBrano();
        modificato_ = true;
    });
    // textChanged also fires when Selezione sets the box, so Open follows both typing and a change
    // of selection.
    connect(edBrano, &QLineEdit::textChanged, this,
            [this] { pulApri->setEnabled(tvSL->currentItem() && !edBrano->text().isEmpty()); });

    // An empty user file yields one childless placeholder bookmark, which is what the test below
    // looks for before the supplied defaults are shown. A later save writes those defaults into
    // the user's file.
    CaricaSegnalibri(FileUtente(contesto_));
    if (tvSL->topLevelItemCount() == 1 && tvSL->topLevelItem(0)->childCount() == 0 &&
        tvSL->topLevelItem(0)->text(0) == TestoInterfaccia(7270))
        CaricaSegnalibri(FilePredefiniti(contesto_));
    // Loading alone is no change, whichever file was read.
    modificato_ = false;
    // With fewer than kEspandiSotto bookmarks counted, for example 12, every folder opens
    // expanded.
    if (notes::ContaSegnalibri(Albero()) < kEspandiSotto)
        tvSL->expandAll();
    Impagina();
}

std::vector<notes::Segnalibro> TfSegnalibri::Albero() const
{
    // Rebuilt from the items on each call; the current passage is only what was last stored, so
    // callers store the box first.
    std::vector<notes::Segnalibro> radici;
    for (int i = 0; i < tvSL->topLevelItemCount(); ++i)
        radici.push_back(NodoSegnalibro(tvSL->topLevelItem(i)));
    return radici;
}

void TfSegnalibri::Riempi(const std::vector<notes::Segnalibro>& radici)
{
    // Signals are blocked so that neither clearing nor filling marks the tree changed or runs
    // Selezione with items that are being removed.
    const QSignalBlocker blocco(tvSL);
    tvSL->clear();
    AggiungiNodi(nullptr, tvSL, radici);
}

void TfSegnalibri::CaricaSegnalibri(const QString& file)
{
    const notes::FileSegnalibri letto = notes::LeggiFileSegnalibri(PercorsoDaTesto(file), true);
    // A damaged file is still shown with whatever could be read. The warning names the copy when
    // one was made, otherwise the file itself.
    if (letto.albero.danneggiato)
        Avviso(letto.copiaFatta
                   ? platform::formatText(TestoInterfaccia(30310), QString::fromStdString(letto.copia.string()))
                   : platform::formatText(TestoInterfaccia(30311), file));
    Riempi(letto.albero.radici);
    // An empty or unreadable file leaves one placeholder bookmark, so loading never leaves the
    // tree empty.
    if (tvSL->topLevelItemCount() == 0)
        Riempi({{AlMotore(TestoInterfaccia(7270)), {}, {}}});
    // Making the first item current runs Selezione, which fills the passage box and enables the
    // buttons.
    tvSL->setCurrentItem(tvSL->topLevelItem(0));
}

void TfSegnalibri::MemorizzaBrano()
{
    if (QTreeWidgetItem* voce = tvSL->currentItem()) {
        // Storing the box does not by itself mark a change; the typing handler sets modificato_.
        const QSignalBlocker blocco(tvSL);
        voce->setData(0, VistaSegnalibri::RuoloBrano, edBrano->text());
    }
}

void TfSegnalibri::Selezione(QTreeWidgetItem* attuale, QTreeWidgetItem* precedente)
{
    // The text in the box is stored into the item being left before the box switches to the new
    // item's passage; a null previous item stores nothing.
    if (precedente) {
        const QSignalBlocker blocco(tvSL);
        precedente->setData(0, VistaSegnalibri::RuoloBrano, edBrano->text());
    }
    edBrano->setText(attuale ? attuale->data(0, VistaSegnalibri::RuoloBrano).toString() : QString());
    for (QWidget* controllo : std::initializer_list<QWidget*>{pulModifica, pulCancella, pulEsporta, edBrano})
        controllo->setEnabled(attuale != nullptr);
    // Open needs both a current bookmark and a passage.
    pulApri->setEnabled(attuale && !edBrano->text().isEmpty());
}

bool TfSegnalibri::SalvaSegnalibri(const QString& file)
{
    // The box is stored even when no file name is given.
    MemorizzaBrano();
    if (file.isEmpty())
        return false;
    if (!notes::ScriviFileSegnalibri(PercorsoDaTesto(file), Albero())) {
        Avviso(TestoInterfaccia(7291));
        return false;
    }
    // Only writing the user's own file clears the change flag and rebuilds the bookmarks menu;
    // writing another path leaves both alone.
    if (file == FileUtente(contesto_)) {
        modificato_ = false;
        emit SegnalibriSalvati();
    }
    return true;
}

void VaiABrano(ContestoApplicazione& contesto, const QString& brano)
{
    const int traduzione = contesto.TraduzioneCorrente();
    int libro = 0, capitolo = 0, versetto = 0;
    {
        SessioneMotore sessione = contesto.Sessione(traduzione);
        TTesto& testo = sessione.Testo();
        const ElencoBrani brani = testo.ConverteRiferimento(AlMotore(brano));
        // One passage of a translation on disk opens where it starts; anything else (several
        // passages, an online translation) is shown verse by verse.
        if (sessione.Aperta() && !testo.VersioneOnline() && brani.size() == 6) {
            libro = testo.LibroDiPosizione(LibroDiRif(brani));
            capitolo = CapitoloDiRif(brani);
            versetto = VersettoDiRif(brani);
        }
    }
    // When libro is still 0, the passage goes to Show verses, and the warning comes only when that
    // shows nothing.
    if (libro != 0) {
        contesto.Servizi().ApriTraduzione(traduzione, libro, capitolo, versetto);
        return;
    }
    if (!contesto.Servizi().MostraVersetti(brano))
        Avviso(TestoInterfaccia(4400) + ".");
}

void TfSegnalibri::pulApriClick()
{
    if (!tvSL->currentItem())
        return;
    if (edBrano->text().isEmpty())
        Avviso(TestoInterfaccia(7290));
    else
        VaiABrano(contesto_, edBrano->text());
}

void TfSegnalibri::pulAggiungiClick()
{
    QTreeWidgetItem* scelto = tvSL->currentItem();
    // The new bookmark joins the current one's parent, or the top level when there is none, and is
    // appended after that parent's last child rather than next to the current item.
    QTreeWidgetItem* padre = scelto ? scelto->parent() : nullptr;
    auto* voce = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(tvSL);
    {
        const QSignalBlocker blocco(tvSL);
        voce->setText(0, TestoInterfaccia(7270));
        voce->setData(0, VistaSegnalibri::RuoloBrano, QString());
        voce->setFlags(voce->flags() | Qt::ItemIsEditable);
    }
    modificato_ = true;
    tvSL->setCurrentItem(voce);
    tvSL->editItem(voce);
}

void TfSegnalibri::pulModificaClick()
{
    if (QTreeWidgetItem* voce = tvSL->currentItem())
        tvSL->editItem(voce);
}

void TfSegnalibri::pulCancellaClick()
{
    QTreeWidgetItem* voce = tvSL->currentItem();
    if (!voce)
        return;
    // The item above is taken before the delete, which also removes every sub-bookmark of the
    // deleted item.
    QTreeWidgetItem* prima = tvSL->itemAbove(voce);
    {
        const QSignalBlocker blocco(tvSL);
        delete voce;
    }
    modificato_ = true;
    QTreeWidgetItem* nuova = prima ? prima : tvSL->topLevelItem(0);
    // The passage box still shows the deleted bookmark's passage: it must not go to the next one.
    edBrano->setText(nuova ? nuova->data(0, VistaSegnalibri::RuoloBrano).toString() : QString());
    {
        const QSignalBlocker blocco(tvSL);
        // Selezione is called directly with no previous item, so nothing is stored into any item.
        // When the last bookmark goes, the box empties and the buttons turn off.
        tvSL->setCurrentItem(nuova);
    }
    Selezione(nuova, nullptr);
    tvSL->setFocus();
}

void TfSegnalibri::pulEsportaClick()
{
    QTreeWidgetItem* voce = tvSL->currentItem();
    if (!voce)
        return;
    MemorizzaBrano();
    QString file = platform::chooseSaveFile({TestoInterfaccia(7253), contesto_.CartellaUtente(), {}, Filtro(), {}});
    if (file.isEmpty())
        return;
    if (!file.endsWith(".qsl"))
        file += ".qsl";
    // Only the current bookmark, with all its sub-bookmarks, is written as the single root of the
    // file; the change flag is not touched.
    if (!notes::ScriviFileSegnalibri(PercorsoDaTesto(file), {NodoSegnalibro(voce)}))
        Avviso(TestoInterfaccia(7291));
}

void TfSegnalibri::pulImportaClick()
{
    MemorizzaBrano();
    const QStringList files =
        platform::chooseOpenFiles({TestoInterfaccia(7256), contesto_.CartellaUtente(), {}, Filtro(), {}});
    const int prima = tvSL->topLevelItemCount();
    // Each file's roots are appended at the top level after the existing ones. A too-large or
    // damaged file is warned about, and the loop goes on with the next file.
    for (const QString& file : files) {
        const notes::FileSegnalibri letto = notes::LeggiFileSegnalibri(PercorsoDaTesto(file), true);
        if (letto.troppoGrande)
            Avviso(SegnalibriTroppoGrandi(file));
        if (letto.albero.danneggiato)
            Avviso(letto.copiaFatta
                       ? platform::formatText(TestoInterfaccia(30310), QString::fromStdString(letto.copia.string()))
                       : platform::formatText(TestoInterfaccia(30311), file));
        const QSignalBlocker blocco(tvSL);
        AggiungiNodi(nullptr, tvSL, letto.albero.radici);
    }
    modificato_ = true;
    // The first bookmark imported; the last one when the files added none.
    QTreeWidgetItem* scelto = tvSL->topLevelItem(prima);
    if (!scelto) {
        scelto = tvSL->topLevelItem(tvSL->topLevelItemCount() - 1);
        while (scelto && scelto->childCount() > 0)
            scelto = scelto->child(scelto->childCount() - 1);
    }
    tvSL->setCurrentItem(scelto);
}

void TfSegnalibri::closeEvent(QCloseEvent* event)
{
    MemorizzaBrano();
    // Yes saves the user's file, No closes and drops the changes, and Cancel keeps the window
    // open.
    if (modificato_) {
        const auto risposta =
            platform::showMessage({TestoInterfaccia(7280), TestoInterfaccia(20), platform::MessageIcon::Question,
                                   platform::MessageButtons::YesNoCancel, platform::MessageAnswer::Yes});
        // A file that cannot be written keeps the window open: closing would lose the changes.
        if (risposta == platform::MessageAnswer::Cancel ||
            (risposta == platform::MessageAnswer::Yes && !SalvaSegnalibri(FileUtente(contesto_)))) {
            event->ignore();
            return;
        }
    }
    TfFinStandard::closeEvent(event);
}

QString SegnalibriTroppoGrandi(const QString& file)
{
    return platform::formatText(TestoInterfaccia(30820), file);
}

TfSegnalibri* ApriSegnalibri(ContestoApplicazione& contesto)
{
    // An open manager is reused, so there is one manager at a time.
    if (TfSegnalibri* aperta = PortaAvanti<TfSegnalibri>(contesto))
        return aperta;
    const QString file = TfSegnalibri::FileUtente(contesto);
    // Checked before the window is built, because loading would show only the placeholder and a
    // later save would write over the file.
    if (notes::FileSegnalibriTroppoGrande(PercorsoDaTesto(file))) {
        Avviso(SegnalibriTroppoGrandi(file));
        return nullptr;
    }
    // Laid out to its own size, in a sub-window whose frame and caption leave it whole.
    return &ApriStrumento<TfSegnalibri>(
        contesto, [&] { return new TfSegnalibri(contesto); },
        [](const TfSegnalibri& segnalibri) { return segnalibri.size() + kCorniceStrumento; });
}
