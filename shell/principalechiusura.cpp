// The main window's first showing, its close, and the settings written when it goes.
#include "shell/principale.h"

#include "app/schemi.h"
#include "app/suggerimento.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/aspetto.h"
#include "shell/finestresfogliare.h"
#include "shell/statofinestra.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>


void TfPrincipale::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (mostrata_ || !avvioRiuscito_)
        return;
    mostrata_ = true;
    FormShow();
}

void TfPrincipale::FormShow()
{
    const int stato = registro_.readInteger("FinestraPrincipale", "Stato", 2);
    if (stato == 0) {
        const QRect attuale = geometry();
        setGeometry(registro_.readInteger("FinestraPrincipale", "Sinistra", attuale.x()),
                    registro_.readInteger("FinestraPrincipale", "Cima", attuale.y()),
                    registro_.readInteger("FinestraPrincipale", "Larghezza", attuale.width()),
                    registro_.readInteger("FinestraPrincipale", "Altezza", attuale.height()));
    } else {
        setWindowState(DaStatoFinestra(stato));
    }
    QCoreApplication::processEvents();
    contesto_->ImpostaOccupato(false);
    RiapriFinestreSfogliare(*this);
    QCoreApplication::processEvents();
    contesto_->Cronologia().Azzera();
    Pulsante("tbutNavIndietro")->setEnabled(false);
    ImpostaSuggerimento(Pulsante("tbutNavIndietro"), TestoInterfaccia(7080));
}

void TfPrincipale::closeEvent(QCloseEvent* event)
{
    if (chiusa_ || !avvioRiuscito_) {
        event->accept();
        return;
    }
    // Every editor asks about its changes first; one kept open keeps the program open.
    for (QMdiSubWindow* sotto : area_->subWindowList())
        if (Editore(TipoDi(sotto)) && !sotto->close()) {
            event->ignore();
            return;
        }
    chiusa_ = true;
    SalvaFinestreSfogliare(*this);
    ScriviImpostazioni();
    event->accept();
}

void TfPrincipale::ScriviImpostazioni()
{
    const struct {
        const char* nome;
        QComboBox* combo;
    } liste[] = {{"Info", cbInfo_}, {"NavRiferimento", cbNavRiferimento_}, {"NavEspressione", cbNavEspressione_}};
    for (int i = 1; i <= 5; ++i)
        for (const auto& lista : liste)
            if (lista.combo->count() >= i)
                registro_.writeString("InputRecente", lista.nome + QString::number(i), lista.combo->itemText(i - 1));

    registro_.writeString("Interfaccia\\Barre", "Stato", QString::fromLatin1(saveState().toBase64()));
    registro_.writeString("Interfaccia", "LinguaDLL", LinguaDLLScelta);

    const int stato = StatoFinestra(windowState());
    registro_.writeInteger("FinestraPrincipale", "Stato", stato);
    if (stato == 0) {
        const QRect bordi = geometry();
        registro_.writeInteger("FinestraPrincipale", "Sinistra", bordi.x());
        registro_.writeInteger("FinestraPrincipale", "Larghezza", bordi.width());
        registro_.writeInteger("FinestraPrincipale", "Cima", bordi.y());
        registro_.writeInteger("FinestraPrincipale", "Altezza", bordi.height());
    }
    registro_.writeBool("Interfaccia", "BarraStato", !statusBar()->isHidden());
    registro_.writeBool("Interfaccia", "tbOrdine", OrdineVisibile);
    registro_.writeString("Interfaccia", "Schema", contesto_->Schemi() ? contesto_->Schemi()->GetSchema() : QString());

    for (QToolBar* barra : {tbPrincipale_, tbEdit_, tbNavig_})
        for (QAction* posto : barra->actions())
            if (QWidget* controllo = barra->widgetForAction(posto); PulsanteRegistrato(barra, controllo))
                registro_.writeBool("Interfaccia\\Pulsanti", controllo->objectName(), posto->isVisible());

    ScriviTraduzioni();
    registro_.writeString("Directory", "CollezionePredefinita", CollezionePredefinita);
    registro_.writeString("Directory", "CollezioneIpertesto", CollezioneIpertesto);
    registro_.writeString("Internet", "ProxyHost", ProxyHost);
    registro_.writeString("Internet", "ProxyPorta", ProxyPorta);
    if (SitoCollegamento != 0)
        registro_.writeInteger("Internet", "SitoCollegamento", SitoCollegamento);
    registro_.writeBool("Interfaccia", "MenuNascosto", MenuNascosto);
    if (const auto* aspetto = findChild<TAspetto*>("Aspetto"))
        registro_.writeBool("Interfaccia", "BStrumSfondo", aspetto->ImmagineBarre());
    registro_.writeString("Directory", "Salvare", DirSalvare);
    if (!registro_.sync())
        platform::showMessage({platform::formatText(TestoInterfaccia(1970), registro_.fileName()), TestoInterfaccia(15),
                               platform::MessageIcon::Warning});
}
