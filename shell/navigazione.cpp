/*
 * Ties the main window's navigation toolbar to the active browse window. The constructor finds the
 * three combo boxes by object name, takes Enter on the reference and expression boxes through
 * TInvioInput, and connects buttons, spin buttons, bookmark drops and translation menu items to
 * the handlers. Each handler finds the browse window through Attiva, opens an engine session on
 * its text or on a chosen translation, passes text through AlMotore and DaMotore, and moves the
 * window with VaiA. Accepted inputs are recorded by RegistraInput, failures go to status panel 0
 * through Avviso, and the hit list cbNavRicercaVers_ drives CambioRicerca.
 */
#include "shell/navigazione.h"

#include "app/contestoguida.h"
#include "app/menu.h"
#include "app/segnalibrotrascinato.h"
#include "app/testomotore.h"
#include "app/traduzionepredefinita.h"
#include "engine/espressione.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/formattext.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/cronologia.h"
#include "shell/invioinput.h"
#include "shell/principale.h"
#include "views/aprivis.h"
#include "views/vis.h"
#include "widgets/autoriferimento.h"
#include "widgets/sceglierif.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <optional>

// The three boxes are looked up by object name and dereferenced without a check, so the main
// window must already hold them; each TInvioInput is parented to its combo and lives as long as it
// does.
TNavigazione::TNavigazione(TfPrincipale& principale)
    : QObject(&principale), principale_(principale),
      cbNavRiferimento_(principale.findChild<QComboBox*>("cbNavRiferimento")),
      cbNavEspressione_(principale.findChild<QComboBox*>("cbNavEspressione")),
      cbNavRicercaVers_(principale.findChild<QComboBox*>("cbNavRicercaVers"))
{
    setObjectName("Navigazione");
    // Go's enabled state is refreshed after Vai, whether the box was emptied or kept for
    // correction.
    new TInvioInput(*cbNavRiferimento_, [this] {
        Vai();
        CambioRiferimento();
    });
    new TInvioInput(*cbNavEspressione_, [this] { Cerca(); });
    connect(cbNavEspressione_, &QComboBox::editTextChanged, this, &TNavigazione::CambioEspressione);
    connect(principale.Pulsante("tbutNavRicVai"), &QToolButton::clicked, this, &TNavigazione::Cerca);
    connect(cbNavRicercaVers_, &QComboBox::activated, this, &TNavigazione::CambioRicerca);
    ImpostaContestoGuida(*cbNavRiferimento_, 3130);
    connect(cbNavRiferimento_, &QComboBox::editTextChanged, this, &TNavigazione::CambioRiferimento);
    // A bookmark dropped on the reference box only fills its text; one dropped on the hit list
    // lists its passages and moves the window.
    RiceviSegnalibri(*cbNavRiferimento_, [this](const QString& brano) { cbNavRiferimento_->setEditText(brano); });
    RiceviSegnalibri(*cbNavRicercaVers_, [this](const QString& brano) { BranoSuRicerca(brano); });
    connect(principale.Pulsante("tbutNavVai"), &QToolButton::clicked, this, &TNavigazione::Vai);
    principale.Pulsante("tbutNavAutoRif")->setEnabled(true);
    connect(principale.Pulsante("tbutNavAutoRif"), &QToolButton::clicked, this, &TNavigazione::ScegliRiferimento);
    connect(principale.Pulsante("tbutNavIndietro"), &QToolButton::clicked, this, &TNavigazione::Indietro);
    connect(principale.Pulsante("tbutNavAvanti"), &QToolButton::clicked, this, &TNavigazione::Avanti);
    // Each change of the active MDI child re-evaluates which controls of the bar apply.
    connect(principale.Contesto().Area(), &QMdiArea::subWindowActivated, this, &TNavigazione::Attivazione);
    for (const char* nome : {"Lib", "Cap", "Vers"})
        CollegaSpin(nome);
    CollegaTraduzioni();
}

// The MDI child on top is the active one also while the focus is outside the MDI area, as on
// the toolbars.
void TNavigazione::ScegliRiferimento()
{
    ContestoApplicazione& contesto = principale_.Contesto();
    const TfVis* vis = Attiva();
    // A window with a negative translation index, or no browse window at all, falls back to the
    // context's current translation.
    const int traduzione = vis && vis->Traduzione() >= 0 ? vis->Traduzione() : contesto.TraduzioneCorrente();
    // Closed without OK, the box keeps what the user typed; the window moves only on Go.
    if (const std::optional<QString> riferimento = ::ScegliRiferimento(contesto, TfScegliereRif::Versetto, traduzione))
        cbNavRiferimento_->setEditText(*riferimento);
}

// Callers treat a null result as no browse window to act on.
TfVis* TNavigazione::Attiva() const
{
    return TfVis::DiFinestra(principale_.Contesto().FinestraAttiva());
}

// Example: items "Gen 1", "Es 2" and text "gen 1": the text goes in at 0, the old "Gen 1" at index
// 1 matches ignoring case and is removed, leaving "gen 1", "Es 2". The loop runs downward so that
// removals do not shift indices still to visit, and it starts above 0 so the new item is never
// compared with itself.
void TNavigazione::RegistraInput(QComboBox& combo)
{
    combo.insertItem(0, combo.currentText());
    const QString nuovo = combo.itemText(0).toLower();
    for (int i = combo.count() - 1; i >= 1; --i)
        if (combo.itemText(i).toLower() == nuovo)
            combo.removeItem(i);
    // Emptied last: taking an item out would bring the item that stands current into the edit.
    combo.setCurrentIndex(-1);
    combo.setEditText("");
}

void TNavigazione::CambioRiferimento()
{
    // Go needs both a non-empty reference and a browse window to move.
    principale_.Pulsante("tbutNavVai")->setEnabled(!cbNavRiferimento_->currentText().isEmpty() && Attiva());
}

bool TNavigazione::VaiARiferimento(const QString& riferimento)
{
    TfVis* vis = Attiva();
    if (!vis)
        return false;
    int libro = 0;
    ElencoBrani brani;
    {
        // The engine session lives only in this block and is released before the window moves.
        SessioneMotore sessione = vis->Sessione();
        TTesto& testo = sessione.Testo();
        // An online translation (a collection window's while one is current) hands a reference
        // back as it came: a translation on disk reads it, as it would the window's own.
        std::optional<SessioneMotore> suDisco;
        if (testo.VersioneOnline()) {
            // A zero result means no version converts the reference, and the move fails.
            const int versione = testo.VersioneCheConverte(AlMotore(riferimento));
            if (versione == 0)
                return false;
            suDisco.emplace(testo, testo.VersioneNome(versione));
        }
        brani = testo.ConverteRiferimento(AlMotore(riferimento));
        // Fewer than three elements is taken as no passage.
        if (brani.size() < 3)
            return false;
        libro = testo.LibroDiPosizione(LibroDiRif(brani));
    }
    vis->VaiA(libro, CapitoloDiRif(brani), VersettoDiRif(brani), true);
    return true;
}

void TNavigazione::Vai()
{
    // On success the warning is cleared, the text is recorded and the box emptied, and
    // CambioRiferimento then disables Go because the box is empty.
    const QString riferimento = cbNavRiferimento_->currentText();
    if (!VaiARiferimento(riferimento)) {
        // The text stays for correction.
        if (Attiva() && !riferimento.trimmed().isEmpty())
            Avviso(platform::formatText(TestoInterfaccia(7012), riferimento));
        return;
    }
    Avviso({});
    RegistraInput(*cbNavRiferimento_);
    CambioRiferimento();
}

void TNavigazione::Avviso(const QString& testo)
{
    // Panel 0 of the status bar is shared by every warning of this bar.
    principale_.PannelloStato(0)->setText(testo);
}

void TNavigazione::CambioEspressione()
{
    principale_.Pulsante("tbutNavRicVai")->setEnabled(!cbNavEspressione_->currentText().isEmpty());
}

void TNavigazione::Cerca()
{
    TfVis* vis = Attiva();
    if (!vis)
        return;
    // An expression that finds nothing stays for correction.
    if (!RicercaEspressione(cbNavEspressione_->currentText(), vis->Traduzione()))
        return;
    RegistraInput(*cbNavEspressione_);
    CambioEspressione();
}

bool TNavigazione::RicercaEspressione(const QString& espressione, int t)
{
    ContestoApplicazione& contesto = principale_.Contesto();
    // An index outside the list returns false before anything changes, leaving the hit list and
    // the status as they were.
    if (t < 0 || t >= contesto.Traduzioni().size())
        return false;
    EsitoRicerca stato;
    {
        CursoreAttesa attesa;
        SessioneMotore sessione = contesto.Sessione(t);
        TTesto& testo = sessione.Testo();
        // One entry per verse, however many hits it holds.
        sessione.Formato().SetMultipleVolte(0);
        const ElencoVersetti colpi = testo.RicercaElenco(AlMotore(espressione), "", {}, stato);
        cbNavRicercaVers_->clear();
        // Hits come as a flat sequence of three-element verse codes; i + 3 <= size stops before a
        // trailing partial group, e.g. 7 elements give two hits. Each code is doubled into the
        // six-element form that ElencaBrani also formats.
        for (size_t i = 0; i + 3 <= colpi.size(); i += 3) {
            const RifCodificato r = colpi.substr(i, 3);
            cbNavRicercaVers_->addItem(DaMotore(testo.FormattaRiferimento(r + r, 2)));
        }
    }
    // The list is enabled even when it is empty, and CambioRicerca moves the window to the first
    // hit, if there is one.
    cbNavRicercaVers_->setEnabled(true);
    cbNavRicercaVers_->setCurrentIndex(0);
    CambioRicerca();
    // The status is set after the list is filled so that the hit count can be passed.
    Avviso(TestoEsitoRicerca(stato, cbNavRicercaVers_->count()));
    return cbNavRicercaVers_->count() > 0;
}

QString TNavigazione::TestoEsitoRicerca(const EsitoRicerca& stato, int colpi)
{
    // Only the no-error case depends on the count: zero hits gives a message, any hit an empty
    // string; codes not listed also give an empty string.
    switch (stato.codice) {
    case RicercaErrore::Nessuno:
        return colpi > 0 ? QString() : TestoInterfaccia(7013);
    case RicercaErrore::Parentesi:
        return TestoInterfaccia(3430);
    case RicercaErrore::ParentesiQuadrate:
        return TestoInterfaccia(3440);
    case RicercaErrore::EspressioneVuota:
        return TestoInterfaccia(3410);
    case RicercaErrore::TroppeAlternative:
        return platform::formatText(TestoInterfaccia(30100), QString::number(LimiteAlternative));
    case RicercaErrore::Sintassi:
        // The position recorded in stato goes into the syntax message.
        return platform::formatText(TestoInterfaccia(3420), QString::number(stato.posizione));
    default:
        return QString();
    }
}

void TNavigazione::CambioRicerca()
{
    // The result is ignored: a hit that does not convert leaves the window where it is.
    VaiARiferimento(cbNavRicercaVers_->currentText());
}

int TNavigazione::ElencaBrani(const QString& brano, int t)
{
    {
        SessioneMotore sessione = principale_.Contesto().Sessione(t);
        TTesto& testo = sessione.Testo();
        const ElencoBrani brani = testo.ConverteRiferimento(AlMotore(brano));
        cbNavRicercaVers_->clear();
        // Passages come in six-element groups; e.g. 13 elements list two, and the rest is dropped.
        for (size_t i = 0; i + 6 <= brani.size(); i += 6)
            cbNavRicercaVers_->addItem(DaMotore(testo.FormattaRiferimento(brani.substr(i, 6), 2)));
    }
    // Unlike RicercaEspressione, an empty list disables the hit box.
    cbNavRicercaVers_->setEnabled(cbNavRicercaVers_->count() > 0);
    cbNavRicercaVers_->setCurrentIndex(0);
    return cbNavRicercaVers_->count();
}

// A passage that holds no verse says so where the navigation bar tells what went wrong.
void TNavigazione::BranoSuRicerca(const QString& brano)
{
    if (ElencaBrani(brano, ScegliTraduzionePredefinita(principale_.Contesto().Traduzioni())) == 0) {
        Avviso(platform::formatText(TestoInterfaccia(7012), brano));
        return;
    }
    Avviso({});
    CambioRicerca();
}

void TNavigazione::Indietro()
{
    const int i = principale_.Contesto().Cronologia().Indice();
    // Salta rejects a target before 0 or past the last entry, so Back at the first entry does
    // nothing.
    Salta(i, i - 1);
}

void TNavigazione::Avanti()
{
    const int i = principale_.Contesto().Cronologia().Indice();
    Salta(i, i + 1);
}

// The move itself pushes the position it reaches (the negative index tells the window a jump is
// running); that entry is dropped again so the history keeps its entries.
void TNavigazione::Salta(int da, int verso)
{
    TfVis* vis = Attiva();
    TCronologia& cronologia = principale_.Contesto().Cronologia();
    if (!vis || verso < 0 || verso >= cronologia.Voci().size())
        return;
    SessioneMotore sessione = vis->Sessione();
    TTesto& testo = sessione.Testo();
    const ElencoBrani brani = testo.ConverteRiferimento(AlMotore(cronologia.Voci()[verso]));
    if (brani.size() < 3)
        return;
    // For da >= 0 the mark is always -2 or lower: e.g. from index 3 it is -5.
    cronologia.ImpostaIndice(-da - 2);
    {
        // A move that throws must not leave the jump mark in the index.
        struct Indice {
            TCronologia& cronologia;
            int da;
            ~Indice()
            {
                // Runs on a normal exit as well; there the index is set to verso just below
                // anyway.
                if (cronologia.Indice() <= -2)
                    cronologia.ImpostaIndice(da);
            }
        } ripristino{cronologia, da};
        vis->VaiA(testo.LibroDiPosizione(LibroDiRif(brani)), CapitoloDiRif(brani), VersettoDiRif(brani), true);
    }
    // Drops the entry VaiA pushed for this move, then points the index at the target.
    cronologia.RimuoviUltima();
    cronologia.ImpostaIndice(verso);
}

void TNavigazione::CollegaSpin(const QString& nome)
{
    // The object names are seNavLib, seNavCap and seNavVers; a missing one is skipped.
    auto* spin = principale_.findChild<platform::SpinButton*>("seNav" + nome);
    if (!spin)
        return;
    // The up arrow goes back in the text.
    connect(spin, &platform::SpinButton::upClicked, this, [this, nome] { NavSposta(nome, -1); });
    connect(spin, &platform::SpinButton::downClicked, this, [this, nome] { NavSposta(nome, 1); });
}

// Example in the Cap branch: at chapter 1 of position 5, passo -1 gives chapter 0, so p becomes 4
// with that position's last chapter; at position 1 the chapter stays 1.
void TNavigazione::NavSposta(const QString& spin, int passo)
{
    TfVis* vis = Attiva();
    if (!vis)
        return;
    SessioneMotore sessione = vis->Sessione();
    TTesto& testo = sessione.Testo();
    int libro = 0, capitolo = 0, versetto = 0;
    vis->GetPosizione(libro, capitolo, versetto);
    // p starts as the book number and becomes the last q whose book position equals it; all
    // stepping then works on positions, converted back with LibroDiPosizione at the end.
    int p = libro;
    for (int q = 1; q <= 73; ++q)
        if (testo.LibroDiPosizione(q) == libro)
            p = q;
    const int ultimo = testo.nLibri();
    // A position that reports zero chapters still yields chapter 1.
    auto capitoli = [&testo](int q) { return std::max(1, testo.nCapitoli(q)); };
    if (spin == "Lib") {
        capitolo = versetto = 1;
        // Book steps clamp at the first and last position and restart at chapter 1, verse 1.
        p = std::clamp(p + passo, 1, ultimo);
    } else if (spin == "Cap") {
        versetto = 1;
        capitolo += passo;
        // Past the last chapter the move goes to chapter 1 of the next position, or stays on the
        // last chapter of the last position.
        if (capitolo > testo.nCapitoli(p)) {
            if (p < ultimo) {
                ++p;
                capitolo = 1;
            } else {
                capitolo = capitoli(p);
            }
        } else if (capitolo < 1) {
            if (p < 2) {
                capitolo = 1;
            } else {
                --p;
                capitolo = capitoli(p);
            }
        }
    } else {
        versetto += passo;
        // Verse steps cross chapter and book boundaries the same way; at either end of the text
        // the verse is held at the first or the last one.
        if (versetto > testo.nVersetti(p, capitolo)) {
            if (capitolo < testo.nCapitoli(p)) {
                ++capitolo;
                versetto = 1;
            } else if (p < ultimo) {
                ++p;
                capitolo = versetto = 1;
            } else {
                versetto = testo.nVersetti(p, capitolo);
            }
        } else if (versetto < 1) {
            if (capitolo > 1) {
                --capitolo;
                versetto = testo.nVersetti(p, capitolo);
            } else if (p < 2) {
                versetto = 1;
            } else {
                --p;
                capitolo = capitoli(p);
                versetto = testo.nVersetti(p, capitolo);
            }
        }
    }
    vis->VaiA(testo.LibroDiPosizione(p), capitolo, versetto, true);
}

void TNavigazione::Attivazione(QMdiSubWindow* finestra)
{
    // The bookmark manager shows the bar too, for its hit list, on which bookmarks are dropped:
    // nothing else of the bar has a browse window to act on.
    const bool segnalibri = finestra && finestra->widget() && finestra->widget()->objectName() == "fSegnalibri";
    TfVis* vis = TfVis::DiFinestra(finestra);
    // Any other kind of window leaves the bar as it is.
    if (!vis && !segnalibri)
        return;
    QWidget* controlli[] = {principale_.findChild<platform::SpinButton*>("seNavLib"),
                            principale_.findChild<platform::SpinButton*>("seNavCap"),
                            principale_.findChild<platform::SpinButton*>("seNavVers"),
                            principale_.Pulsante("tbutNavSL")};
    for (QWidget* controllo : controlli)
        if (controllo)
            controllo->setEnabled(!segnalibri);
    // With the bookmark manager only the hit list stays usable; Go, search, Back and Forward are
    // disabled here, the spin buttons and tbutNavSL above.
    if (segnalibri) {
        for (const char* nome : {"tbutNavVai", "tbutNavRicVai", "tbutNavIndietro", "tbutNavAvanti"})
            principale_.Pulsante(nome)->setEnabled(false);
        cbNavEspressione_->setEnabled(false);
        cbNavRicercaVers_->setEnabled(true);
        return;
    }
    principale_.Pulsante("tbutNavVai")->setEnabled(!cbNavRiferimento_->currentText().isEmpty());
    cbNavRicercaVers_->setEnabled(!cbNavRicercaVers_->currentText().isEmpty());
    // A negative translation index disables searching, since RicercaEspressione would reject it.
    cbNavEspressione_->setEnabled(vis->Traduzione() >= 0);
    principale_.Pulsante("tbutNavRicVai")
        ->setEnabled(vis->Traduzione() >= 0 && !cbNavEspressione_->currentText().isEmpty());
    AggiornaPulsantiCronologia(principale_);
}

void TNavigazione::ApriTraduzione(int t)
{
    ApriVisQuorel(principale_.Contesto(), t);
}

void TNavigazione::CollegaTraduzioni()
{
    // The translation menu of the toolbar carries the translation's index; the View menu lists
    // the same translations in the same order.
    const QList<QAction*> trad = principale_.Menu(menu::pmTrad1)->actions();
    const QList<QAction*> visualizza = principale_.Menu(menu::Quorel1)->actions();
    for (qsizetype i = 0; i < trad.size(); ++i) {
        // Index i of the View menu opens the same t; QList::value returns null past the end, which
        // is skipped.
        const int t = trad[i]->data().toInt();
        for (QAction* voce : {trad[i], visualizza.value(i)}) {
            if (!voce)
                continue;
            voce->setEnabled(true);
            connect(voce, &QAction::triggered, this, [this, t] { ApriTraduzione(t); });
        }
    }
    // The toolbar's button drops the translation menu; with one translation it opens that one,
    // until a second translation gives it the menu.
    QToolButton* pulsante = principale_.Pulsante("tbutQuorel");
    pulsante->setEnabled(true);
    // Only with exactly one translation are the single View item and the button's click wired; the
    // click checks for a menu on each press.
    if (principale_.Contesto().Traduzioni().size() == 1) {
        QAction* singola = principale_.Voce(menu::Quorel1);
        singola->setEnabled(true);
        connect(singola, &QAction::triggered, this, [this] { ApriTraduzione(0); });
        connect(pulsante, &QToolButton::clicked, this, [this, pulsante] {
            if (!pulsante->menu())
                ApriTraduzione(0);
        });
    }
}
