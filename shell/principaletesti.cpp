// The interface texts of the main window: every caption and hint comes by number from the
// language file.
#include "app/menu.h"
#include "shell/principale.h"

#include "app/catalogocomandi.h"
#include "app/comandi.h"
#include "app/suggerimento.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/cronologia.h"
#include "shell/strutturaprincipale.h"
#include "shell/testibarra.h"
#include "shell/titoloapplicazione.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// A caption with a shortcut beside it, written as Qt writes the shortcuts of the other items: in
// the key names of the interface language ("Control+5" in Spanish).
QString ConTasti(const QString& testo, const QKeySequence& tasti)
{
    return testo + '\t' + tasti.toString(QKeySequence::NativeText);
}

}  // namespace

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
    for (const VoceMenu& sottomenu : Sottomenu())
        if (sottomenu.testo > 0)
            ImpostaTesto(sottomenu.azione ? sottomenu.azione : sottomenu.nome, sottomenu.testo, sottomenu.suggerimento);
    ImpostaTestiComandi(contesto_->Comandi());
    Voce(comandi::FileExit1)->setText(ConTasti(TestoInterfaccia(190), QKeySequence(Qt::ALT | Qt::Key_F4)));
    // Commands without a shortcut of their own show the key that the editor gives them.
    if (Voce(comandi::EditDelete1)->shortcut().isEmpty())
        Voce(comandi::EditDelete1)->setText(ConTasti(TestoInterfaccia(250), QKeySequence(Qt::Key_Delete)));
    if (Voce(comandi::EditSelectAll1)->shortcut().isEmpty())
        Voce("Seleziona1")->setText(ConTasti(TestoInterfaccia(260), QKeySequence(Qt::CTRL | Qt::Key_5)));

    tbMenu_->setWindowTitle(SenzaAcceleratori(TestoInterfaccia(985)));
    tbPrincipale_->setWindowTitle(SenzaAcceleratori(Voce(comandi::pmTBPrincipale)->text()));
    tbEdit_->setWindowTitle(SenzaAcceleratori(Voce(comandi::pmTBEdit)->text()));
    tbNavig_->setWindowTitle(SenzaAcceleratori(TestoInterfaccia(994)));
    tbOrdine_->setWindowTitle(SenzaAcceleratori(Voce(comandi::pmTBOrdine)->text()));
    tbInfo_->setWindowTitle(SenzaAcceleratori(Voce(comandi::pmTBInfo)->text()));

    for (const char* barra : {"tbPrincipale", "tbEdit"})
        for (const VocePulsante& p : PulsantiBarra(barra))
            if (p.nome && p.suggerimento > 0)
                ImpostaSuggerimentoPulsante(p.nome, p.suggerimento, p.voce);
    ImpostaSuggerimento(Pulsante("tbutLumidor"),
                        SenzaAcceleratori(TestoInterfaccia(555)) + "|" + Suggerimento(Voce("Lumidor1")));
    // The script button's hint is completed by the script submenu's, not by the manager item's.
    ImpostaSuggerimentoPulsante("tbutScript", 958, "ToolsScript1");
    int numero = 980;
    for (const char* pulsante : {"tbutPrec", "tbutIndice", "tbutPros"})
        ImpostaSuggerimento(Pulsante(pulsante), TestoInterfaccia(numero++));
    ImpostaSuggerimento(Pulsante("tbutPersonNavig"), TestoInterfaccia(984));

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
    // Back and Forward name the entries they go to.
    AggiornaPulsantiCronologia(*this);

    FiltroApri = TestoInterfaccia(1220) + " (*.rtf *.txt);;" + TestoInterfaccia(1200) + " (*)";

    for (QAction* altra : findChildren<QAction*>("HelpAltriItem"))
        ImpostaSuggerimento(altra, TestoInterfaccia(765));

    const bool suggerimenti = !TestoInterfaccia(8830).isEmpty();
    Voce("HelpSuggItem")->setVisible(suggerimenti);
    findChild<QAction*>("HelpSep1")->setVisible(suggerimenti);
    Pulsante("tbutSuggerimento")->setEnabled(suggerimenti && Voce(comandi::HelpTip1)->isEnabled());

    // With one translation the list stands hidden behind that translation's own command, which
    // takes its hint from it: the list takes the new texts too.
    QAction* lista = Menu(menu::Quorel1)->menuAction();
    if (QAction* singola = Voce(menu::Quorel1); singola != lista) {
        lista->setText(TestoInterfaccia(310));
        ImpostaSuggerimento(lista, TestoInterfaccia(311));
        singola->setText(lista->text() + "...");
    }
    RiscriviSuggerimentiTraduzioni();
    // The item for all collections, made once at start when there were several.
    if (auto* tutte = findChild<QAction*>("VisualNotaTutte")) {
        tutte->setText(TestoInterfaccia(318));
        ImpostaSuggerimento(tutte, TestoInterfaccia(319));
    }

    // Buttons that found no picture in the desktop's icon theme show their short hint instead.
    for (QToolButton* pulsante : findChildren<QToolButton*>())
        if (pulsante->icon().isNull() && pulsante->objectName().startsWith("tbut") &&
            pulsante->objectName() != "tbutInfoVai")
            pulsante->setText(pulsante->toolTip());
}
