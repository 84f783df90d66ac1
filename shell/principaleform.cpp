// The components of the main window, built in code with the names the rest of the program uses.
#include "app/menu.h"
#include "platform/ui/elidedcombobox.h"
#include "shell/principale.h"

#include "app/catalogocomandi.h"
#include "app/comandi.h"
#include "editor/aperture.h"
#include "editor/importa.h"
#include "importexport/finimportaquorel.h"
#include "platform/ui/elidedlabel.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/barraformato.h"
#include "shell/disposizionefinestre.h"
#include "shell/menucolorato.h"
#include "shell/menupulsanti.h"
#include "shell/pulsantititolo.h"
#include "shell/strutturaprincipale.h"
#include "views/creare.h"
#include "views/misureform.h"
#include "views/mostrare.h"
#include "views/ordinare.h"
#include "views/ricercare.h"
#include "views/sinotticiform.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

// Creates a coloured menu registered in menu_ under its name, and its menu action in voci_ under
// that name and also under azione when one is given, so Menu() and Voce() find it either way; with
// an empty azione the action takes the menu's own name. Without a parent the menu is reachable
// only through menu_, as the popup menus are.
QMenu* TfPrincipale::NuovoSottomenu(QMenu* padre, const QString& nome, const QString& azione)
{
    auto* menu = new TMenuColorato(this);
    menu->setObjectName(nome);
    menu->menuAction()->setObjectName(azione.isEmpty() ? nome : azione);
    menu_.insert(nome, menu);
    voci_.insert(nome, menu->menuAction());
    if (!azione.isEmpty())
        voci_.insert(azione, menu->menuAction());
    if (padre)
        padre->addMenu(menu);
    return menu;
}

// Builds a menu from the VociMenu table for its name, recursing into submenus; a command item adds
// the action that Voce returns, so one action can sit in several menus and its enabled state shows
// alike in each of them.
QMenu* TfPrincipale::NuovoMenuPieno(QMenu* padre, const VoceMenu& voce)
{
    QMenu* menu = NuovoSottomenu(padre, voce.nome, voce.azione ? QString(voce.azione) : QString());
    for (const VoceMenu& v : VociMenu(voce.nome)) {
        switch (v.tipo) {
        case VoceMenu::Tipo::Separatore:
            // A separator keeps its table name, as other code finds separators by objectName to
            // show or hide them.
            menu->addSeparator()->setObjectName(v.nome);
            break;
        case VoceMenu::Tipo::Sottomenu:
            NuovoMenuPieno(menu, v);
            break;
        case VoceMenu::Tipo::Comando:
            menu->addAction(Voce(v.nome));
            break;
        }
    }
    return menu;
}

void TfPrincipale::CreaMenu()
{
    // Commands of windows not built yet stay disabled: the registry enables a command once the
    // frame or the active window runs it.
    DichiaraComandi(contesto_->Comandi());
    // The bar is drawn inside the window rather than in the platform's global menu bar, and below
    // it is placed in a toolbar of its own.
    auto* barra = new QMenuBar;
    barra->setObjectName(BarraMenu);
    barra->setNativeMenuBar(false);
    for (const VoceMenu& voce : VociMenu(BarraMenu))
        barra->addMenu(NuovoMenuPieno(nullptr, voce));
    // The popup menus get no parent menu; they are built now so that Menu() can find them later
    // and pop them up.
    for (const VoceMenu& voce : VociMenu(MenuComparsa))
        NuovoMenuPieno(nullptr, voce);

    // The link items, in the Format menu and under the toolbar's button, in the colour of the
    // link they make; the submenu can open while they can act.
    const struct {
        const char* azione;
        QColor colore;
    } colori[] = {{comandi::FormatHypertextVerse1, QColor(0x00, 0x80, 0x00)},
                  {comandi::FormatHypertextNote1, QColor(0x00, 0x00, 0xFF)},
                  {comandi::FormatHypertextFile1, QColor(0xFF, 0x00, 0x00)}};
    for (const auto& c : colori)
        ImpostaColoreVoce(*Voce(c.azione), c.colore);
    // The toolbar's hypertext button shows the Coll1 submenu's own actions, not copies of them, so
    // a command enabled or disabled in one place changes in both.
    Menu(menu::pmCollIper)->addActions(Menu(menu::Coll1)->actions());
    // The hypertext submenu's item follows the verse link command: each change to that action
    // copies its enabled state to FormatHypertext1, and the call below sets it once at start.
    const auto statoColl = [this] {
        Voce("FormatHypertext1")->setEnabled(Voce(comandi::FormatHypertextVerse1)->isEnabled());
    };
    connect(Voce(comandi::FormatHypertextVerse1), &QAction::changed, this, statoColl);
    statoColl();

    tbMenu_ = new QToolBar(this);
    tbMenu_->setObjectName("tbMenu");
    tbMenu_->addWidget(barra);
    addToolBar(Qt::TopToolBarArea, tbMenu_);
    // The break puts the next toolbar on a new row below the menu bar.
    addToolBarBreak(Qt::TopToolBarArea);
}

// Makes a flat button that starts disabled; when Voce finds an action for azione, the button takes
// on that action's enabled state, keeps it as the action changes and triggers the action on a
// click. A toolbar widget is shown or hidden through the placeholder action that addWidget
// returns, so that action, not the button, is stored in controlliBarra_ and hidden when visibile
// is false. An icon missing from the desktop theme leaves the button without one.
QToolButton* TfPrincipale::NuovoPulsante(QToolBar* barra, const QString& nome, const QString& azione,
                                         const QString& icona, bool visibile)
{
    auto* pulsante = new QToolButton(barra);
    pulsante->setObjectName(nome);
    pulsante->setAutoRaise(true);
    const QIcon immagine = QIcon::fromTheme(icona);
    if (!immagine.isNull())
        pulsante->setIcon(immagine);
    pulsante->setEnabled(false);
    if (QAction* comando = Voce(azione)) {
        pulsante->setEnabled(comando->isEnabled());
        connect(comando, &QAction::changed, pulsante,
                [pulsante, comando] { pulsante->setEnabled(comando->isEnabled()); });
        connect(pulsante, &QToolButton::clicked, comando, &QAction::trigger);
    }
    QAction* posto = barra->addWidget(pulsante);
    posto->setObjectName(nome + "Posto");
    posto->setVisible(visibile);
    controlliBarra_.insert(nome, posto);
    return pulsante;
}

// larghezza is a minimum width in pixels, e.g. 145 for the reference box; the box's placeholder is
// registered by name so it can be shown or hidden as a button is.
QComboBox* TfPrincipale::NuovaCombo(QToolBar* barra, const QString& nome, bool modificabile, int larghezza)
{
    // A bar's box keeps its width whatever it lists (fonts, what the user typed): a long entry
    // shows shortened, whole in the box's tip, and moves nothing along the bar.
    auto* combo = new platform::ElidedComboBox(barra);
    combo->setObjectName(nome);
    combo->setEditable(modificabile);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumWidth(larghezza);
    QAction* posto = barra->addWidget(combo);
    controlliBarra_.insert(nome, posto);
    return combo;
}

QLabel* TfPrincipale::NuovaEtichetta(QToolBar* barra, const QString& nome)
{
    auto* etichetta = new QLabel(barra);
    etichetta->setObjectName(nome);
    QAction* posto = barra->addWidget(etichetta);
    controlliBarra_.insert(nome, posto);
    return etichetta;
}

// The bar's objectName chooses its list of buttons, so the bar must be named before this call; an
// entry with no name stands for a separator.
void TfPrincipale::AggiungiPulsanti(QToolBar* barra)
{
    for (const VocePulsante& p : PulsantiBarra(barra->objectName().toStdString())) {
        if (!p.nome)
            barra->addSeparator();
        else
            NuovoPulsante(barra, p.nome, p.azione, p.icona, p.visibile);
    }
}

// Rows follow the breaks: the menu bar's toolbar and tbPrincipale each end their row, tbNavig and
// tbEdit share the next one, and tbOrdine and tbInfo share the last.
void TfPrincipale::CreaBarre()
{
    auto nuovaBarra = [this](const char* nome) {
        auto* barra = new QToolBar(this);
        barra->setObjectName(nome);
        // The toolbars paint their whole area themselves.
        barra->setAutoFillBackground(true);
        barra->setIconSize(QSize(16, 16));
        return barra;
    };
    tbPrincipale_ = nuovaBarra("tbPrincipale");
    AggiungiPulsanti(tbPrincipale_);
    addToolBar(Qt::TopToolBarArea, tbPrincipale_);
    addToolBarBreak(Qt::TopToolBarArea);

    tbNavig_ = nuovaBarra("tbNavig");
    // The navigation bar can be docked and moved but never floated off as a window of its own.
    tbNavig_->setFloatable(false);
    cbNavRiferimento_ = NuovaCombo(tbNavig_, "cbNavRiferimento", true, 145);
    NuovoPulsante(tbNavig_, "tbutNavVai", "", "go-next");
    NuovoPulsante(tbNavig_, "tbutNavAutoRif", "", "document-properties");
    NuovoPulsante(tbNavig_, "tbutNavSL", "", "user-bookmarks");
    // Each of Lib, Cap and Vers gets a label etiNav… and a spin box seNav…; the spin box's
    // placeholder is registered here directly, as no helper makes spin boxes.
    for (const char* nome : {"Lib", "Cap", "Vers"}) {
        NuovaEtichetta(tbNavig_, QString("etiNav") + nome);
        auto* spin = new platform::SpinButton(tbNavig_);
        spin->setObjectName(QString("seNav") + nome);
        controlliBarra_.insert(spin->objectName(), tbNavig_->addWidget(spin));
    }
    cbNavEspressione_ = NuovaCombo(tbNavig_, "cbNavEspressione", true, 122);
    NuovoPulsante(tbNavig_, "tbutNavRicVai", "", "system-search");
    NuovaCombo(tbNavig_, "cbNavRicercaVers", false, 122)->setEnabled(false);
    NuovoPulsante(tbNavig_, "tbutNavIndietro", "", "go-previous");
    NuovoPulsante(tbNavig_, "tbutNavAvanti", "", "go-next");
    NuovoPulsante(tbNavig_, "tbutPersonNavig", "", "emblem-system");
    addToolBar(Qt::TopToolBarArea, tbNavig_);

    tbEdit_ = nuovaBarra("tbEdit");
    NuovaCombo(tbEdit_, "cbFontTipo", false, 120)->setEnabled(false);
    NuovaCombo(tbEdit_, "cbFontDim", true, 50)->setEnabled(false);
    tbEdit_->addSeparator()->setObjectName("ToolbarSep97Ed");
    AggiungiPulsanti(tbEdit_);
    // tbutColl comes from the edit bar's list, so it exists only after AggiungiPulsanti; its menu
    // is pmCollIper, which CreaMenu must already have built.
    TfPrincipale::Pulsante("tbutColl")->setMenu(Menu(menu::pmCollIper));
    TfPrincipale::Pulsante("tbutColl")->setPopupMode(QToolButton::InstantPopup);
    addToolBar(Qt::TopToolBarArea, tbEdit_);
    addToolBarBreak(Qt::TopToolBarArea);

    tbOrdine_ = nuovaBarra("tbOrdine");
    NuovoPulsante(tbOrdine_, "tbutPrec", "", "go-previous");
    NuovoPulsante(tbOrdine_, "tbutIndice", "", "go-top");
    NuovoPulsante(tbOrdine_, "tbutPros", "", "go-next");
    addToolBar(Qt::TopToolBarArea, tbOrdine_);
    // It shows only while an ordered note is active.
    tbOrdine_->hide();

    tbInfo_ = nuovaBarra("tbInfo");
    NuovaEtichetta(tbInfo_, "etiInfo");
    cbInfo_ = NuovaCombo(tbInfo_, "cbInfo", true, 160);
    NuovoPulsante(tbInfo_, "tbutInfoVai", "", "go-next");
    addToolBar(Qt::TopToolBarArea, tbInfo_);
}

// Four panels with minimum widths 200, 200, 120 and 120 are named Pannello0 to Pannello3 from the
// size of pannelli_ before each is added, so a panel's index in pannelli_ matches its name.
void TfPrincipale::CreaBarraStato()
{
    QStatusBar* barra = statusBar();
    barra->setObjectName("StatusBar");
    for (int larghezza : {200, 200, 120, 120}) {
        // The panels show names from data and hints, never read as markup: one longer than its
        // panel shows shortened at its end, whole in its tip.
        auto* pannello = new platform::ElidedLabel(barra, Qt::ElideRight);
        pannello->setObjectName(QString("Pannello%1").arg(pannelli_.size()));
        pannello->setMinimumWidth(larghezza);
        pannello->setFrameShape(QFrame::StyledPanel);
        barra->addWidget(pannello);
        pannelli_.push_back(pannello);
    }
}

// The order of steps matters: the menus come before the bars because buttons take their commands'
// actions and tbutColl its menu, and the bars come before CollegaComandi, which looks up buttons
// such as tbutPersonPr by name.
void TfPrincipale::CreaComponenti()
{
    area_ = new QMdiArea(this);
    area_->setObjectName("ClientMDI");
    // A window that closes hands the keyboard back to the one the user came from (Words and roots
    // to Search), not to the next one opened.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    PulsantiTitoloPronti(*area_);
    setCentralWidget(area_);
    contesto_->ImpostaArea(area_);
    CreaMenu();
    area_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the empty workspace pops up pmSfondo at the pointer, its point mapped from
    // the area's coordinates to the screen.
    connect(area_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& punto) { Menu(menu::pmSfondo)->popup(area_->mapToGlobal(punto)); });
    CreaBarre();
    CreaBarraStato();
    CollegaComandi();
}

void TfPrincipale::CollegaComandi()
{
    RegistroComandi& comandi = contesto_->Comandi();
    comandi.Collega(comandi::FileExit1, [this] { close(); });
    comandi.Collega(comandi::Esci2, [this] { close(); });
    comandi.Collega(comandi::FileNew1, [this] { NuovoDocumento(*contesto_); });
    comandi.Collega(comandi::FileOpen1, [this] {
        // The open dialog starts in DirSalvare and titles itself with an interface text, its & and
        // "..." removed; a cancelled dialog returns an empty name and nothing is opened.
        const QString file = platform::chooseOpenFile(
            {TestoInterfaccia(120).remove('&').remove(QStringLiteral("...")), DirSalvare, {}, FiltroApri, {}});
        if (!file.isEmpty())
            ApriDocumento(*contesto_, file);
    });
    CollegaComandiAiuto();
    CollegaOpzioni();
    CollegaMenuFile();
    CollegaMisure(*contesto_);
    CollegaRicercare(*contesto_);
    CollegaDisposizioneFinestre(comandi, *area_);
    ElencoFinestre(*Menu(menu::Window1), *area_);
    CollegaComandiCollezioni();
    CollegaMostrare(*contesto_);
    CollegaCreare(*contesto_, ambiente_.dirProgramma);
    CollegaOrdinare(*contesto_);
    CollegaSinottici(*contesto_, ambiente_.dirProgramma + "data");
    CollegaImportazione(*contesto_, ambiente_.dirUtente, this);
    CollegaImportaDocumento(*contesto_);
    comandi.Collega(comandi::HelpDebugLog, [this] { HelpDebugLogClick(); });
    // The customise objects need tbutPersonPr, tbutPersonEd and tbutPersonNavig, which exist only
    // once CreaBarre has run.
    new TSceltaPulsanti(*tbPrincipale_, *Pulsante("tbutPersonPr"));
    new TSceltaPulsanti(*tbEdit_, *Pulsante("tbutPersonEd"));
    new TBarraFormato(*this);
    new TSceltaPulsanti(*tbNavig_, *Pulsante("tbutPersonNavig"));
}
