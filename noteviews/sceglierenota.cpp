/*
 * Lets the user pick a note of one collection and open or delete it, through four tabs: by verse
 * reference, by title, an ordered index tree, and word search. The constructor builds the tabs,
 * fills them from the note store in RiempiListe, and chooses the starting tab from the saved
 * setting and what the collection holds. bEseguiClick turns the current tab's choice into a key
 * that ApriNotaScelta opens. bCancellaClick deletes a note by saving empty text under its key.
 * Closing the window writes the ordered tree back through TestoOrdinato. Online collections skip
 * the lists and hide the index and search tabs, and the search tab first needs an up-to-date word
 * index, which IndiceAggiornato rebuilds.
 */
#include "noteviews/sceglierenota.h"

#include "app/apristrumento.h"
#include "app/avviso.h"
#include "app/contesto.h"
#include "app/fininput.h"
#include "app/impostazioni.h"
#include "app/nomeonline.h"
#include "app/segnalibrotrascinato.h"
#include "app/testomotore.h"
#include "editor/aperture.h"
#include "engine/testo.h"
#include "notes/chiave.h"
#include "notes/gestionecollezioni.h"
#include "notes/intestazione.h"
#include "notes/nota.h"
#include "notes/righe.h"
#include "notes/sceltanote.h"
#include "notes/segnalibri.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "widgets/autoriferimento.h"
#include "widgets/sceglierif.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_set>

namespace {

// The language handed to CodificaLingua when the collection's "lingua" property is "greca".
constexpr int LinguaGreca = 101;

// Tab indices in the order CreaSchede adds the pages; the constructor's focus array and the
// saved-tab range rely on this order too.
enum Scheda { SchedaVersetto = 0, SchedaTitolo = 1, SchedaOrdine = 2, SchedaRicerca = 3 };

// Only verse nodes of tvRiferimento carry their integer key in this role. Book nodes keep their
// position in UserRole+1 and chapter nodes carry neither, so isValid() on this role tells verse
// nodes apart.
constexpr int kRuoloChiave = Qt::UserRole;
// More verse notes than this show as a tree of books, chapters and verses.
constexpr size_t kMassimoElenco = 60;
// Prefix that marks a key as a verse reference: bEseguiClick prepends it, and ApriNotaScelta tests
// for it and strips it.
const QChar kRiferimento(0x01);
// The help topic of the ordered index's tree.
constexpr int kGuidaAlbero = 3257;

// Removes only the first '&', e.g. "&Chapter" gives "Chapter" and "A&&B" gives "A&B".
QString SenzaAcceleratore(QString testo)
{
    const qsizetype e = testo.indexOf('&');
    if (e >= 0)
        testo.remove(e, 1);
    return testo;
}

// Adds a page as a new tab and hands back its column, with 6-pixel margins, through the
// out-parameter.
QWidget* Scheda(QTabWidget* schede, const QString& titolo, QVBoxLayout*& colonna)
{
    auto* pagina = new QWidget(schede);
    colonna = new QVBoxLayout(pagina);
    colonna->setContentsMargins(6, 6, 6, 6);
    schede->addTab(pagina, titolo);
    return pagina;
}

// Creates a named control of type T on the page, sets its tooltip from the interface text numbered
// `suggerimento`, and appends it to the column.
template <typename T>
T* Controllo(QWidget* pagina, QVBoxLayout* colonna, const char* nome, int suggerimento)
{
    auto* controllo = new T(pagina);
    controllo->setObjectName(nome);
    controllo->setToolTip(TestoInterfaccia(suggerimento));
    colonna->addWidget(controllo);
    return controllo;
}

// The caption above a control; its "&" letter takes the focus to the control.
void Etichetta(QVBoxLayout* colonna, const QString& testo, QWidget* controllo)
{
    // The caption gets the control's parent, which is the page, as its own parent.
    auto* etichetta = new QLabel(testo, controllo->parentWidget());
    etichetta->setBuddy(controllo);
    // Goes just before the control's slot, so the control must already be in the column.
    colonna->insertWidget(colonna->indexOf(controllo), etichetta);
}

// Wrapped instruction text for the top of a page.
QLabel* Istruzioni(QWidget* padre, int testo)
{
    auto* etichetta = new QLabel(TestoInterfaccia(testo), padre);
    etichetta->setWordWrap(true);
    return etichetta;
}

// Depth of a line of tree text: every leading TAB or blank is one level.
int Profondita(const std::string& riga)
{
    // For example "\t\tA" has depth 2. A line made only of TABs and blanks counts its whole
    // length.
    const size_t primo = riga.find_first_not_of("\t ");
    return static_cast<int>(primo == std::string::npos ? riga.size() : primo);
}

}  // namespace

// ApriScegliereNota compares window titles made here to reuse an open picker for the same
// collection.
QString TfScegliereNota::Titolo(const QString& collezione)
{
    return TestoInterfaccia(9000) + " (" + collezione + ")";
}

// The order matters: CreaSchede must run before the fonts are set on its controls, and RiempiListe
// before the tab is chosen, because the choice reads the filled lists and the index.
TfScegliereNota::TfScegliereNota(ContestoApplicazione& contesto, const QString& collezione, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto), collezione_(collezione),
      nome_(AlMotore(collezione)), online_(EOnline(collezione))
{
    setObjectName("fScegliereNota");
    setWindowTitle(Titolo(collezione));
    ImpostaGuida(contesto, 3200);
    bEsegui->setText(TestoInterfaccia(9005));
    connect(bEsegui, &QPushButton::clicked, this, &TfScegliereNota::bEseguiClick);
    // The pages take the bevel's place.
    Bevel1->setFrameShape(QFrame::NoFrame);
    // A collection on the Greek text writes its titles in the Greek font's bytes.
    const bool greca = contesto_.Nota().GetProprieta(nome_, "lingua") == "greca";
    // titoli_ converts titles between the store's bytes and the text the controls show.
    if (greca)
        titoli_ = CodificaLingua(LinguaGreca);
    CreaSchede();
    if (greca)
        for (QWidget* titoli : {static_cast<QWidget*>(edTitolo), static_cast<QWidget*>(lbTitoli),
                                static_cast<QWidget*>(cbIndice), static_cast<QWidget*>(lbRicTitoli)})
            titoli_.ImpostaFont(*titoli, titoli->font());
    // Online collections get no ordered index, search or deletion; RiempiListe also leaves their
    // lists empty.
    if (online_) {
        pcSN->setTabVisible(SchedaOrdine, false);
        pcSN->setTabVisible(SchedaRicerca, false);
        bCancella->hide();
    }
    RiempiListe();

    TNota& nota = contesto_.Nota();
    // The saved tab for this collection, clamped to -1..SchedaRicerca, with -1 when none was
    // saved.
    int d = contesto_.Impostazioni().readInteger(impostazioni::SchedaNote.sezione,
                                                 impostazioni::SchedaNote.nome + collezione_, -1, {-1, SchedaRicerca});
    // An ordered index counts as present when the tree has nodes or it has a title.
    const bool conOrdine = tvOrdinato->topLevelItemCount() > 0 || !cbIndice->currentText().isEmpty();
    // An online collection cannot show the two hidden tabs, so it falls back to verses or titles.
    if (online_ && (d == SchedaOrdine || d == SchedaRicerca))
        d = conOrdine ? SchedaVersetto : SchedaTitolo;
    // This collection always opens on the title tab.
    if (collezione_ == NomeOnline("Nomi della Quorel"))
        d = SchedaTitolo;
    // The fallback when no tab was saved, when the saved value is SchedaOrdine, or when it is
    // search without an up-to-date word index. An offline collection with an index opens on that
    // index. Otherwise titles win when they are more than half of all keys, e.g. 6 titles among 10
    // keys gives 6 > 5, so SchedaTitolo.
    if (d < 0 || d == SchedaOrdine ||
        (d == SchedaRicerca && nota.StatoIndiceParole(nome_) != Indicizzazione::Aggiornata)) {
        const size_t titoli = static_cast<size_t>(lbTitoli->count());
        if (!online_ && conOrdine)
            d = SchedaOrdine;
        else
            d = titoli > chiavi_.size() / 2 ? SchedaTitolo : SchedaVersetto;
    }
    {
        // The switch emits no currentChanged; pcSNChange is called once by hand below.
        const QSignalBlocker blocco(pcSN);
        pcSN->setCurrentIndex(d);
    }
    // Indexed by the Scheda value, which is 0..3 by now.
    QWidget* fuochi[] = {edVersetto, edTitolo, tvOrdinato, edRicParole};
    fuochi[d]->setFocus();
    // Sets the delete button and saves the tab. When the tab is search, this is where the word
    // index is checked, and the window may move to the title tab.
    pcSNChange();
    connect(pcSN, &QTabWidget::currentChanged, this, &TfScegliereNota::pcSNChange);
    // A note saved or deleted elsewhere (an editor window) shows in the lists at once.
    connect(&contesto_, &ContestoApplicazione::NotaCambiata, this, [this](const QString& collezione) {
        if (collezione == collezione_)
            RiempiListe();
    });
    Impagina({bCancella});
}

void TfScegliereNota::CreaSchede()
{
    // The tab widget fills Bevel1 with no margins.
    pcSN = new QTabWidget(Bevel1);
    pcSN->setObjectName("pcSN");
    auto* schede = new QVBoxLayout(Bevel1);
    schede->setContentsMargins(0, 0, 0, 0);
    schede->addWidget(pcSN);
    QVBoxLayout* colonna = nullptr;

    QWidget* pagina = Scheda(pcSN, TestoInterfaccia(9045), colonna);
    colonna->addWidget(Istruzioni(pagina, 9010));
    edVersetto = Controllo<QLineEdit>(pagina, colonna, "edVersetto", 9031);
    Etichetta(colonna, TestoInterfaccia(9030), edVersetto);
    // The picker's button sits beside the verse box.
    auto* riga = new QHBoxLayout;
    const int posto = colonna->indexOf(edVersetto);
    colonna->removeWidget(edVersetto);
    colonna->insertLayout(posto, riga);
    riga->addWidget(edVersetto);
    bAuto = new QToolButton(pagina);
    bAuto->setObjectName("bAuto");
    bAuto->setIcon(QIcon::fromTheme("document-properties"));
    // Falls back to a text button when the icon theme has no such icon.
    if (bAuto->icon().isNull())
        bAuto->setText("...");
    bAuto->setToolTip(SenzaAcceleratore(TestoInterfaccia(4020)));
    riga->addWidget(bAuto);
    connect(bAuto, &QToolButton::clicked, this, &TfScegliereNota::bAutoClick);
    // A passage handed over through RiceviSegnalibri replaces the verse box's text.
    RiceviSegnalibri(*edVersetto, [this](const QString& brano) { edVersetto->setText(brano); });
    lbRiferimento = Controllo<QListWidget>(pagina, colonna, "lbRiferimento", 9050);
    // The tree stays hidden until RiempiListe finds too many verse notes for the flat list.
    tvRiferimento = new QTreeWidget(pagina);
    tvRiferimento->setObjectName("tvRiferimento");
    tvRiferimento->setToolTip(TestoInterfaccia(9050));
    tvRiferimento->setHeaderHidden(true);
    tvRiferimento->hide();
    colonna->addWidget(tvRiferimento);
    // Deletion by verse needs some text in the box.
    connect(edVersetto, &QLineEdit::textChanged, this,
            [this] { bCancella->setEnabled(!edVersetto->text().isEmpty()); });
    connect(lbRiferimento, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* voce) { edVersetto->setText(voce->text()); });
    connect(lbRiferimento, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* voce) {
        edVersetto->setText(voce->text());
        bEseguiClick();
    });
    connect(tvRiferimento, &QTreeWidget::itemExpanded, this, &TfScegliereNota::EspandiLibro);
    // Book and chapter nodes carry no key, so clicking them changes nothing.
    connect(tvRiferimento, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* voce) {
        if (voce->data(0, kRuoloChiave).isValid())
            edVersetto->setText(RiferimentoAlbero(voce->data(0, kRuoloChiave).toInt()));
    });
    connect(tvRiferimento, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* voce) {
        if (!voce->data(0, kRuoloChiave).isValid())
            return;
        edVersetto->setText(RiferimentoAlbero(voce->data(0, kRuoloChiave).toInt()));
        bEseguiClick();
    });

    pagina = Scheda(pcSN, TestoInterfaccia(9046), colonna);
    colonna->addWidget(Istruzioni(pagina, 9010));
    edTitolo = Controllo<QLineEdit>(pagina, colonna, "edTitolo", 9031);
    // Slots run in connection order: the typed text is rewritten for the title font first, then
    // digitando_ is set by the next connection.
    connect(edTitolo, &QLineEdit::textEdited, this, [this] { titoli_.RiscriviDigitato(*edTitolo); });
    Etichetta(colonna, TestoInterfaccia(9030), edTitolo);
    lbTitoli = Controllo<QListWidget>(pagina, colonna, "lbTitoli", 9032);
    // digitando_ stops the list's current-item change, caused by edTitoloChange, from writing a
    // whole title back into the box the user is typing in.
    connect(edTitolo, &QLineEdit::textEdited, this, [this] { digitando_ = true; });
    connect(edTitolo, &QLineEdit::textChanged, this, &TfScegliereNota::edTitoloChange);
    // Copies the chosen title into the box only when the user moved the selection, then clears the
    // flag.
    connect(lbTitoli, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* voce) {
        if (voce && !digitando_)
            edTitolo->setText(voce->text());
        digitando_ = false;
    });
    connect(lbTitoli, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* voce) {
        edTitolo->setText(voce->text());
        bEseguiClick();
    });

    pagina = Scheda(pcSN, TestoInterfaccia(9048), colonna);
    cbIndice = Controllo<QComboBox>(pagina, colonna, "cbIndice", 9074);
    Etichetta(colonna, TestoInterfaccia(9073), cbIndice);
    colonna->addWidget(Istruzioni(pagina, 9078));
    tvOrdinato = new QTreeWidget(pagina);
    tvOrdinato->setObjectName("tvOrdinato");
    tvOrdinato->setHeaderHidden(true);
    // Nodes move only inside the tree, never into their own subtree (the view sees to that).
    tvOrdinato->setDragDropMode(QAbstractItemView::InternalMove);
    tvOrdinato->setContextMenuPolicy(Qt::CustomContextMenu);
    colonna->addWidget(tvOrdinato);
    Etichetta(colonna, TestoInterfaccia(9076), tvOrdinato);
    pmTVOrd = new QMenu(this);
    pmTVOrd->setObjectName("pmTVOrd");
    // Tags 0..4 are, as MenuOrdinato handles them: insert before, insert after, insert as child,
    // remove, and help. Each tooltip is the interface text numbered one after the item's own.
    const struct {
        const char* nome;
        int testo;
    } voci[] = {{"pmAggP", 9080}, {"pmAggD", 9082}, {"pmAggS", 9084}, {"pmRim", 9086}, {"pmOGR", 2540}};
    for (int tag = 0; tag < 5; ++tag) {
        // Separators go before remove and before help.
        if (tag >= 3)
            pmTVOrd->addSeparator();
        QAction* voce = pmTVOrd->addAction(TestoInterfaccia(voci[tag].testo));
        voce->setObjectName(voci[tag].nome);
        voce->setToolTip(TestoInterfaccia(voci[tag].testo + 1));
        connect(voce, &QAction::triggered, this, [this, tag] { MenuOrdinato(tag); });
    }
    // A right click on an item makes it current, so the menu acts on it. On empty space the
    // current item stays.
    connect(tvOrdinato, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        if (QTreeWidgetItem* voce = tvOrdinato->itemAt(punto))
            tvOrdinato->setCurrentItem(voce);
        pmTVOrd->popup(tvOrdinato->viewport()->mapToGlobal(punto));
    });
    // Only a title whose note has text opens.
    connect(tvOrdinato, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* voce) {
        if (NotaConTesto(voce->text(0)))
            ApriNotaScelta(voce->text(0));
    });
    // alberoUltimo_ records whether the tree or the combo was used last. bEseguiClick opens the
    // tree's current item or the index title accordingly.
    connect(tvOrdinato, &QTreeWidget::itemPressed, this, [this] { alberoUltimo_ = true; });
    connect(cbIndice, &QComboBox::activated, this, [this] { alberoUltimo_ = false; });

    pagina = Scheda(pcSN, TestoInterfaccia(9047), colonna);
    edRicParole = Controllo<QLineEdit>(pagina, colonna, "edRicParole", 9091);
    Etichetta(colonna, TestoInterfaccia(9090), edRicParole);
    lbRicParole = Controllo<QListWidget>(pagina, colonna, "lbRicParole", 9094);
    Etichetta(colonna, TestoInterfaccia(9093), lbRicParole);
    lbRicTitoli = Controllo<QListWidget>(pagina, colonna, "lbRicTitoli", 9097);
    Etichetta(colonna, TestoInterfaccia(9096), lbRicTitoli);
    // Search runs 500 ms after the last keystroke; CercaParole stops the timer when it is called
    // directly.
    timRicParole.setSingleShot(true);
    timRicParole.setInterval(500);
    connect(edRicParole, &QLineEdit::textChanged, this, [this] { timRicParole.start(); });
    connect(&timRicParole, &QTimer::timeout, this, &TfScegliereNota::CercaParole);
    // Clicking a found word lists the notes that contain that word.
    connect(lbRicParole, &QListWidget::itemClicked, this, [this](QListWidgetItem* voce) {
        const notes::ChiaviDivise divise =
            notes::DividiChiavi(notes::splitLines(contesto_.Nota().NoteConParole(nome_, AlMotore(voce->text()))));
        MostraNoteTrovate(divise.titoli, divise.versetti);
    });
    connect(lbRicTitoli, &QListWidget::itemDoubleClicked, this, [this] { bEseguiClick(); });

    bCancella = new QPushButton(TestoInterfaccia(9060), this);
    bCancella->setObjectName("bCancella");
    bCancella->setToolTip(TestoInterfaccia(9061));
    bCancella->setEnabled(false);
    connect(bCancella, &QPushButton::clicked, this, &TfScegliereNota::bCancellaClick);
}

// The box takes the picked verse only on OK: Close keeps what the user typed.
void TfScegliereNota::bAutoClick()
{
    // Disabled when ScegliTraduzioneRiferimento found no complete translation.
    if (!bAuto->isEnabled())
        return;
    // -1 means the current translation serves.
    const int traduzione = traduzioneRiferimento_ >= 0 ? traduzioneRiferimento_ : contesto_.TraduzioneCorrente();
    if (const std::optional<QString> riferimento = ScegliRiferimento(contesto_, TfScegliereRif::Versetto, traduzione))
        edVersetto->setText(*riferimento);
}

// A translation is complete when it is on disk and has chapters in its first and its 47th book:
// the current one when it is, else the first of the list that is. With none, the tree shows the
// current one and the reference picker is off.
void TfScegliereNota::ScegliTraduzioneRiferimento()
{
    // A translation qualifies when its session opens, it is not an online version, and books 1 and
    // 47 have chapters.
    const auto completa = [this](int traduzione) {
        SessioneMotore sessione = contesto_.Sessione(traduzione);
        const TTesto& testo = sessione.Testo();
        return sessione.Aperta() && !testo.VersioneOnline() && testo.nCapitoli(1) > 0 && testo.nCapitoli(47) > 0;
    };
    // Stays -1 when the current translation qualifies or when none does.
    traduzioneRiferimento_ = -1;
    bool trovata = completa(contesto_.TraduzioneCorrente());
    // The list is searched only when the current translation fails; the first one that qualifies
    // is used.
    for (int t = 0; !trovata && t < contesto_.Traduzioni().size(); ++t)
        if (completa(t)) {
            traduzioneRiferimento_ = t;
            trovata = true;
        }
    bAuto->setEnabled(trovata);
}

SessioneMotore TfScegliereNota::SessioneRiferimento() const
{
    // The reference translation chosen by ScegliTraduzioneRiferimento, else the current one.
    return contesto_.Sessione(traduzioneRiferimento_ >= 0 ? traduzioneRiferimento_ : contesto_.TraduzioneCorrente());
}

QString TfScegliereNota::Riferimento(int chiave, bool abbreviato) const
{
    // Names keys with the current text, for the flat list and search results; the tree instead
    // names keys through RiferimentoAlbero, with the reference translation.
    return DaMotore(RiferimentoChiave(contesto_.Testo(), chiave, abbreviato));
}

QString TfScegliereNota::RiferimentoAlbero(int chiave) const
{
    SessioneMotore sessione = SessioneRiferimento();
    return DaMotore(RiferimentoChiave(sessione.Testo(), chiave, false));
}

void TfScegliereNota::RiempiListe()
{
    // Online collections have no local keys to list.
    if (online_)
        return;
    const CursoreAttesa attesa;
    TNota& nota = contesto_.Nota();
    // Kept whole, because EspandiLibro filters verse keys from it later.
    chiavi_ = notes::splitLines(nota.GetChiavi(nome_));
    const notes::ChiaviDivise divise = notes::DividiChiavi(chiavi_);

    // The first line of the stored index is its title; the remaining lines are the tree.
    std::vector<std::string> ordinato = notes::splitLines(nota.GetIndiceOrdinato(nome_));
    QString titoloIndice;
    if (!ordinato.empty()) {
        titoloIndice = titoli_.DaMotore(ordinato.front());
        ordinato.erase(ordinato.begin());
    }
    CaricaOrdinato(ordinato);

    QStringList titoli;
    titoli.reserve(static_cast<qsizetype>(divise.titoli.size()));
    for (const std::string& titolo : divise.titoli)
        titoli.append(titoli_.DaMotore(titolo));
    lbTitoli->clear();
    lbTitoli->addItems(titoli);
    cbIndice->clear();
    cbIndice->addItems(titoli);
    // An index title that no note has yet stays offered: closing would otherwise store the index
    // without it.
    if (!titoloIndice.isEmpty() && cbIndice->findText(titoloIndice) < 0)
        cbIndice->addItem(titoloIndice);
    // With no title, index -1 leaves the combo with no selection.
    cbIndice->setCurrentIndex(titoloIndice.isEmpty() ? -1 : cbIndice->findText(titoloIndice));

    ScegliTraduzioneRiferimento();
    // A window that has once switched to the tree keeps it.
    if (divise.versetti.size() > kMassimoElenco || !tvRiferimento->isHidden()) {
        lbRiferimento->hide();
        tvRiferimento->show();
        tvRiferimento->clear();
        // The tree is built from the reference translation: one node per book with its position in
        // UserRole+1, plus all its chapters. Verses are added only when a book is expanded.
        SessioneMotore sessione = SessioneRiferimento();
        TTesto& testo = sessione.Testo();
        const QString capitolo = SenzaAcceleratore(TestoInterfaccia(7035));
        // Indexed by book position from 1, so a rebuilt tree expands each book afresh.
        libriEspansi_.assign(static_cast<size_t>(testo.nLibri()) + 1, false);
        for (int p = 1; p <= testo.nLibri(); ++p) {
            auto* nodo = new QTreeWidgetItem(tvRiferimento, {DaMotore(testo.LibroVersione(p))});
            nodo->setData(0, Qt::UserRole + 1, p);
            for (int c = 1; c <= testo.nCapitoli(p); ++c)
                new QTreeWidgetItem(nodo, {capitolo + " " + QString::number(c)});
        }
    } else {
        lbRiferimento->clear();
        for (int chiave : divise.versetti)
            lbRiferimento->addItem(Riferimento(chiave, false));
    }
    // The store is told how many titles the collection holds.
    nota.SetNumeroTitoli(nome_, lbTitoli->count());
}

void TfScegliereNota::EspandiLibro(QTreeWidgetItem* libro)
{
    const QVariant posizione = libro->data(0, Qt::UserRole + 1);
    // Chapter and verse nodes carry no position and are ignored, and each book is filled only
    // once. at() throws on a position outside the books counted by RiempiListe.
    if (!posizione.isValid() || libriEspansi_.at(posizione.toUInt()))
        return;
    libriEspansi_[posizione.toUInt()] = true;
    const CursoreAttesa attesa;
    std::unordered_set<int> chiavi;
    for (int chiave : notes::DividiChiavi(chiavi_).versetti)
        chiavi.insert(chiave);
    SessioneMotore sessione = SessioneRiferimento();
    TTesto& testo = sessione.Testo();
    // The position is converted to the book number used in keys, while nVersetti still takes the
    // position.
    const int numero = testo.LibroDiPosizione(posizione.toInt());
    const QString versetto = SenzaAcceleratore(TestoInterfaccia(7038));
    // Chapters are the nodes RiempiListe already created, child c-1 for chapter c.
    for (int c = 1; c <= libro->childCount(); ++c) {
        QTreeWidgetItem* capitolo = libro->child(c - 1);
        for (int v = 1; v <= testo.nVersetti(posizione.toInt(), c); ++v) {
            // For example book 43, chapter 3, verse 16 gives the key 43003016.
            const int chiave = numero * 1000000 + c * 1000 + v;
            // Only verses that have a note get a node.
            if (!chiavi.contains(chiave))
                continue;
            auto* nodo = new QTreeWidgetItem(capitolo, {versetto + " " + QString::number(v)});
            nodo->setData(0, kRuoloChiave, chiave);
        }
    }
}

void TfScegliereNota::pcSNChange()
{
    const int scheda = pcSN->currentIndex();
    if (scheda == SchedaVersetto)
        bCancella->setEnabled(!edVersetto->text().isEmpty());
    else if (scheda == SchedaTitolo)
        bCancella->setEnabled(!edTitolo->text().isEmpty());
    else if (scheda == SchedaOrdine)
        bCancella->setEnabled(false);
    else {
        // Leaving search with a stale index switches to titles. That switch re-enters pcSNChange,
        // which saves the title tab, so this call returns without saving.
        if (!IndiceAggiornato()) {
            pcSN->setCurrentIndex(SchedaTitolo);
            return;
        }
        CercaParole();
    }
    // Search is saved as SchedaOrdine, a value the constructor passes through its fallback rules.
    contesto_.Impostazioni().writeInteger(impostazioni::SchedaNote.sezione, impostazioni::SchedaNote.nome + collezione_,
                                          scheda == SchedaRicerca ? SchedaOrdine : scheda);
}

bool TfScegliereNota::IndiceAggiornato()
{
    // True when the index is up to date or a rebuild finished. False when the rebuild was stopped
    // or failed.
    TNota& nota = contesto_.Nota();
    if (nota.StatoIndiceParole(nome_) == Indicizzazione::Aggiornata)
        return true;
    bool fermato = false;
    bool fallito = false;
    bool chiusa = false;
    {
        // The rebuild lets events through: a panel over the window tells what runs and offers Stop.
        // What they close meanwhile, this window too, goes once the rebuild is over.
        const CursoreAttesa attesa;
        const platform::NestedWait annidata;
        // Whatever ends the rebuild, an exception too, takes the panel and its button away.
        const std::unique_ptr<QFrame> pannello = PannelloIndice();
        connect(pannello->findChild<QPushButton*>("bFerma"), &QPushButton::clicked, pannello.get(),
                [&fermato] { fermato = true; });
        try {
            // Called while the rebuild progresses. processEvents keeps the window live and lets
            // the Stop click land; returning 0 once Stop was clicked asks the rebuild to end.
            const EsitoNota esito = nota.AggiornaIndiceParole(nome_, [&fermato](int) {
                QApplication::processEvents();
                return fermato ? 0 : 1;
            });
            // An unsuccessful result caused by Stop is not reported as a failure.
            fallito = !esito.ok() && !fermato;
        } catch (const std::exception&) {
            fallito = true;
        }
        // Read while the wait is still in force, so a window closed during the rebuild skips the
        // warning below.
        chiusa = platform::NestedWait::Going(this);
    }
    if (fallito && !chiusa)
        Avviso(platform::formatText(TestoInterfaccia(30330), collezione_));
    return !fallito && !fermato;
}

std::unique_ptr<QFrame> TfScegliereNota::PannelloIndice()
{
    auto pannello = std::make_unique<QFrame>(this);
    pannello->setObjectName("pannelloIndice");
    pannello->setFrameShape(QFrame::Box);
    pannello->setAutoFillBackground(true);
    // A 277 by 102 box centred over the window.
    pannello->setGeometry((width() - 277) / 2, (height() - 102) / 2, 277, 102);
    auto* colonna = new QVBoxLayout(pannello.get());
    colonna->addWidget(new QLabel(TestoInterfaccia(9098), pannello.get()), 0, Qt::AlignCenter);
    // The Stop button borrows the Close button's caption.
    auto* ferma = new QPushButton(bChiudi->text(), pannello.get());
    ferma->setObjectName("bFerma");
    colonna->addWidget(ferma, 0, Qt::AlignCenter);
    // The caller's unique_ptr deletes the panel, which also removes it from this window's
    // children.
    pannello->show();
    return pannello;
}

void TfScegliereNota::edTitoloChange()
{
    // Selects the first row whose leading characters, as many as were typed, compare at or after
    // the typed text, ignoring case and following the locale; past all rows it selects the last.
    // For example typing "ge" over "Alpha", "Gamma", "Genesi" skips "ga" and selects Genesi.
    const QString digitato = edTitolo->text().toLower();
    // Set for the duration, so the row change does not write a title back into the box.
    digitando_ = true;
    if (digitato.isEmpty())
        lbTitoli->setCurrentRow(-1);
    else {
        int riga = lbTitoli->count() - 1;
        for (int i = 0; i < lbTitoli->count(); ++i)
            if (QString::localeAwareCompare(lbTitoli->item(i)->text().left(digitato.size()).toLower(), digitato) >= 0) {
                riga = i;
                break;
            }
        lbTitoli->setCurrentRow(riga);
    }
    digitando_ = false;
    bCancella->setEnabled(!edTitolo->text().isEmpty());
}

void TfScegliereNota::CercaParole()
{
    timRicParole.stop();
    const CursoreAttesa attesa;
    // Searches with the lowercased text; the result carries both the matching words and the notes
    // found.
    const notes::RicercaParole ricerca =
        notes::CercaParole(contesto_.Nota(), nome_, AlMotore(edRicParole->text().toLower()));
    lbRicParole->clear();
    QStringList parole;
    parole.reserve(static_cast<qsizetype>(ricerca.parole.size()));
    for (const std::string& parola : ricerca.parole)
        parole.append(DaMotore(parola));
    lbRicParole->addItems(parole);
    MostraNoteTrovate(ricerca.note.titoli, ricerca.note.versetti);
}

void TfScegliereNota::MostraNoteTrovate(const std::vector<std::string>& titoli, const std::vector<int>& versetti)
{
    // Caps the total number of rows. Titles come first and references fill what room remains.
    constexpr qsizetype kMassimo = 32735;
    QStringList voci;
    for (const std::string& titolo : titoli)
        if (voci.size() < kMassimo)
            voci.append(titoli_.DaMotore(titolo));
    // Rows from this index on are references: with 3 titles, rows 3 and later. bEseguiClick and
    // bCancellaClick rely on this split.
    primoRiferimento_ = static_cast<int>(voci.size());
    for (int chiave : versetti)
        if (voci.size() < kMassimo)
            voci.append(Riferimento(chiave, true));
    lbRicTitoli->clear();
    lbRicTitoli->addItems(voci);
    if (!voci.isEmpty())
        lbRicTitoli->setCurrentRow(0);
    bCancella->setEnabled(!voci.isEmpty());
}

void TfScegliereNota::CaricaOrdinato(const std::vector<std::string>& righe)
{
    tvOrdinato->clear();
    std::vector<QTreeWidgetItem*> genitori;
    for (const std::string& riga : righe) {
        // A line may be at most one level deeper than the one before it; a deeper one is taken as
        // one level deeper, so a damaged file still shows every entry. No deeper than the deepest
        // level of tree text, which every walk of the tree can afford.
        const int profondita = std::min(
            {Profondita(riga), static_cast<int>(genitori.size()), static_cast<int>(notes::kMassimaProfondita)});
        // genitori holds the chain of open ancestors, and resizing to the depth drops the deeper
        // ones. For lines "A", "\tB", "\t\t\tC", C's depth 3 is cut to 2, so it becomes a child of
        // B.
        genitori.resize(static_cast<size_t>(profondita));
        // The node's text is the line without its leading TABs and blanks.
        const QString testo = titoli_.DaMotore(riga.substr(
            riga.find_first_not_of("\t ") == std::string::npos ? riga.size() : riga.find_first_not_of("\t ")));
        auto* nodo =
            genitori.empty() ? new QTreeWidgetItem(tvOrdinato, {testo}) : new QTreeWidgetItem(genitori.back(), {testo});
        genitori.push_back(nodo);
    }
    // Every level shows after loading.
    tvOrdinato->expandAll();
}

QString TfScegliereNota::TestoOrdinato() const
{
    // The first line is the index title, then the nodes depth-first with one TAB per level. For
    // title T and root A with child B this gives "T\r\nA\r\n\tB\r\n", the form CaricaOrdinato
    // reads back after RiempiListe takes off the title.
    QStringList righe{cbIndice->currentText()};
    std::function<void(QTreeWidgetItem*, int)> scrivi = [&](QTreeWidgetItem* nodo, int profondita) {
        righe.append(QString(profondita, '\t') + nodo->text(0));
        for (int i = 0; i < nodo->childCount(); ++i)
            scrivi(nodo->child(i), profondita + 1);
    };
    for (int i = 0; i < tvOrdinato->topLevelItemCount(); ++i)
        scrivi(tvOrdinato->topLevelItem(i), 0);
    // No title and no nodes give an empty string, which closeEvent does not store.
    if (cbIndice->currentText().isEmpty() && righe.size() <= 1)
        return {};
    return righe.join("\r\n") + "\r\n";
}

void TfScegliereNota::MenuOrdinato(int tag)
{
    QTreeWidgetItem* scelto = tvOrdinato->currentItem();
    // Removes the current item with its whole subtree; with no current item nothing is deleted.
    if (tag == 3) {
        delete scelto;
        return;
    }
    if (tag == 4) {
        contesto_.Servizi().MostraGuida(kGuidaAlbero);
        return;
    }
    QStringList titoli;
    for (int i = 0; i < cbIndice->count(); ++i)
        titoli.append(cbIndice->itemText(i));
    QString testo;
    auto* domanda = new TfFinInput(this, TestoInterfaccia(9088), TestoInterfaccia(9089), titoli,
                                   TfFinInput::ListaModificabile, testo, contesto_.Schemi());
    // Kept after it closes, so that the delete below is its only owner.
    domanda->setAttribute(Qt::WA_DeleteOnClose, false);
    domanda->ImpostaGuida(contesto_, 3257);
    domanda->Esegui();
    delete domanda;
    // An empty answer adds nothing.
    if (testo.isEmpty())
        return;
    auto* nodo = new QTreeWidgetItem({testo});
    QTreeWidgetItem* padre = scelto ? scelto->parent() : nullptr;
    // posto is the current item's index among its siblings, or the end of the top level when
    // nothing is current.
    const int posto = !scelto ? tvOrdinato->topLevelItemCount()
                              : (padre ? padre->indexOfChild(scelto) : tvOrdinato->indexOfTopLevelItem(scelto));
    if (tag == 2 && scelto) {
        scelto->addChild(nodo);
        scelto->setExpanded(true);
    } else {
        // Tag 0 inserts at the current item's place, so before it; tag 1 inserts after it. With
        // nothing current, every insert, the child kind too, appends at the top level. For
        // example, a current item at index 2 gives 2 before and 3 after.
        const int dove = tag == 0 && scelto ? posto : (scelto ? posto + 1 : posto);
        if (padre)
            padre->insertChild(dove, nodo);
        else
            tvOrdinato->insertTopLevelItem(dove, nodo);
    }
    tvOrdinato->setCurrentItem(nodo);
}

bool TfScegliereNota::NotaConTesto(const QString& chiave)
{
    // A title counts as a note only when the store returns non-empty text for it.
    return !contesto_.Nota().Nota(nome_, titoli_.AlMotore(chiave)).empty();
}

bool TfScegliereNota::TitoloAccettabile(const QString& titolo)
{
    // A title whose store form ChiaveIntera reads as a number of 0 or more is refused with a
    // warning; any other title, negative numbers included, passes.
    const std::optional<int> numero = ChiaveIntera(titoli_.AlMotore(titolo));
    if (!numero || *numero < 0)
        return true;
    Avviso(TestoInterfaccia(9055));
    return false;
}

QString TfScegliereNota::ChiaveDi(const QString& riferimento)
{
    // The reference is resolved with the current translation.
    SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
    return DaMotore(sessione.Testo().ChiaveRiferimento(AlMotore(riferimento)));
}

void TfScegliereNota::bEseguiClick()
{
    QString chiave;
    switch (pcSN->currentIndex()) {
    case SchedaVersetto:
        // The typed reference is marked so that ApriNotaScelta resolves it as a verse.
        chiave = kRiferimento + edVersetto->text();
        break;
    case SchedaTitolo:
        if (!TitoloAccettabile(edTitolo->text()))
            return;
        chiave = edTitolo->text();
        break;
    case SchedaOrdine:
        // The index tab opens the combo's title unless the tree was used last. A tree item opens
        // only when its note has text; otherwise the key stays empty and nothing opens.
        if (!alberoUltimo_)
            chiave = cbIndice->currentText();
        else if (tvOrdinato->currentItem() && NotaConTesto(tvOrdinato->currentItem()->text(0)))
            chiave = tvOrdinato->currentItem()->text(0);
        break;
    default:
        // Search rows at or after primoRiferimento_ are references and get the marker.
        if (QListWidgetItem* voce = lbRicTitoli->currentItem())
            chiave =
                (lbRicTitoli->currentRow() >= primoRiferimento_ ? QString(kRiferimento) : QString()) + voce->text();
        break;
    }
    ApriNotaScelta(chiave);
}

void TfScegliereNota::ApriNotaScelta(const QString& chiave)
{
    QString vera = chiave;
    QString titolo = chiave;
    TipoFinestra tipo = TipoFinestra::Nota;
    // A marked key is resolved through the current translation into the store key and a formatted
    // title.
    if (chiave.startsWith(kRiferimento)) {
        const std::string riferimento = AlMotore(chiave.mid(1));
        SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
        TTesto& testo = sessione.Testo();
        // The title names the passage as the translation that knows its book writes it.
        const SessioneMotore lettura(testo, testo.VersioneNome(testo.VersioneCheConverte(riferimento)));
        vera = DaMotore(testo.ChiaveRiferimento(riferimento));
        titolo = DaMotore(testo.FormattaRiferimento(testo.ConverteRiferimento(riferimento), 2));
        tipo = TipoFinestra::NotaRiferimento;
        // An unknown reference is reported and nothing opens.
        if (vera.isEmpty()) {
            Avviso(platform::formatText(TestoInterfaccia(7012), chiave.mid(1)));
            return;
        }
    }
    // An empty key, as from an empty selection, does nothing.
    if (vera.isEmpty())
        return;
    // The editor keeps a title as the store's bytes: it saves the note under its caption.
    if (tipo == TipoFinestra::Nota)
        vera = titolo = DaMotore(titoli_.AlMotore(vera));
    ApriNota(contesto_, collezione_, vera, titolo, tipo);
}

void TfScegliereNota::bCancellaClick()
{
    QString chiave;
    switch (pcSN->currentIndex()) {
    case SchedaVersetto:
        // The typed reference is turned into its store key. Deletion has no meaning on the index
        // tab.
        chiave = ChiaveDi(edVersetto->text());
        break;
    case SchedaTitolo:
        if (!TitoloAccettabile(edTitolo->text()))
            return;
        chiave = edTitolo->text();
        break;
    case SchedaRicerca:
        if (QListWidgetItem* voce = lbRicTitoli->currentItem())
            chiave = lbRicTitoli->currentRow() >= primoRiferimento_ ? ChiaveDi(voce->text()) : voce->text();
        break;
    default:
        return;
    }
    bool cancellata = false;
    if (!chiave.isEmpty()) {
        const std::string vera = titoli_.AlMotore(chiave);
        // Saving empty text under the key is how a note is deleted.
        const EsitoNota esito = contesto_.Nota().SalvaNota(nome_, vera, {});
        cancellata = esito.ok();
        if (cancellata)
            emit contesto_.NotaCambiata(collezione_, DaMotore(vera));  // which fills the lists again
        else if (esito == TNota::SenzaTesto)
            platform::showMessage({TestoInterfaccia(9310), TestoInterfaccia(40), platform::MessageIcon::Information});
        else if (esito == TNota::SolaLettura)
            Avviso(TestoInterfaccia(9320));
        else if (esito == TNota::NonAperta)
            Avviso(platform::formatText(TestoInterfaccia(contesto_.Nota().MotivoNonAperta()), collezione_));
        else if (!esito.ok())
            Avviso(platform::formatText(TestoInterfaccia(30308), collezione_));
    }
    // After a success the NotaCambiata handler has already refilled the lists; otherwise they are
    // refilled here.
    if (!cancellata)
        RiempiListe();
    // Search results are recomputed so the deleted note leaves them.
    if (pcSN->currentIndex() == SchedaRicerca)
        CercaParole();
}

void TfScegliereNota::closeEvent(QCloseEvent* event)
{
    if (!online_) {
        // The ordered index is written on close, converted to the store's bytes; an empty index is
        // not written.
        const QString testo = TestoOrdinato();
        if (!testo.isEmpty()) {
            const EsitoNota esito = contesto_.Nota().SetIndiceOrdinato(nome_, titoli_.AlMotore(testo));
            if (esito == TNota::SolaLettura)
                Avviso(TestoInterfaccia(9320));
            else if (esito == TNota::NonAperta)
                Avviso(platform::formatText(TestoInterfaccia(contesto_.Nota().MotivoNonAperta()), collezione_));
            else if (!esito.ok())
                Avviso(platform::formatText(TestoInterfaccia(30308), collezione_));
        }
    }
    TfFinStandard::closeEvent(event);
}

TfScegliereNota& ApriScegliereNota(ContestoApplicazione& contesto, const QString& collezione)
{
    // A picker with the same title, so for the same collection, is reused rather than opened
    // again.
    const QString titolo = TfScegliereNota::Titolo(collezione);
    // Laid out to its own size, in a sub-window whose frame and caption leave it whole.
    return ApriStrumento<TfScegliereNota>(
        contesto, [&] { return new TfScegliereNota(contesto, collezione); },
        [](const TfScegliereNota& scegliere) { return scegliere.size() + kCorniceStrumento; },
        [&](const TfScegliereNota& aperta) { return aperta.windowTitle() == titolo; });
}
