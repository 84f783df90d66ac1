/*
 * Browses the current translation's lexicon of words and its roots in paged lists, and inserts the
 * chosen entry into the search dialog's expression. Each paged list shows RighePagina rows
 * starting at PrimaVoce or PrimaRadice. The scroll bar beside it holds the number of the current
 * entry, VoceCorrente or RadiceCorrente. Typing in a box looks the text up and moves the scroll
 * bar; the scroll bar's handler recomputes the page and calls AggiornaListe, which rebuilds only
 * what its code names. InAggiornamento stays set during those rebuilds, so the rows they select do
 * not re-enter the list handlers.
 */
#include "views/scegliervocaro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSize>

#include <algorithm>
#include <cstdlib>

#include "app/apristrumento.h"
#include "app/contesto.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "platform/ui/elidedlabel.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"
#include "views/paginavocari.h"
#include "views/ricercare.h"

namespace {

// The lexicon's numbers run from 1; a look-up gives the entry or, negated, where it would stand.
int Posizione(int trovato)
{
    // A look-up of -5 gives 5, and 0 gives 1.
    return std::max(1, std::abs(trovato));
}

}  // namespace

TfScegliereVocaro::TfScegliereVocaro(ContestoApplicazione& contesto, TfRicercare& ricerca)
    : TfFinStandard(nullptr, contesto.Schemi()), contesto_(contesto), ricerca_(&ricerca), codifica_(ricerca.Codifica())
{
    setObjectName("ScegliereVocaro");
    setWindowTitle(TestoInterfaccia(3600));
    ImpostaGuida(contesto, 5500);
    // The chooser closes as soon as the search dialog it writes into is destroyed.
    connect(&ricerca, &QObject::destroyed, this, &QWidget::close);
    // Words go in through the insert buttons and double clicks, so there is nothing to run.
    bEsegui->hide();
    auto* griglia = new QGridLayout(Bevel1);
    auto colonna = [this, griglia](int x, const char* nomeBox, int etichetta, int suggerimentoBox, QListWidget*& lista,
                                   const char* nomeLista, int suggerimentoLista) {
        auto* eti = new QLabel(TestoInterfaccia(etichetta), Bevel1);
        griglia->addWidget(eti, 0, x);
        auto* box = new QLineEdit(Bevel1);
        box->setObjectName(nomeBox);
        // Each column as wide as its caption, or the design's width: the boxes' own wish is wider.
        box->setMinimumWidth(121);
        box->setSizePolicy(QSizePolicy::Ignored, box->sizePolicy().verticalPolicy());
        box->setToolTip(TestoInterfaccia(suggerimentoBox));
        griglia->addWidget(box, 1, x);
        eti->setBuddy(box);
        lista = new QListWidget(Bevel1);
        lista->setObjectName(nomeLista);
        // The fixed height matters later: RighePagina is derived from it, and each scroll bar
        // takes the list's height.
        lista->setFixedHeight(108);
        lista->setMinimumWidth(104);
        lista->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        lista->setToolTip(TestoInterfaccia(suggerimentoLista));
        // The words show in the translation's script, as the expression does.
        codifica_.ImpostaFont(*box, box->font());
        codifica_.ImpostaFont(*lista, lista->font());
        connect(box, &QLineEdit::textEdited, this, [this, box] { codifica_.RiscriviDigitato(*box); });
        return box;
    };
    edVocaro = colonna(0, "edVocaro", 3610, 3611, lbVocaro, "lbVocaro", 3612);
    edRad = colonna(1, "edRad", 3620, 3621, lbRad, "lbRad", 3622);
    edPR = colonna(2, "edPR", 3630, 3611, lbPR, "lbPR", 3631);
    // The root's words are one short list, not a page, so lbPR keeps its own scroll bar and sits
    // in the grid without one beside it.
    griglia->addWidget(lbPR, 2, 2);
    auto barra = [this, griglia](const char* nome, QListWidget* lista, int x) {
        // The list shows one page; its own scroll bar would only move inside that page.
        lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setUniformItemSizes(true);
        auto* sb = new QScrollBar(Qt::Vertical, Bevel1);
        sb->setObjectName(nome);
        sb->setFixedHeight(lista->height());
        auto* riga = new QHBoxLayout;
        riga->setSpacing(0);
        riga->addWidget(lista);
        riga->addWidget(sb);
        griglia->addLayout(riga, 2, x);
        return sb;
    };
    // A page is as many rows as the list shows whole in the interface font.
    lbVocaro->addItem(QStringLiteral("M"));
    RighePagina =
        std::max(1, (lbVocaro->height() - 2 * lbVocaro->frameWidth()) / std::max(1, lbVocaro->sizeHintForRow(0)));
    lbVocaro->clear();
    sbVocaro = barra("sbVocaro", lbVocaro, 0);
    sbRad = barra("sbRad", lbRad, 1);
    // The root shown is the translation's own text, of any length: shortened where the column
    // is narrow, whole in its tip.
    auto etichetta = [this, griglia](const char* nome, int x, int y) {
        QLabel* l =
            QString(nome) == "labRadDiVocaro" ? new platform::ElidedLabel(Bevel1, Qt::ElideRight) : new QLabel(Bevel1);
        l->setObjectName(nome);
        griglia->addWidget(l, y, x);
        return l;
    };
    labNVVocaro = etichetta("labNVVocaro", 0, 3);
    labRadDiVocaro = etichetta("labRadDiVocaro", 0, 4);
    labNVRad = etichetta("labNVRad", 1, 3);
    labNPR = etichetta("labNPR", 1, 4);
    labNVPR = etichetta("labNVPR", 2, 3);
    auto inserisci = [this, griglia](const char* nome, int x, int testo, int suggerimento, QListWidget* lista) {
        auto* p = new QPushButton(TestoInterfaccia(testo), Bevel1);
        p->setObjectName(nome);
        p->setToolTip(TestoInterfaccia(suggerimento));
        griglia->addWidget(p, 5, x, Qt::AlignHCenter);
        connect(p, &QPushButton::clicked, this, [this, lista] { Inserisci(lista); });
        connect(lista, &QListWidget::itemDoubleClicked, this, [this, lista] { Inserisci(lista); });
        return p;
    };
    inserisci("butAggVocaro", 0, 3670, 3671, lbVocaro);
    auto* butAggRad = inserisci("butAggRad", 1, 3680, 3681, lbRad);
    auto* butAggPR = inserisci("butAggPR", 2, 3685, 3671, lbPR);
    griglia->setRowStretch(6, 1);

    // The ranges come from the translation the lists show: the main window's current one.
    int inizioVocaro = 1, inizioRadice = 1;
    if (contesto_.HaMotore()) {
        SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
        if (sessione.Aperta()) {
            TTesto& testo = sessione.Testo();
            // The opening look-up uses "A" when VersioneLingua is 101 and "a" otherwise. The lists
            // open where that look-up lands.
            const std::string inizio = testo.VersioneLingua() == 101 ? "A" : "a";
            nParole_ = testo.nParole();
            nRadici_ = testo.nRadici();
            inizioVocaro = Posizione(testo.TrovaVocaro(inizio));
            if (nRadici_ > 0)
                inizioRadice = Posizione(testo.TrovaRadice(inizio));
        }
    }
    // The start never passes the last entry. With an empty lexicon both numbers are 1.
    VoceCorrente = PrimaVoce = std::min(inizioVocaro, std::max(1, nParole_));
    RadiceCorrente = PrimaRadice = std::min(inizioRadice, std::max(1, nRadici_));
    for (QScrollBar* sb : {sbVocaro, sbRad})
        sb->setPageStep(RighePagina);
    // The scroll bar's value is the entry number itself. An empty lexicon still gets the valid
    // range 1 to 1.
    sbVocaro->setRange(1, std::max(1, nParole_));
    sbVocaro->setValue(VoceCorrente);
    sbRad->setRange(1, std::max(1, nRadici_));
    sbRad->setValue(RadiceCorrente);
    // A translation without roots leaves only the word column working.
    if (nRadici_ <= 0) {
        for (QWidget* w : {static_cast<QWidget*>(lbRad), static_cast<QWidget*>(lbPR), static_cast<QWidget*>(edRad),
                           static_cast<QWidget*>(edPR), static_cast<QWidget*>(butAggRad),
                           static_cast<QWidget*>(butAggPR), static_cast<QWidget*>(sbRad)})
            w->setEnabled(false);
        for (QLabel* l : {labRadDiVocaro, labNVRad, labNVPR, labNPR})
            l->hide();
    }
    connect(sbVocaro, &QScrollBar::valueChanged, this, &TfScegliereVocaro::sbVocaroChange);
    connect(sbRad, &QScrollBar::valueChanged, this, &TfScegliereVocaro::sbRadChange);
    connect(edVocaro, &QLineEdit::textEdited, this, [this] { CercaDigitato(0); });
    connect(edRad, &QLineEdit::textEdited, this, [this] { CercaDigitato(1); });
    connect(edPR, &QLineEdit::textEdited, this, [this] { CercaDigitato(2); });
    connect(lbVocaro, &QListWidget::currentRowChanged, this, &TfScegliereVocaro::lbVocaroClick);
    connect(lbRad, &QListWidget::currentRowChanged, this, &TfScegliereVocaro::lbRadClick);
    connect(lbPR, &QListWidget::currentRowChanged, this, &TfScegliereVocaro::lbPRClick);
    // 3 fills both pages; -3 fills the word page only, since there is no root page to fill.
    AggiornaListe(nRadici_ > 0 ? 3 : -3);
    Impagina();
    edVocaro->setFocus();
}

// motivo chooses what is rebuilt. 0 rebuilds the word page, 1 the root page, and 3 both; -3 is the
// word page without roots. 4 updates only the word selection and its labels, 5 the root selection
// and its word list, and 2 only the count of the chosen word of the root.
void TfScegliereVocaro::AggiornaListe(int motivo)
{
    if (!contesto_.HaMotore())
        return;
    SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
    if (!sessione.Aperta())
        return;
    TTesto& testo = sessione.Testo();
    const bool radici = nRadici_ > 0;
    // clear, addItem and setCurrentRow emit currentRowChanged; the click handlers return while
    // this flag is set. The early returns above come before it is set, so it is never left set.
    InAggiornamento = true;
    const bool parole = motivo == 0 || motivo == 3 || motivo == -3;
    const bool pagRadici = motivo == 1 || motivo == 3;
    if (parole)
        lbVocaro->clear();
    if (pagRadici)
        lbRad->clear();
    for (int i = 0; i < RighePagina; ++i) {
        // Rows past the last entry are left out.
        if (parole && PrimaVoce + i <= nParole_)
            lbVocaro->addItem(codifica_.DaMotore(testo.Vocaro(PrimaVoce + i)));
        if (pagRadici && PrimaRadice + i <= nRadici_)
            lbRad->addItem(codifica_.DaMotore(testo.Radice(PrimaRadice + i)));
    }
    if (parole || motivo == 4) {
        // The row is the entry's offset in the page: with PrimaVoce = 11 and VoceCorrente = 14 it
        // is row 3.
        lbVocaro->setCurrentRow(VoceCorrente - PrimaVoce);
        labNVVocaro->setText(TestoInterfaccia(3640) + QString::number(testo.nVolteVocaro(VoceCorrente)));
        if (radici)
            labRadDiVocaro->setText(TestoInterfaccia(3650) +
                                    codifica_.DaMotore(testo.RadiceDiVocaro(testo.Vocaro(VoceCorrente))));
    }
    if (pagRadici || motivo == 5) {
        lbRad->setCurrentRow(RadiceCorrente - PrimaRadice);
        lbPR->clear();
        // volte adds up the occurrences of every word of the root, each word found again in the
        // lexicon by its text.
        int conta = 0, volte = 0;
        if (radici) {
            const QStringList voci =
                codifica_.DaMotore(testo.ParoleDiRadice(testo.Radice(RadiceCorrente))).split(u' ', Qt::SkipEmptyParts);
            for (const QString& v : voci) {
                lbPR->addItem(v);
                ++conta;
                volte += testo.nVolteVocaro(Posizione(testo.TrovaVocaro(codifica_.AlMotore(v))));
            }
            // The box shows the root's first word, or is emptied when the root has none.
            edPR->setText(voci.value(0));
        }
        lbPR->setCurrentRow(lbPR->count() > 0 ? 0 : -1);
        labNVRad->setText(TestoInterfaccia(3640) + QString::number(volte));
        labNPR->setText(TestoInterfaccia(3660) + QString::number(conta));
    }
    // With motivo 2 only this count is refreshed.
    if (pagRadici || motivo == 5 || motivo == 2) {
        QString testoVolte = TestoInterfaccia(3640);
        if (QListWidgetItem* voce = lbPR->currentItem())
            testoVolte +=
                QString::number(testo.nVolteVocaro(Posizione(testo.TrovaVocaro(codifica_.AlMotore(voce->text())))));
        labNVPR->setText(testoVolte);
    }
    InAggiornamento = false;
}

void TfScegliereVocaro::sbVocaroChange(int posizione)
{
    // lbVocaroClick sets VoceCorrente before moving the scroll bar, so that move arrives here with
    // an equal value and the page is not rebuilt.
    if (posizione == VoceCorrente)
        return;
    // The page is worked out from the old VoceCorrente, since the step is measured from it; it is
    // overwritten only after.
    PrimaVoce = PrimaRigaDopoScorrimento(posizione, VoceCorrente, PrimaVoce, RighePagina, nParole_);
    VoceCorrente = posizione;
    AggiornaListe(0);
}

void TfScegliereVocaro::sbRadChange(int posizione)
{
    if (posizione == RadiceCorrente)
        return;
    PrimaRadice = PrimaRigaDopoScorrimento(posizione, RadiceCorrente, PrimaRadice, RighePagina, nRadici_);
    RadiceCorrente = posizione;
    AggiornaListe(1);
}

// tipo 0 reads the word box, 1 the root box, and 2 the box of the root's words.
void TfScegliereVocaro::CercaDigitato(int tipo)
{
    if (!contesto_.HaMotore())
        return;
    int posizione = 0;
    std::string testoDigitato;
    {
        SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
        if (!sessione.Aperta())
            return;
        TTesto& testo = sessione.Testo();
        const QLineEdit* box = tipo == 0 ? edVocaro : tipo == 1 ? edRad : edPR;
        // The typed text is looked up in lower case.
        testoDigitato = codifica_.AlMotore(box->text().toLower());
        posizione = Posizione(tipo == 1 ? testo.TrovaRadice(testoDigitato) : testo.TrovaVocaro(testoDigitato));
        if (tipo == 2) {
            int riga = -1;
            if (!testoDigitato.empty()) {
                // The row is the first word of the root whose lexicon position is at or past the
                // typed one, else the last row. For positions 40, 55 and 70 and typed text landing
                // at 60, this gives row 2. An empty box selects no row.
                riga = lbPR->count() - 1;
                for (int i = 0; i < lbPR->count(); ++i)
                    if (Posizione(testo.TrovaVocaro(codifica_.AlMotore(lbPR->item(i)->text()))) >= posizione) {
                        riga = i;
                        break;
                    }
            }
            // While the user types, lbPRClick must not write the item's text over the box.
            InAggiornamento = true;
            lbPR->setCurrentRow(riga);
            InAggiornamento = false;
        }
    }
    // setValue leads to sbVocaroChange, which moves the page and refreshes; an unchanged value
    // does nothing.
    if (tipo == 0)
        sbVocaro->setValue(posizione);
    if (tipo == 1)
        sbRad->setValue(posizione);
    if (tipo == 2)
        AggiornaListe(2);
}

void TfScegliereVocaro::lbVocaroClick()
{
    if (InAggiornamento || lbVocaro->currentRow() < 0)
        return;
    // The row number becomes an entry number by adding the page's first entry.
    VoceCorrente = PrimaVoce + lbVocaro->currentRow();
    edVocaro->setText(lbVocaro->currentItem()->text());
    // The scroll bar only follows here, because sbVocaroChange sees the value it already has.
    // AggiornaListe(4) then refreshes the labels without rebuilding the page.
    sbVocaro->setValue(VoceCorrente);
    AggiornaListe(4);
}

void TfScegliereVocaro::lbRadClick()
{
    if (InAggiornamento || lbRad->currentRow() < 0)
        return;
    RadiceCorrente = PrimaRadice + lbRad->currentRow();
    edRad->setText(lbRad->currentItem()->text());
    sbRad->setValue(RadiceCorrente);
    AggiornaListe(5);
}

void TfScegliereVocaro::lbPRClick()
{
    if (InAggiornamento || !lbPR->currentItem())
        return;
    edPR->setText(lbPR->currentItem()->text());
    AggiornaListe(2);
}

void TfScegliereVocaro::Inserisci(QListWidget* lista)
{
    if (const QListWidgetItem* voce = lista->currentItem())
        InserisciNellaRicerca(voce->text());
}

void TfScegliereVocaro::InserisciNellaRicerca(const QString& parola)
{
    bool numero = false;
    // "*" and any whole positive number are refused. The ok flag makes "12a" count as a word, and
    // "0" or "-3" are inserted as well.
    if (parola == QStringLiteral("*") || (parola.toInt(&numero) > 0 && numero)) {
        platform::showMessage({TestoInterfaccia(3690), TestoInterfaccia(15), platform::MessageIcon::Warning});
        return;
    }
    if (!ricerca_) {
        platform::showMessage({TestoInterfaccia(3695), TestoInterfaccia(15), platform::MessageIcon::Warning});
        return;
    }
    // The search dialog records the caret on each move, so the word goes where the caret last
    // stood before focus came here.
    int cursore = ricerca_->GetPosizioneCursore();
    // InserisciParola leaves cursore just after the word, so inserts made one after another come
    // out in the order they were chosen.
    const QString testo = InserisciParola(ricerca_->Espressione(), parola, cursore);
    ricerca_->ImpostaEspressione(testo, cursore);
}

TfScegliereVocaro& ApriScegliereVocaro(ContestoApplicazione& contesto, TfRicercare& ricerca)
{
    // Its laid-out least size, with the frame and the caption: shrunk no further, nothing is cut.
    return ApriStrumento<TfScegliereVocaro>(
        contesto, [&] { return new TfScegliereVocaro(contesto, ricerca); },
        [](const TfScegliereVocaro& scegliere) { return scegliere.minimumSizeHint() + kCorniceStrumento; });
}
