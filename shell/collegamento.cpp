/*
 * Connects the program to the online server. Collega sets the HTTP client's proxy, fetches the
 * server's list with a progress display, and on success hands the requests object to the text
 * engine and the notes, marks the main window connected and calls AggiungiVoci. AggiungiVoci
 * parses the list, reports unusable lines, registers online translations not yet installed, and
 * adds the online collections that cannot be opened locally to the collection menu. inCorso_ keeps
 * a second fetch from starting while one runs.
 */
#include "shell/collegamento.h"

#include "app/nomeonline.h"
#include "app/testomotore.h"
#include "engine/nomeonline.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/http/curlhttpclient.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/principale.h"
#include "shell/richiestaweb.h"
#include "shell/richiesteonline.h"
#include "shell/sitoprogramma.h"

#include <QMenu>

namespace {

// Text and caption are interface text numbers; `dettaglio` is appended to the text as given.
void Messaggio(int testo, int titolo, platform::MessageIcon icona, const QString& dettaglio = {})
{
    platform::Message m;
    m.text = TestoInterfaccia(testo) + dettaglio;
    m.caption = TestoInterfaccia(titolo);
    m.icon = icona;
    platform::showMessage(m);
}

}  // namespace

TCollegamento::TCollegamento(TfPrincipale& principale)
    : QObject(&principale), principale_(principale), client_(std::make_unique<platform::CurlHttpClient>()),
      richieste_(std::make_unique<TRichiesteOnline>(*client_, principale.Contesto()))
{
    setObjectName("Collegamento");
}

TCollegamento::~TCollegamento() = default;

bool TCollegamento::Collega(bool muto)
{
    // Being already connected is reported even when `muto` is set.
    if (principale_.Collegato) {
        Messaggio(1967, 30, platform::MessageIcon::Information);
        return false;
    }
    // inCorso_ is cleared only after GetConProgresso returns, so a call made during the fetch
    // returns false at once.
    if (inCorso_)
        return false;
    inCorso_ = true;
    CursoreAttesa attesa;
    platform::HttpSettings impostazioni;
    impostazioni.proxyHost = principale_.ProxyHost.toStdString();
    // A port that does not parse falls back to 80 and is written back: a stored "abc" becomes
    // "80".
    int porta = 80;
    if (!platform::Settings::parseInteger(principale_.ProxyPorta, porta))
        porta = 80;
    principale_.ProxyPorta = QString::number(porta);
    impostazioni.proxyPort = porta;
    client_->setSettings(impostazioni);

    const std::string indirizzo = (IndirizzoSito(principale_.Registro()) + "online/versioni.txt").toStdString();
    bool annullata = false;
    const platform::HttpReply risposta =
        GetConProgresso(*client_, indirizzo, principale_.Contesto().Progresso(), annullata);
    // Cleared before the result is examined, so a failed attempt can be retried.
    inCorso_ = false;
    if (!risposta.succeeded()) {
        // Close too is told, with the client's own phrase for it ("Collegamento annullato").
        if (!muto)
            Messaggio(1962, 1960, platform::MessageIcon::Error,
                      ": " + DaMotore(risposta.reason) + "\r\n" + TestoInterfaccia(1964) + ": " +
                          QString::number(risposta.status));
        return false;
    }

    ContestoApplicazione& contesto = principale_.Contesto();
    // Everything up to and including the last "/": "site/online/versioni.txt" gives
    // "site/online/", the base the notes use for their other pages.
    const std::string base = indirizzo.substr(0, indirizzo.rfind('/') + 1);
    // The engine and the notes get richieste_, not client_ itself; the three interface texts are
    // converted with AlMotore before the engine receives them.
    principale_.MotoreModificabile().ImpostaHttp(richieste_.get());
    principale_.MotoreModificabile().ImpostaServerOnline(
        indirizzo,
        {AlMotore(TestoInterfaccia(1960)), AlMotore(TestoInterfaccia(1962)), AlMotore(TestoInterfaccia(1964))});
    contesto.Nota().SetHttpCli(richieste_.get(), base);
    // Set only once the engine and the notes hold the requests object.
    principale_.Collegato = true;
    AggiungiVoci(risposta.body, muto);
    return true;
}

void TCollegamento::AggiungiVoci(const std::string& testo, bool muto)
{
    ContestoApplicazione& contesto = principale_.Contesto();
    std::vector<std::string> scartate;
    // Lines the reader cannot use are collected in `scartate` instead of stopping the list.
    const std::vector<TVoceOnline> elenco = LeggiElencoOnlineSicuro(testo, 1000, &scartate);
    if (!scartate.empty() && !muto) {
        // Once for the whole list; a server's line may be long, and there may be many.
        constexpr std::size_t righeMostrate = 10;
        constexpr qsizetype larghezza = 80;
        QString righe;
        // With 25 unusable lines, the first 10 are shown, each cut to 80 characters, followed by a
        // line "...".
        for (std::size_t i = 0; i < std::min(scartate.size(), righeMostrate); ++i)
            righe += "\r\n" + DaMotore(scartate[i]).left(larghezza);
        if (scartate.size() > righeMostrate)
            righe += "\r\n...";
        Messaggio(1968, 1960, platform::MessageIcon::Warning, righe);
    }
    std::vector<std::string> installate;
    // The installed names are converted with AlMotore so they compare with the list's names.
    for (const QString& nome : contesto.Traduzioni())
        installate.push_back(AlMotore(nome));
    for (const TVoceOnline& voce : VersioniOnlineDaAggiungere(elenco, installate)) {
        const QString nome = DaMotore(voce.NomeLista());
        // Each new translation goes into both the context's list and the engine, with its book
        // count.
        contesto.AggiungiTraduzioni({nome});
        principale_.MotoreModificabile().AggiungiVersioneOnline(voce.NomeLista(), voce.nLibri);
    }
    // A collection counts as absent when reading the note at the given key reports NonAperta.
    auto assente = [&contesto](const std::string& nome, const std::string& chiave) {
        EsitoNota stato;
        contesto.Nota().LeggiNota(nome, chiave, stato);
        return stato == TNota::NonAperta;
    };
    // Only entries of type 'c' are probed, each at key "mt1:2".
    for (const TVoceOnline& voce : elenco)
        if (voce.Tipo == 'c' && assente(voce.Nome, "mt1:2"))
            principale_.AggiungiCollezioneMenu(DaMotore(voce.NomeLista()));
    // "Studi biblici" is added every time; "Nomi della Quorel" only when its note for "Gesù"
    // cannot be opened.
    principale_.AggiungiCollezioneMenu(NomeOnline("Studi biblici"));
    if (assente("Nomi della Quorel", AlMotore(QString::fromUtf8("Gesù"))))
        principale_.AggiungiCollezioneMenu(NomeOnline("Nomi della Quorel"));
}
