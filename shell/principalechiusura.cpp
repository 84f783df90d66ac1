// The main window's first showing, its close, and the settings written when it goes.
#include "shell/principale.h"

#include "app/impostazioni.h"
#include "app/schemi.h"
#include "app/suggerimento.h"
#include "app/tipofinestra.h"
#include "editor/editor.h"
#include "noteviews/segnalibri.h"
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
#include <QPointer>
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
    const int stato = Leggi(registro_, impostazioni::StatoPrincipale);
    if (stato == 0) {
        const QRect attuale = geometry();
        setGeometry(LeggiIntero(registro_, impostazioni::SinistraPrincipale, attuale.x(), Coordinata),
                    LeggiIntero(registro_, impostazioni::CimaPrincipale, attuale.y(), Coordinata),
                    LeggiIntero(registro_, impostazioni::LarghezzaPrincipale, attuale.width(), Misura),
                    LeggiIntero(registro_, impostazioni::AltezzaPrincipale, attuale.height(), Misura));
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
    AvviaAiutoEInternet();
}

void TfPrincipale::closeEvent(QCloseEvent* event)
{
    if (chiusa_ || !avvioRiuscito_) {
        event->accept();
        return;
    }
    // A running script still uses the windows and the engine: it is stopped first, and the window
    // closes once it has unwound.
    if (AttendiScript()) {
        event->ignore();
        return;
    }
    if (!ChiudiFinestre()) {
        event->ignore();
        return;
    }
    chiusa_ = true;
    SalvaFinestreSfogliare(*this);
    ScriviImpostazioni();
    event->accept();
}

bool TfPrincipale::ChiudiFinestre()
{
    // Each window gets the close the user would give it, which stores what it holds. Those that
    // will ask about their changes (a changed editor, changed bookmarks) go first, so that a Cancel
    // there leaves every window open; a window kept open keeps the program open. A question's wait
    // may take any window away meanwhile. Browse windows are stored by the main window and closed
    // with it.
    const auto chiede = [](const QMdiSubWindow* sotto) {
        if (const auto* segnalibri = qobject_cast<const TfSegnalibri*>(sotto->widget()))
            return segnalibri->Modificato();
        const TfEditor* editor = Editore(TipoDi(sotto)) ? TfEditor::DiFinestra(sotto->widget()) : nullptr;
        return editor && editor->Modificato();
    };
    QList<QPointer<QMdiSubWindow>> finestre;
    for (QMdiSubWindow* sotto : area_->subWindowList())
        if (TipoDi(sotto) != TipoFinestra::Sfogliare)
            finestre.append(sotto);
    for (const bool domande : {true, false})
        for (const QPointer<QMdiSubWindow>& sotto : finestre)
            if (sotto && sotto->isVisible() && chiede(sotto) == domande && !sotto->close())
                return false;
    return true;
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
                registro_.writeString(impostazioni::InputRecente, lista.nome + QString::number(i),
                                      lista.combo->itemText(i - 1));

    Scrivi(registro_, impostazioni::StatoBarre, QString::fromLatin1(saveState().toBase64()));
    Scrivi(registro_, impostazioni::LinguaDLL, LinguaDLLScelta);

    const int stato = StatoFinestra(windowState());
    Scrivi(registro_, impostazioni::StatoPrincipale, stato);
    if (stato == 0) {
        const QRect bordi = geometry();
        Scrivi(registro_, impostazioni::SinistraPrincipale, bordi.x());
        Scrivi(registro_, impostazioni::LarghezzaPrincipale, bordi.width());
        Scrivi(registro_, impostazioni::CimaPrincipale, bordi.y());
        Scrivi(registro_, impostazioni::AltezzaPrincipale, bordi.height());
    }
    Scrivi(registro_, impostazioni::BarraStato, !statusBar()->isHidden());
    Scrivi(registro_, impostazioni::BarraOrdine, OrdineVisibile);
    Scrivi(registro_, impostazioni::Schema, contesto_->Schemi() ? contesto_->Schemi()->GetSchema() : QString());

    for (QToolBar* barra : {tbPrincipale_, tbEdit_, tbNavig_})
        for (QAction* posto : barra->actions())
            if (QWidget* controllo = barra->widgetForAction(posto); PulsanteRegistrato(barra, controllo))
                registro_.writeBool(impostazioni::PulsantiVisibili, controllo->objectName(), posto->isVisible());

    ScriviTraduzioni();
    Scrivi(registro_, impostazioni::CollezionePredefinita, CollezionePredefinita);
    Scrivi(registro_, impostazioni::CollezioneIpertesto, CollezioneIpertesto);
    Scrivi(registro_, impostazioni::ProxyHost, ProxyHost);
    Scrivi(registro_, impostazioni::ProxyPorta, ProxyPorta);
    if (SitoCollegamento != 0)
        Scrivi(registro_, impostazioni::SitoCollegamento, SitoCollegamento);
    Scrivi(registro_, impostazioni::MenuNascosto, MenuNascosto);
    if (const auto* aspetto = findChild<TAspetto*>("Aspetto"))
        Scrivi(registro_, impostazioni::ImmagineBarre, aspetto->ImmagineBarre());
    Scrivi(registro_, impostazioni::Salvare, DirSalvare);
    if (!registro_.sync())
        platform::showMessage({platform::formatText(TestoInterfaccia(1970), registro_.fileName()), TestoInterfaccia(15),
                               platform::MessageIcon::Warning});
}
