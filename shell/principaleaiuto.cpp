#include "app/impostazioni.h"
#include "app/tipofinestra.h"
#include "shell/aggiornamento.h"
#include "shell/collegamento.h"
#include "shell/guida.h"
#include "shell/indirizzoweb.h"
#include "shell/informazioni.h"
#include "shell/principale.h"
#include "shell/suggerimenti.h"

#include <QAction>
#include <QTimer>

namespace {

// The one help viewer, opened on `pagina` in the language of the interface file ("qrlintes.txt"
// gives "es").
void MostraPaginaGuida(TfPrincipale& principale, const QString& cartella, const QString& pagina)
{
    auto* guida = principale.findChild<TfGuida*>();
    if (!guida)
        guida = new TfGuida(cartella, principale.LinguaDLL.mid(6, 2).toLower(), &principale);
    guida->Mostra(pagina);
    guida->show();
    guida->raise();
    guida->activateWindow();
}

}  // namespace

void TfPrincipale::CollegaComandiAiuto()
{
    RegistroComandi& comandi = contesto_->Comandi();
    comandi.Collega("HelpTip1", [this] {
        TfSuggerimento::Apri(registro_, Voce("HelpTip1"), findChild<QAction*>("HelpSep1"), this);
    });
    comandi.Collega("HelpAboutItem", [this] {
        TfInfo info;
        info.exec();
    });
    auto* collegamento = new TCollegamento(*this, ambiente_.indirizzoElenco);
    comandi.Collega("ToolsCollega1", [collegamento] { collegamento->Collega(); });
    comandi.Collega("ToolsUpdate1", [this] {
        TAggiornamento aggiornamento(this, SitoProgramma, ProxyHost, ProxyPorta);
        aggiornamento.ControllaAggiornamento();
    });
    // The web items: pages of the program's site, and the author's address.
    const QString sito = SitoProgramma;
    const struct {
        const char* voce;
        QString indirizzo;
    } web[] = {{"StrumentiInternet1", sito + "novita.html"},     {"StrumentiInternet2", sito + "scarica.html"},
               {"StrumentiInternet3", sito + "lista.html"},      {"StrumentiInternet4", sito + "collegamenti.html"},
               {"StrumentiInternet5", sito + "autore.html"},     {"StrumentiInternet6", "mailto:autore@quorel.org"}};
    for (const auto& w : web)
        comandi.Collega(w.voce, [indirizzo = w.indirizzo] { ApriIndirizzoWeb(indirizzo); });
}

void TfPrincipale::CollegaGuida()
{
    RegistroComandi& comandi = contesto_->Comandi();
    comandi.Collega("HelpHelp1", [this] {
        MostraPaginaGuida(*this, DirProgramma + "help/", TfGuida::PaginaDi(TipoDi(contesto_->FinestraAttiva())));
    });
    comandi.Collega("HelpCercaItem", [this] { MostraPaginaGuida(*this, DirProgramma + "help/", "indice"); });
    comandi.Collega("HelpLesson1", [this] { MostraPaginaGuida(*this, DirProgramma + "help/", "lezioni"); });
}

void TfPrincipale::MostraGuida(int contestoGuida)
{
    (void)contestoGuida;
    MostraPaginaGuida(*this, DirProgramma + "help/", "index");
}

void TfPrincipale::AvviaAiutoEInternet()
{
    if (Leggi(registro_, impostazioni::Suggerimento) >= 1)
        TfSuggerimento::Apri(registro_, Voce("HelpTip1"), findChild<QAction*>("HelpSep1"), this);
    // The desktop gives no reliable "online" state: asked to connect when online, the program tries
    // and takes a failure for "offline", silently. After the window shows, so it never waits.
    if (SitoCollegamento == 2 || SitoCollegamento == 3)
        QTimer::singleShot(0, this, [this] { findChild<TCollegamento*>()->Collega(SitoCollegamento == 2); });
}
