/*
 * Builds the information report for a passage or a word and shows it in the results window. The
 * text comes either from the info toolbar's box, through Vai or Enter, or from an input dialog
 * opened by a Tools command; both paths end in CreaInfoBrano. That method fills a TRichiestaInfo
 * from the application context, the translations and the note collections listed in a menu. It
 * then runs the engine's report under an engine session, with ProgressoFinestra reporting to the
 * progress window.
 */
#include "shell/barrainfo.h"

#include "app/comandi.h"
#include "app/contesto.h"
#include "app/contestoguida.h"
#include "app/fininput.h"
#include "app/menu.h"
#include "app/progresso.h"
#include "app/segnalibrotrascinato.h"
#include "app/testomotore.h"
#include "app/traduzionepredefinita.h"
#include "engine/chiave.h"
#include "engine/infobrano.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/invioinput.h"
#include "shell/navigazione.h"
#include "shell/principale.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <utility>

namespace {

// The report's progress in the program's progress window; without one it runs unseen.
class ProgressoFinestra : public TProgressoInfo {
public:
    explicit ProgressoFinestra(TfProgresso* finestra) : finestra_(finestra) { }

    void Inizia(int massimo) override
    {
        if (!finestra_)
            return;
        finestra_->Inizia();
        finestra_->SetMassimo(massimo);
        finestra_->SetProgresso(0);
    }
    void Stato(const std::string& testo) override
    {
        if (finestra_)
            finestra_->SetStato(DaMotore(testo));
    }
    void Passo() override
    {
        if (finestra_)
            finestra_->SetProgresso(finestra_->Progresso() + 1);
    }
    // Pending events are processed first so that a cancel click in the progress window can arrive;
    // the report counts as cancelled when the window's Tag is 1.
    bool Annullato() override
    {
        QCoreApplication::processEvents();
        return finestra_ && finestra_->Tag == 1;
    }
    void Termina() override
    {
        QCoreApplication::processEvents();
        if (finestra_)
            finestra_->Termina();
    }

private:
    TfProgresso* finestra_;
};

}  // namespace

TBarraInfo::TBarraInfo(TfPrincipale& principale)
    : QObject(&principale), principale_(principale), cbInfo_(principale.findChild<QComboBox*>("cbInfo")),
      tbutInfoVai_(principale.Pulsante("tbutInfoVai"))
{
    // The button stays off until the box holds text; Cambio follows every edit.
    tbutInfoVai_->setEnabled(false);
    // 5690 falls in the help range that ArgomentoGuida maps to "barrainfo".
    ImpostaContestoGuida(*cbInfo_, 5690);
    connect(cbInfo_, &QComboBox::editTextChanged, this, &TBarraInfo::Cambio);
    connect(tbutInfoVai_, &QToolButton::clicked, this, &TBarraInfo::Vai);
    // Enter runs the report whatever the button's state.
    new TInvioInput(*cbInfo_, [this] {
        // Vai disables the button after a success, and Cambio then enables it again whenever the
        // box still holds text.
        Vai();
        Cambio();
    });
    RiceviSegnalibri(*cbInfo_, [this](const QString& brano) { cbInfo_->setEditText(brano); });
    principale.Contesto().Comandi().Collega(comandi::ToolsInfo1, [this] { ChiediTesto(); });
}

void TBarraInfo::Cambio()
{
    tbutInfoVai_->setEnabled(!cbInfo_->currentText().isEmpty());
}

void TBarraInfo::Vai()
{
    if (CreaInfoBrano(cbInfo_->currentText())) {
        TNavigazione::RegistraInput(*cbInfo_);
        // The button stays off until the text changes again.
        tbutInfoVai_->setEnabled(false);
        return;
    }
    platform::showMessage({TestoInterfaccia(9205), TestoInterfaccia(30), platform::MessageIcon::Information});
}

void TBarraInfo::ChiediTesto()
{
    QString testo;
    {
        // The dialog lives in its own block, so it is destroyed before the report runs.
        TfFinInput domanda(&principale_, TestoInterfaccia(9240), TestoInterfaccia(9245), testo,
                           principale_.Contesto().Schemi());
        domanda.ImpostaGuida(principale_.Contesto(), 5695);
        domanda.Esegui();
    }
    // An empty answer runs nothing and shows no warning, unlike Go with an empty box.
    if (!testo.isEmpty())
        CreaInfoBrano(testo);
}

bool TBarraInfo::CreaInfoBrano(const QString& testo)
{
    if (testo.isEmpty()) {
        platform::showMessage({TestoInterfaccia(9200), TestoInterfaccia(15), platform::MessageIcon::Warning});
        return false;
    }
    ContestoApplicazione& contesto = principale_.Contesto();
    // Without an engine it returns false and shows nothing.
    if (!contesto.HaMotore())
        return false;
    TRichiestaInfo richiesta;
    richiesta.testo = AlMotore(testo);
    for (const QString& nome : contesto.Traduzioni())
        richiesta.traduzioni.push_back(AlMotore(nome));
    const int corrente = contesto.TraduzioneCorrente();
    // The current translation is sent only when its index is valid, so -1 sends none.
    if (corrente >= 0 && corrente < contesto.Traduzioni().size())
        richiesta.traduzioneCorrente = AlMotore(contesto.Traduzioni()[corrente]);
    const int predefinita = ScegliTraduzionePredefinita(contesto.Traduzioni());
    if (predefinita >= 0)
        richiesta.traduzionePredefinita = AlMotore(contesto.Traduzioni()[predefinita]);
    richiesta.collezionePredefinita = AlMotore(principale_.CollezionePredefinita);
    // Each action of that menu that has a caption names a collection through its data; actions
    // without a caption are skipped.
    for (const QAction* voce : principale_.Menu(menu::Nota1)->actions()) {
        if (!voce->text().isEmpty())
            richiesta.collezioni.push_back(AlMotore(voce->data().toString()));
    }
    richiesta.testoInterfaccia = [](int numero) { return AlMotore(TestoInterfaccia(numero)); };
    SessioneMotore sessione = contesto.Sessione();
    TTesto& motore = sessione.Testo();
    // These callbacks hold the engine by reference, which stays valid only while sessione lives,
    // that is, until this call ends.
    richiesta.chiaveRadici = [&motore](const ElencoBrani& brani, int formato) {
        return ChiaveRadici(motore, brani, {}, false, formato);
    };
    richiesta.ordinaChiave = [&motore](const std::vector<std::string>& righe, int minimo, int lingua) {
        return OrdinaChiave(righe, minimo, lingua, motore.Formato.FontDimensione());
    };
    ProgressoFinestra progresso(contesto.Progresso());
    TRapportoInfo rapporto = ::CreaInfoBrano(motore, richiesta, progresso);
    // The results are shown even when nothing was found; only the return value tells the
    // difference.
    contesto.Servizi().MostraRisultati(DaMotore(rapporto.titolo), std::move(rapporto.rtf));
    return rapporto.trovato;
}
