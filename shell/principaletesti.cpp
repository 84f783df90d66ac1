// The interface texts of the main window: every caption and hint comes by number from the
// language file.
#include "shell/principale.h"

#include "app/suggerimento.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/testibarra.h"
#include "shell/titoloapplicazione.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

void TfPrincipale::ImpostaTesto(const QString& nome, int numero, int suggerimento)
{
    if (contesto_->Comandi().Azione(nome)) {
        contesto_->Comandi().ImpostaTesti(nome, numero, suggerimento);
        return;
    }
    QAction* azione = Voce(nome);
    if (!azione)
        return;
    azione->setText(TestoInterfaccia(numero));
    if (suggerimento > 0)
        ImpostaSuggerimento(azione, TestoInterfaccia(suggerimento));
}

void TfPrincipale::ImpostaSuggerimentoPulsante(const QString& pulsante, int numero, const QString& voce)
{
    if (QToolButton* p = Pulsante(pulsante))
        ImpostaSuggerimento(p, TestoInterfaccia(numero) + Suggerimento(Voce(voce)));
}

void TfPrincipale::ImpostaTestiInterfaccia()
{
    setWindowTitle(TestoInterfaccia(1));
    ImpostaTitoloApplicazione(windowTitle());
    contesto_->ImpostaFontInterfaccia(font());
    // The Romanian texts were written for the font "Dezedo"; only the title keeps the old rule,
    // the letters of our language files are real Unicode.
    if (LinguaDLL == "qrlintro.txt")
        ImpostaTitoloApplicazione("Quorela");

    struct Riga {
        const char* nome;
        int numero;
    };
    for (const Riga& r : {Riga{"File1", 100}, Riga{"Modifica1", 200}, Riga{"Visualizza1", 300}, Riga{"Formato1", 400},
                          Riga{"Strumenti1", 500}, Riga{"Window1", 600}, Riga{"Help1", 700}})
        ImpostaTesto(r.nome, r.numero, r.numero + 1);

    const Riga comandi[] = {
        {"FileNew1", 110}, {"FileOpen1", 120}, {"FileClose1", 130}, {"FileSave1", 140}, {"FileSaveAs1", 142},
        {"FileImport1", 145}, {"FileExport1", 147}, {"FileImportaQuorel1", 150}, {"FileImportaQuorelTesto", 152},
        {"FileImportaQuorelOSIS", 154}, {"FileExportBible1", 156}, {"FileEsportaQuorelTesto", 158},
        {"FileEsportaQuorelOSIS", 160}, {"FilePageSetup1", 165}, {"FilePreview1", 167}, {"FilePrint1", 170},
        {"FileSend1", 180},
        {"EditUndo1", 210}, {"EditCut1", 220}, {"EditCopy1", 230}, {"EditPaste1", 240}, {"EditPasteSpecial1", 245},
        {"EditDelete1", 250}, {"EditSelectAll1", 260}, {"EditInsert1", 265}, {"EditFind1", 270},
        {"EditFindNext1", 275}, {"EditReplace1", 280}, {"EditReplaceNext1", 285}, {"EditJump1", 290},
        {"Quorel1", 310}, {"VisualNotaItem", 315}, {"ViewBookmarks1", 320}, {"ViewPicture1", 325}, {"Nota1", 330},
        {"ViewOptions1", 340},
        {"FormatFont1", 410}, {"FormatParagraph1", 415}, {"FormatHypertext1", 420}, {"FormatHypertextVerse1", 422},
        {"FormatHypertextNote1", 424}, {"FormatHypertextFile1", 426}, {"FormatHypertextNone1", 428},
        {"ToolsSearch1", 510}, {"ToolsShow1", 520}, {"ToolsCreate1", 530}, {"ToolsOrder1", 540}, {"ToolsInfo1", 545},
        {"ToolsMeasures1", 550}, {"ToolsSynoptics1", 552}, {"ToolsReading1", 555}, {"ToolsCollezioni1", 560},
        {"ToolsScript1", 570}, {"StrumentiScriptGestioneItem", 575}, {"ToolsCollega1", 580}, {"ToolsUpdate1", 755},
        {"WindowCascade1", 610}, {"WindowTileHorizontal1", 620}, {"WindowTileVertical1", 622},
        {"WindowArrange1", 630}, {"WindowMinimizeAll1", 640},
        {"HelpHelp1", 710}, {"HelpCercaItem", 720}, {"HelpLesson1", 730}, {"HelpTip1", 740}, {"HelpDebugLog", 767},
        {"HelpAboutItem", 770},
        {"pmTBPrincipale", 990}, {"pmTBEdit", 992}, {"pmTBOrdine", 996}, {"pmTBInfo", 998},
    };
    for (const Riga& r : comandi)
        ImpostaTesto(r.nome, r.numero, r.numero + 1);
    ImpostaTesto("FileExit1", 191, 191);
    Voce("FileExit1")->setText(TestoInterfaccia(190) + "\tAlt+F4");
    ImpostaTesto("Esci2", 190, 0);
    // Commands without a shortcut of their own show the key that the editor gives them; the Delete
    // key's name is the interface language's ("Canc" on Italian keyboards, "Del" on English ones).
    if (Voce("EditDelete1")->shortcut().isEmpty())
        Voce("EditDelete1")->setText(TestoInterfaccia(250) + "\t" + TestoInterfaccia(254));
    if (Voce("EditSelectAll1")->shortcut().isEmpty())
        Voce("Seleziona1")->setText(TestoInterfaccia(260) + "\tCtrl+5");
    ImpostaTesto("StrumentiInternetItem", 750, 0);
    const Riga internet[] = {{"StrumentiInternet1", 8110}, {"StrumentiInternet2", 8120}, {"StrumentiInternet3", 8125},
                             {"StrumentiInternet4", 8130}, {"StrumentiInternet5", 8140}, {"StrumentiInternet6", 8150}};
    for (const Riga& r : internet)
        ImpostaTesto(r.nome, r.numero, 0);

    tbMenu_->setWindowTitle(SenzaAcceleratori(TestoInterfaccia(985)));
    tbPrincipale_->setWindowTitle(SenzaAcceleratori(Voce("pmTBPrincipale")->text()));
    tbEdit_->setWindowTitle(SenzaAcceleratori(Voce("pmTBEdit")->text()));
    tbNavig_->setWindowTitle(SenzaAcceleratori(TestoInterfaccia(994)));
    tbOrdine_->setWindowTitle(SenzaAcceleratori(Voce("pmTBOrdine")->text()));
    tbInfo_->setWindowTitle(SenzaAcceleratori(Voce("pmTBInfo")->text()));

    struct Gruppo {
        std::initializer_list<const char*> pulsanti;
        int primo;
        std::initializer_list<const char*> voci;
    };
    const Gruppo gruppi[] = {
        {{"tbutNuovo", "tbutApri", "tbutChiudi", "tbutSalva", "tbutImporta", "tbutEsporta", "tbutStampa", "tbutImposta",
          "tbutAnteprima", "tbutInvia"},
         910,
         {"Nuovo1", "Apri1", "Chiudi1", "FileSalva1", "FileImporta", "FileEsporta", "FileStampa1", "FileImpostaPagina1",
          "Anteprima1", "FileInvia1"}},
        {{"tbutAnnulla", "tbutTaglia", "tbutCopia", "tbutIncolla", "tbutCancella", "tbutSeleziona", "tbutTrova",
          "tbutRipTrova", "tbutSos", "tbutSalto"},
         920,
         {"Undo1", "Taglia1", "Copia1", "Incolla1", "Delete1", "Seleziona1", "Trova1", "FindNext1", "Sos1", "Salto1"}},
        {{"tbutQuorel", "tbutVisNota", "tbutSegnalibri", "tbutImmagini", "tbutNota", "tbutOpzioni"},
         940,
         {"Quorel1", "VisualNotaItem", "VisualSegnalibri", "Immagini1", "Nota1", "VisualOpzioni1"}},
        {{"tbutRicerca", "tbutMostra", "tbutCreaChiave", "tbutOrdChiave", "tbutInfo", "tbutSinottici", "tbutMisure"},
         950,
         {"Ricerca1", "Mostra1", "CreaChiave1", "OrdChiave1", "ToolsInfo1", "ToolsSynoptics1", "ToolsMeasures1"}},
        {{"tbutGestColl", "tbutScript", "tbutCollega"}, 957, {"ToolsCollezioni1", "ToolsScript1", "ToolsCollega1"}},
    };
    for (const Gruppo& g : gruppi) {
        auto voce = g.voci.begin();
        int numero = g.primo;
        for (const char* pulsante : g.pulsanti)
            ImpostaSuggerimentoPulsante(pulsante, numero++, *voce++);
    }
    ImpostaSuggerimento(Pulsante("tbutLumidor"),
                        SenzaAcceleratori(TestoInterfaccia(555)) + "|" + Suggerimento(Voce("Lumidor1")));
    ImpostaSuggerimentoPulsante("tbutInternetUpdate", 966, "StrumentiUpdate1");
    ImpostaSuggerimentoPulsante("tbutSovra", 960, "Sovra1");
    ImpostaSuggerimentoPulsante("tbutAffiancaO", 962, "AffiancaO1");
    ImpostaSuggerimentoPulsante("tbutAffiancaV", 961, "AffiancaV1");
    ImpostaSuggerimentoPulsante("tbutDisponi", 963, "WindowArrangeItem");
    ImpostaSuggerimentoPulsante("tbutAiuto", 967, "Aiuto1");
    ImpostaSuggerimentoPulsante("tbutSuggerimento", 968, "HelpSuggItem");
    ImpostaSuggerimentoPulsante("tbutEsci", 969, "Esci1");
    ImpostaSuggerimento(Pulsante("tbutFont"), TestoInterfaccia(946) + TestoInterfaccia(411));
    ImpostaSuggerimento(Pulsante("tbutPara"), TestoInterfaccia(947) + TestoInterfaccia(416));
    ImpostaSuggerimento(Pulsante("tbutColl"), TestoInterfaccia(948) + TestoInterfaccia(421));
    int numero = 970;
    for (const char* pulsante : {"tbutGrassetto", "tbutCorsivo", "tbutSotto", "tbutASinistra", "tbutACentro",
                                 "tbutADestra", "tbutElenco", "tbutRSinistra", "tbutRDestra"})
        ImpostaSuggerimento(Pulsante(pulsante), TestoInterfaccia(numero++));
    numero = 980;
    for (const char* pulsante : {"tbutPrec", "tbutIndice", "tbutPros"})
        ImpostaSuggerimento(Pulsante(pulsante), TestoInterfaccia(numero++));
    for (const char* pulsante : {"tbutPersonPr", "tbutPersonEd", "tbutPersonNavig"})
        ImpostaSuggerimento(Pulsante(pulsante), TestoInterfaccia(984));

    ImpostaSuggerimento(findChild<QComboBox*>("cbFontDim"), SuggerimentoFontDim(TestoInterfaccia(6245)));
    ImpostaSuggerimento(findChild<QComboBox*>("cbFontTipo"), SuggerimentoFontTipo(TestoInterfaccia(6240)));
    findChild<QLabel*>("etiInfo")->setText(TestoInterfaccia(9220) + "  ");
    ImpostaSuggerimento(cbInfo_, TestoInterfaccia(9210));
    Pulsante("tbutInfoVai")->setText(TestoInterfaccia(9230));
    ImpostaSuggerimento(Pulsante("tbutInfoVai"), TestoInterfaccia(9231) + TestoInterfaccia(546));
    ImpostaSuggerimento(cbNavRiferimento_, TestoInterfaccia(7011));
    ImpostaSuggerimento(Pulsante("tbutNavVai"), TestoInterfaccia(7021));
    ImpostaSuggerimento(Pulsante("tbutNavAutoRif"), SuggerimentoAutoRif(TestoInterfaccia(4020)));
    ImpostaSuggerimento(Pulsante("tbutNavSL"), TestoInterfaccia(7025));
    const Riga spin[] = {{"Lib", 7033}, {"Cap", 7035}, {"Vers", 7038}};
    for (const Riga& r : spin) {
        const QString testo = SenzaAcceleratori(TestoInterfaccia(r.numero));
        const QString iniziale = testo.left(1);
        auto* etichetta = findChild<QLabel*>(QString("etiNav") + r.nome);
        etichetta->setText(" " + iniziale + " ");
        ImpostaSuggerimento(etichetta, iniziale);
        ImpostaSuggerimento(findChild<platform::SpinButton*>(QString("seNav") + r.nome), testo);
    }
    ImpostaSuggerimento(cbNavEspressione_, TestoInterfaccia(7063));
    ImpostaSuggerimento(Pulsante("tbutNavRicVai"), TestoInterfaccia(7066));
    ImpostaSuggerimento(findChild<QComboBox*>("cbNavRicercaVers"), TestoInterfaccia(7068));
    ImpostaSuggerimento(Pulsante("tbutNavIndietro"), TestoInterfaccia(7080));
    ImpostaSuggerimento(Pulsante("tbutNavAvanti"), TestoInterfaccia(7085));

    FiltroApri = TestoInterfaccia(1220) + " (*.rtf *.txt);;" + TestoInterfaccia(1200) + " (*)";

    for (QAction* altra : findChildren<QAction*>("HelpAltriItem"))
        ImpostaSuggerimento(altra, TestoInterfaccia(765));

    const bool suggerimenti = !TestoInterfaccia(8830).isEmpty();
    Voce("HelpSuggItem")->setVisible(suggerimenti);
    findChild<QAction*>("HelpSep1")->setVisible(suggerimenti);
    Pulsante("tbutSuggerimento")->setEnabled(suggerimenti && Voce("HelpTip1")->isEnabled());

    // With one translation the list stands hidden behind that translation's own command, which
    // takes its hint from it: the list takes the new texts too.
    QAction* lista = Menu("Quorel1")->menuAction();
    if (Voce("Quorel1") != lista) {
        lista->setText(TestoInterfaccia(310));
        ImpostaSuggerimento(lista, TestoInterfaccia(311));
    }
    RiscriviSuggerimentiTraduzioni();

    // Buttons that found no picture in the desktop's icon theme show their short hint instead.
    for (QToolButton* pulsante : findChildren<QToolButton*>())
        if (pulsante->icon().isNull() && pulsante->objectName().startsWith("tbut") &&
            pulsante->objectName() != "tbutInfoVai")
            pulsante->setText(pulsante->toolTip());
}
