#include "shell/richiesteonline.h"

#include "app/contesto.h"
#include "platform/http/curlhttpclient.h"
#include "shell/richiestaweb.h"

#include <QTimer>

namespace {

// The reason phrases the client gives for its own failures, which come with its failure status.
platform::HttpReply Fallita(const char* motivo)
{
    return {false, platform::HttpReply::clientFailure, motivo, {}};
}

}  // namespace

TRichiesteOnline::TRichiesteOnline(platform::CurlHttpClient& client, ContestoApplicazione& contesto)
    : client_(client), contesto_(contesto)
{
}

platform::HttpReply TRichiesteOnline::get(const std::string& url)
{
    if (contesto_.RichiestaAnnullata())
        return Fallita("Collegamento annullato");
    // While a request waits, the events of the windows run: one of them may ask again.
    if (inCorso_)
        return Fallita("Componente HTTP \xE8 occupato");
    inCorso_ = true;
    bool annullata = false;
    const platform::HttpReply risposta = GetConProgresso(client_, url, contesto_.Progresso(), annullata);
    inCorso_ = false;
    if (annullata) {
        contesto_.ImpostaRichiestaAnnullata(true);
        QTimer::singleShot(0, &contesto_, [contesto = &contesto_] { contesto->ImpostaRichiestaAnnullata(false); });
    }
    return risposta;
}
