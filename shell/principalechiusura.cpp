// The main window's first showing, its close, and the settings written when it goes.
#include "shell/principale.h"

#include "app/impostazioni.h"
#include "app/progresso.h"
#include "app/schemi.h"
#include "app/suggerimento.h"
#include "app/tipofinestra.h"
#include "editor/editor.h"
#include "noteviews/segnalibri.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/aspetto.h"
#include "shell/finestresfogliare.h"
#include "shell/messaggisenzadomande.h"
#include "shell/statofinestra.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSessionManager>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

MessaggiSenzaDomande messaggiSenzaDomande;

}  // namespace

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
    ChiudiFinestreProprie();
}

void TfPrincipale::ChiudiFinestreProprie()
{
    QList<QPointer<QWidget>> finestre;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra != this)
            finestre.append(finestra);
    for (const QPointer<QWidget>& finestra : finestre)
        if (finestra && finestra->isVisible())
            finestra->close();
}

void TfPrincipale::EsciSenzaDomande()
{
    if (!avvioRiuscito_ || uscitaInCorso_)
        return;
    uscitaInCorso_ = true;
    contesto_->ImpostaSenzaDomande();
    if (!senzaDomande_)
        senzaDomande_ = std::make_unique<platform::ScopedMessageSink>(messaggiSenzaDomande);
    ProseguiUscita();
}

void TfPrincipale::ProseguiUscita()
{
    // The exit stores the windows, the settings and the engine's options: not while code further
    // down waits for a dialog or runs its work, with the engine switched to its own needs. Each wait
    // is ended as by its Cancel, from the innermost out, and the exit goes on from the event loop
    // that it ends.
    if (FermaAttese()) {
        QTimer::singleShot(10, this, &TfPrincipale::ProseguiUscita);
        return;
    }
    if (!chiusa_ && !close()) {
        // A window that still would not close (its file cannot be written) does not keep the
        // program: what exit stores is stored all the same.
        chiusa_ = true;
        SalvaFinestreSfogliare(*this);
        ScriviImpostazioni();
    }
    ChiudiFinestreProprie();
    // Posted after the deletions of the windows just closed, so that they go first; and not a
    // quit, which a window could still refuse.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool TfPrincipale::FermaAttese()
{
    bool attese = platform::NestedWait::Active() || QThread::currentThread()->loopLevel() > 1;
    if (AttendiScript())
        attese = true;
    if (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
        attese = true;
    }
    if (QWidget* modale = QApplication::activeModalWidget()) {
        if (auto* dialogo = qobject_cast<QDialog*>(modale))
            dialogo->reject();
        else if (!modale->close())
            modale->hide();
        attese = true;
    }
    // Its close stops the work as its Close button does.
    if (TfProgresso* progresso = contesto_->Progresso(); progresso && progresso->isVisible()) {
        progresso->close();
        attese = true;
    }
    return attese;
}

void TfPrincipale::SalvaPerSessione(QSessionManager& sessione)
{
    if (chiusa_ || !avvioRiuscito_)
        return;
    if (!sessione.allowsInteraction()) {
        contesto_->ImpostaSenzaDomande();
        if (!senzaDomande_)
            senzaDomande_ = std::make_unique<platform::ScopedMessageSink>(messaggiSenzaDomande);
    }
    const bool chiuse = ChiudiFinestre();
    sessione.release();
    if (!chiuse && !contesto_->SenzaDomande()) {
        sessione.cancel();
        return;
    }
    SalvaFinestreSfogliare(*this);
    ScriviImpostazioni();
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
