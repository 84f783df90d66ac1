// The components of the main window, built in code with the names the rest of the program uses.
#include "shell/principale.h"

#include "editor/aperture.h"
#include "editor/importa.h"
#include "engine/ui/finimportaquorel.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/barraformato.h"
#include "shell/disposizionefinestre.h"
#include "shell/menucolorato.h"
#include "shell/menupulsanti.h"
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

#include <functional>

namespace {

struct VoceMenu {
    const char* voce;    // name of the menu item; "-" a separator
    const char* azione;  // name of the action it carries; nullptr when the item is its own action
    const char* tasti;   // shortcut, or nullptr
};

void Aggiungi(QMenu* menu, std::initializer_list<VoceMenu> voci,
              const std::function<QAction*(const QString&, const QString&)>& nuova)
{
    for (const VoceMenu& v : voci) {
        if (QString(v.voce).startsWith(u'-')) {
            QAction* separatore = menu->addSeparator();
            separatore->setObjectName(QString(v.voce).mid(1));
            continue;
        }
        QAction* azione = nuova(v.azione ? v.azione : v.voce, v.voce);
        if (v.tasti)
            azione->setShortcut(QKeySequence(v.tasti));
        menu->addAction(azione);
    }
}

}  // namespace

// Commands of windows not built yet stay disabled: the registry enables a command once the frame
// or the active window runs it.
QAction* TfPrincipale::NuovaAzione(const QString& nome, const QString& voce)
{
    return contesto_->Comandi().Dichiara(nome, voce);
}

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

void TfPrincipale::CreaMenu()
{
    auto nuova = [this](const QString& azione, const QString& voce) { return NuovaAzione(azione, voce); };
    auto* barra = new QMenuBar;
    barra->setObjectName("MainMenu20001");
    barra->setNativeMenuBar(false);

    QMenu* file = NuovoSottomenu(nullptr, "File1");
    Aggiungi(file,
             {{"Nuovo1", "FileNew1", "Ctrl+N"},
              {"Apri1", "FileOpen1", "Ctrl+F12"},
              {"Chiudi1", "FileClose1", "Ctrl+F4"},
              {"-N1", nullptr, nullptr},
              {"FileSalva1", "FileSave1", "Ctrl+S"},
              {"SalvaCome1", "FileSaveAs1", "Ctrl+L"},
              {"-N2", nullptr, nullptr},
              {"FileImporta", "FileImport1", nullptr},
              {"FileEsporta", "FileExport1", nullptr},
              {"-N3", nullptr, nullptr}},
             nuova);
    QMenu* importa = NuovoSottomenu(file, "FileImportaQuorel1");
    Aggiungi(importa, {{"FileImportaQuorelTesto", nullptr, nullptr}, {"FileImportaQuorelOSIS", nullptr, nullptr}},
             nuova);
    NuovaAzione("FileExportBible1");
    QMenu* esporta = NuovoSottomenu(file, "FileEsportaQuorel1");
    NuovoSottomenu(esporta, "FileEsportaQuorelTesto");
    NuovoSottomenu(esporta, "FileEsportaQuorelOSIS");
    Aggiungi(file,
             {{"-N4", nullptr, nullptr},
              {"FileImpostaPagina1", "FilePageSetup1", nullptr},
              {"Anteprima1", "FilePreview1", nullptr},
              {"FileStampa1", "FilePrint1", "Shift+Ctrl+F12"},
              {"-N5", nullptr, nullptr},
              {"FileInvia1", "FileSend1", nullptr},
              {"-N6", nullptr, nullptr},
              {"Esci1", "FileExit1", nullptr}},
             nuova);

    QMenu* modifica = NuovoSottomenu(nullptr, "Modifica1");
    Aggiungi(modifica,
             {{"Undo1", "EditUndo1", "Ctrl+Z"},
              {"-Modify2", nullptr, nullptr},
              {"Taglia1", "EditCut1", "Ctrl+X"},
              {"Copia1", "EditCopy1", "Ctrl+C"},
              {"Incolla1", "EditPaste1", "Ctrl+V"},
              {"PasteSpecial", "EditPasteSpecial1", nullptr},
              {"Delete1", "EditDelete1", nullptr},
              {"Seleziona1", "EditSelectAll1", nullptr},
              {"-Modify3", nullptr, nullptr},
              {"Inserisci", "EditInsert1", nullptr},
              {"-Modify4", nullptr, nullptr},
              {"Trova1", "EditFind1", "Ctrl+T"},
              {"FindNext1", "EditFindNext1", "F3"},
              {"Sos1", "EditReplace1", "Ctrl+U"},
              {"RipSostItem", "EditReplaceNext1", "F4"},
              {"-Modify5", nullptr, nullptr},
              {"Salto1", "EditJump1", "Ctrl+I"}},
             nuova);

    QMenu* visualizza = NuovoSottomenu(nullptr, "Visualizza1");
    NuovoSottomenu(visualizza, "Quorel1");
    NuovoSottomenu(visualizza, "VisualNotaItem");
    Aggiungi(visualizza, {{"VisualSegnalibri", "ViewBookmarks1", nullptr}, {"Immagini1", "ViewPicture1", nullptr}},
             nuova);
    NuovoSottomenu(visualizza, "Nota1");
    Aggiungi(visualizza, {{"VisualOpzioni1", "ViewOptions1", nullptr}}, nuova);

    QMenu* formato = NuovoSottomenu(nullptr, "Formato1");
    Aggiungi(
        formato,
        {{"Font1", "FormatFont1", "Ctrl+D"}, {"Para1", "FormatParagraph1", nullptr}, {"-Format2", nullptr, nullptr}},
        nuova);
    QMenu* ipertesto = NuovoSottomenu(formato, "Coll1", "FormatHypertext1");
    Aggiungi(ipertesto,
             {{"FormatoIperVers", "FormatHypertextVerse1", nullptr},
              {"FormatoIperNota", "FormatHypertextNote1", nullptr},
              {"FormatoIperImm", "FormatHypertextFile1", nullptr},
              {"-N10", nullptr, nullptr},
              {"FormatoIperNess", "FormatHypertextNone1", nullptr}},
             nuova);

    QMenu* strumenti = NuovoSottomenu(nullptr, "Strumenti1");
    Aggiungi(strumenti,
             {{"Ricerca1", "ToolsSearch1", "F5"},
              {"Mostra1", "ToolsShow1", "F6"},
              {"CreaChiave1", "ToolsCreate1", "F7"},
              {"OrdChiave1", "ToolsOrder1", "F8"},
              {"StrumentiInfoItem", "ToolsInfo1", nullptr},
              {"StrumentiMisureItem", "ToolsMeasures1", nullptr},
              {"StrumentiSinottici1", "ToolsSynoptics1", nullptr},
              {"-NLumidor", nullptr, nullptr},
              {"Lumidor1", "ToolsReading1", nullptr},
              {"StrumentiNoteItem", "ToolsCollezioni1", nullptr}},
             nuova);
    QMenu* script = NuovoSottomenu(strumenti, "StrumentiScriptItem", "ToolsScript1");
    Aggiungi(script, {{"StrumentiScriptGestioneItem", nullptr, nullptr}, {"-DivisoreScript", nullptr, nullptr}}, nuova);
    Aggiungi(strumenti, {{"StrumentiCollegamento1", "ToolsCollega1", nullptr}}, nuova);
    QMenu* internet = NuovoSottomenu(strumenti, "StrumentiInternetItem");
    Aggiungi(internet,
             {{"StrumentiInternet1", nullptr, nullptr},
              {"StrumentiInternet2", nullptr, nullptr},
              {"StrumentiInternet3", nullptr, nullptr},
              {"StrumentiInternet4", nullptr, nullptr},
              {"StrumentiInternet5", nullptr, nullptr},
              {"StrumentiInternet6", nullptr, nullptr}},
             nuova);
    Aggiungi(strumenti, {{"StrumentiUpdate1", "ToolsUpdate1", nullptr}}, nuova);

    QMenu* finestre = NuovoSottomenu(nullptr, "Window1");
    Aggiungi(finestre,
             {{"Sovra1", "WindowCascade1", nullptr},
              {"AffiancaO1", "WindowTileHorizontal1", nullptr},
              {"AffiancaV1", "WindowTileVertical1", nullptr},
              {"WindowArrangeItem", "WindowArrange1", nullptr},
              {"RiduciTutte1", "WindowMinimizeAll1", nullptr}},
             nuova);

    QMenu* aiuto = NuovoSottomenu(nullptr, "Help1");
    Aggiungi(aiuto,
             {{"Aiuto1", "HelpHelp1", "F1"},
              {"HelpCercaItem", nullptr, nullptr},
              {"-HelpSep0", nullptr, nullptr},
              {"HelpLezioneItem", "HelpLesson1", "Ctrl+F1"},
              {"-HelpSep1", nullptr, nullptr},
              {"HelpSuggItem", "HelpTip1", nullptr},
              {"-HelpSep5", nullptr, nullptr},
              {"HelpDebugLog", nullptr, nullptr},
              {"HelpAboutItem", nullptr, nullptr}},
             nuova);

    for (QMenu* menu : {file, modifica, visualizza, formato, strumenti, finestre, aiuto})
        barra->addMenu(menu);

    // The pop-up menus of the frame: the MDI background, the toolbars, the status bar panels, the
    // drop-downs of the toolbar buttons.
    QMenu* sfondo = NuovoSottomenu(nullptr, "pmSfondo");
    for (const char* azione : {"ToolsSearch1", "ToolsShow1", "ToolsCreate1", "ToolsOrder1"})
        sfondo->addAction(Voce(azione));
    sfondo->addSeparator()->setObjectName("N20");
    sfondo->addAction(NuovaAzione("Esci2"));
    QMenu* barre = NuovoSottomenu(nullptr, "pmToolbar");
    Aggiungi(barre,
             {{"pmTBPrincipale", nullptr, nullptr},
              {"pmTBEdit", nullptr, nullptr},
              {"pmTBOrdine", nullptr, nullptr},
              {"pmTBInfo", nullptr, nullptr}},
             nuova);
    for (const char* nome : {"pmTradStato", "pmNotaStato", "pmTrad1", "pmNota1", "pmNavSL", "pmSegnalibri",
                             "pmCollIper", "pmPersonToolbar"})
        NuovoSottomenu(nullptr, nome);

    // The link items, in the Format menu and under the toolbar's button, in the colour of the
    // link they make; the submenu can open while they can act.
    const struct {
        const char* azione;
        QColor colore;
    } colori[] = {{"FormatHypertextVerse1", QColor(0x00, 0x80, 0x00)},
                  {"FormatHypertextNote1", QColor(0x00, 0x00, 0xFF)},
                  {"FormatHypertextFile1", QColor(0xFF, 0x00, 0x00)}};
    for (const auto& c : colori)
        ImpostaColoreVoce(*Voce(c.azione), c.colore);
    Menu("pmCollIper")->addActions(ipertesto->actions());
    const auto statoColl = [this] { Voce("FormatHypertext1")->setEnabled(Voce("FormatHypertextVerse1")->isEnabled()); };
    connect(Voce("FormatHypertextVerse1"), &QAction::changed, this, statoColl);
    statoColl();

    tbMenu_ = new QToolBar(this);
    tbMenu_->setObjectName("tbMenu");
    tbMenu_->addWidget(barra);
    addToolBar(Qt::TopToolBarArea, tbMenu_);
    addToolBarBreak(Qt::TopToolBarArea);
}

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

QComboBox* TfPrincipale::NuovaCombo(QToolBar* barra, const QString& nome, bool modificabile, int larghezza)
{
    auto* combo = new QComboBox(barra);
    combo->setObjectName(nome);
    combo->setEditable(modificabile);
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
    struct Pulsante {
        const char* nome;
        const char* azione;
        const char* icona;
        bool visibile;
    };
    const Pulsante principali[] = {
        {"tbutNuovo", "FileNew1", "document-new", true},
        {"tbutApri", "FileOpen1", "document-open", true},
        {"tbutChiudi", "FileClose1", "window-close", false},
        {"tbutSalva", "FileSave1", "document-save", true},
        {"tbutImporta", "FileImport1", "insert-object", false},
        {"tbutEsporta", "FileExport1", "document-send", false},
        {"tbutStampa", "FilePrint1", "document-print", true},
        {"tbutImposta", "FilePageSetup1", "document-page-setup", false},
        {"tbutAnteprima", "FilePreview1", "document-print-preview", true},
        {"tbutInvia", "FileSend1", "mail-send", false},
        {nullptr, nullptr, nullptr, true},
        {"tbutAnnulla", "EditUndo1", "edit-undo", false},
        {"tbutTaglia", "EditCut1", "edit-cut", true},
        {"tbutCopia", "EditCopy1", "edit-copy", true},
        {"tbutIncolla", "EditPaste1", "edit-paste", true},
        {"tbutCancella", "EditDelete1", "edit-delete", false},
        {"tbutSeleziona", "EditSelectAll1", "edit-select-all", false},
        {"tbutTrova", "EditFind1", "edit-find", true},
        {"tbutRipTrova", "EditFindNext1", "go-down", false},
        {"tbutSos", "EditReplace1", "edit-find-replace", true},
        {"tbutSalto", "EditJump1", "go-jump", true},
        {nullptr, nullptr, nullptr, true},
        {"tbutQuorel", "", "accessories-dictionary", true},
        {"tbutVisNota", "", "x-office-document", true},
        {"tbutSegnalibri", "ViewBookmarks1", "user-bookmarks", true},
        {"tbutImmagini", "ViewPicture1", "image-x-generic", true},
        {"tbutNota", "", "accessories-text-editor", true},
        {"tbutOpzioni", "ViewOptions1", "preferences-system", true},
        {nullptr, nullptr, nullptr, true},
        {"tbutRicerca", "ToolsSearch1", "system-search", true},
        {"tbutMostra", "ToolsShow1", "emblem-documents", true},
        {"tbutCreaChiave", "ToolsCreate1", "list-add", true},
        {"tbutOrdChiave", "ToolsOrder1", "view-sort-descending", true},
        {"tbutInfo", "ToolsInfo1", "dialog-information", true},
        {"tbutSinottici", "ToolsSynoptics1", "accessories-character-map", true},
        {"tbutMisure", "ToolsMeasures1", "accessories-calculator", true},
        {"tbutLumidor", "ToolsReading1", "media-playback-start", true},
        {"tbutGestColl", "ToolsCollezioni1", "folder-documents", true},
        {"tbutScript", "StrumentiScriptGestioneItem", "text-x-script", true},
        {"tbutCollega", "ToolsCollega1", "network-transmit-receive", true},
        {"tbutInternetUpdate", "ToolsUpdate1", "software-update-available", true},
        {nullptr, nullptr, nullptr, true},
        {"tbutSovra", "WindowCascade1", "window-new", true},
        {"tbutAffiancaO", "WindowTileHorizontal1", "object-flip-vertical", true},
        {"tbutAffiancaV", "WindowTileVertical1", "object-flip-horizontal", true},
        {"tbutDisponi", "WindowArrange1", "preferences-system-windows", true},
        {nullptr, nullptr, nullptr, true},
        {"tbutAiuto", "HelpHelp1", "help-browser", true},
        {"tbutSuggerimento", "HelpTip1", "dialog-information", true},
        {"tbutEsci", "FileExit1", "application-exit", true},
        {"tbutPersonPr", "", "emblem-system", true},
    };
    for (const Pulsante& p : principali) {
        if (!p.nome)
            tbPrincipale_->addSeparator();
        else
            NuovoPulsante(tbPrincipale_, p.nome, p.azione, p.icona, p.visibile);
    }
    addToolBar(Qt::TopToolBarArea, tbPrincipale_);
    addToolBarBreak(Qt::TopToolBarArea);

    tbNavig_ = nuovaBarra("tbNavig");
    tbNavig_->setFloatable(false);
    cbNavRiferimento_ = NuovaCombo(tbNavig_, "cbNavRiferimento", true, 145);
    NuovoPulsante(tbNavig_, "tbutNavVai", "", "go-next");
    NuovoPulsante(tbNavig_, "tbutNavAutoRif", "", "document-properties");
    NuovoPulsante(tbNavig_, "tbutNavSL", "", "user-bookmarks");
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
    const Pulsante formato[] = {
        {"tbutGrassetto", "", "format-text-bold", true},
        {"tbutCorsivo", "", "format-text-italic", true},
        {"tbutSotto", "", "format-text-underline", true},
        {"tbutASinistra", "", "format-justify-left", true},
        {"tbutACentro", "", "format-justify-center", true},
        {"tbutADestra", "", "format-justify-right", true},
        {"tbutElenco", "", "insert-text", true},
        {"tbutRSinistra", "", "format-indent-less", true},
        {"tbutRDestra", "", "format-indent-more", true},
        {"tbutFont", "FormatFont1", "preferences-desktop-font", true},
        {"tbutPara", "FormatParagraph1", "format-justify-fill", true},
        {"tbutColl", "FormatHypertext1", "insert-link", true},
        {"tbutPersonEd", "", "emblem-system", true},
    };
    for (const Pulsante& p : formato)
        NuovoPulsante(tbEdit_, p.nome, p.azione, p.icona, p.visibile);
    TfPrincipale::Pulsante("tbutColl")->setMenu(Menu("pmCollIper"));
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

void TfPrincipale::CreaBarraStato()
{
    QStatusBar* barra = statusBar();
    barra->setObjectName("StatusBar");
    for (int larghezza : {200, 200, 120, 120}) {
        auto* pannello = new QLabel(barra);
        pannello->setObjectName(QString("Pannello%1").arg(pannelli_.size()));
        pannello->setMinimumWidth(larghezza);
        pannello->setFrameShape(QFrame::StyledPanel);
        // The panels show names from data and hints: never read as markup.
        pannello->setTextFormat(Qt::PlainText);
        barra->addWidget(pannello);
        pannelli_.push_back(pannello);
    }
}

void TfPrincipale::CreaComponenti()
{
    area_ = new QMdiArea(this);
    area_->setObjectName("ClientMDI");
    setCentralWidget(area_);
    contesto_->ImpostaArea(area_);
    CreaMenu();
    area_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(area_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& punto) { Menu("pmSfondo")->popup(area_->mapToGlobal(punto)); });
    CreaBarre();
    CreaBarraStato();
    CollegaComandi();
}

void TfPrincipale::CollegaComandi()
{
    RegistroComandi& comandi = contesto_->Comandi();
    comandi.Collega("FileExit1", [this] { close(); });
    comandi.Collega("Esci2", [this] { close(); });
    comandi.Collega("FileNew1", [this] { NuovoDocumento(*contesto_); });
    comandi.Collega("FileOpen1", [this] {
        const QString file = platform::chooseOpenFile(
            {TestoInterfaccia(120).remove('&').remove(QStringLiteral("...")), DirSalvare, {}, FiltroApri, {}});
        if (!file.isEmpty())
            ApriDocumento(*contesto_, file);
    });
    CollegaComandiAiuto();
    CollegaOpzioni();
    CollegaMenuFile();
    comandi.Collega("ToolsMeasures1", [this] {
        for (QMdiSubWindow* sotto : area_->subWindowList()) {
            if (qobject_cast<TfMisure*>(sotto->widget()) != nullptr) {
                area_->setActiveSubWindow(sotto);
                return;
            }
        }
        auto* finestra = new TfMisure(*contesto_);
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        // The frame and the caption around the window's own size.
        contesto_->MostraInArea(*finestra, finestra->minimumSize() + QSize(12, 40));
    });
    comandi.Collega("ToolsSearch1", [this] { ApriRicercare(*contesto_); });
    CollegaDisposizioneFinestre(comandi, *area_);
    ElencoFinestre(*Menu("Window1"), *area_);
    CollegaComandiCollezioni();
    comandi.Collega("ToolsShow1", [this] { ApriMostrare(*contesto_); });
    comandi.Collega("ToolsCreate1", [this] { ApriCreare(*contesto_, ambiente_.dirProgramma); });
    comandi.Collega("ToolsOrder1", [this] { ApriOrdinare(*contesto_); });
    comandi.Collega("ToolsSynoptics1", [this] { ApriSinottici(*contesto_, ambiente_.dirProgramma + "data"); });
    CollegaImportazione(*contesto_, ambiente_.dirUtente, this);
    CollegaImportaDocumento(*contesto_);
    comandi.Collega("HelpDebugLog", [this] { HelpDebugLogClick(); });
    new TSceltaPulsanti(*tbPrincipale_, *Pulsante("tbutPersonPr"));
    new TSceltaPulsanti(*tbEdit_, *Pulsante("tbutPersonEd"));
    new TBarraFormato(*this);
    new TSceltaPulsanti(*tbNavig_, *Pulsante("tbutPersonNavig"));
}
