/*
 * Runs the update check from start to end. ControllaAggiornamento reads the version page through
 * LeggiInMemoria and compares versions. It may show the readme with MostraLeggimi, then asks
 * SceltaFile for a target and hands over to Scarica. Scarica streams the download into a
 * FileReplacement under a progress dialog. Each step that waits on a window or the network is
 * followed by OwnerPerso(), because the owner widget can be destroyed meanwhile.
 */
#include "shell/aggiornamento.h"

#include "app/testomotore.h"
#include "platform/disk/durablewrite.h"
#include "platform/http/curlhttpclient.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/settings.h"
#include "shell/regoleaggiornamento.h"
#include "shell/richiestaweb.h"
#include "shell/versione.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>

namespace {

platform::MessageAnswer Messaggio(const QString& titolo, const QString& testo, platform::MessageIcon icona,
                                  platform::MessageButtons pulsanti = platform::MessageButtons::Ok)
{
    platform::Message m;
    m.caption = titolo;
    m.text = testo;
    m.icon = icona;
    m.buttons = pulsanti;
    // The default answer is Ok for a plain message and Yes for any other button set.
    m.defaultAnswer =
        pulsanti == platform::MessageButtons::Ok ? platform::MessageAnswer::Ok : platform::MessageAnswer::Yes;
    return platform::showMessage(m);
}

QString Errore(const QString& inizio, const QString& errore)
{
    // Lines are joined with \r. An empty error gives a generic line; any other error is quoted,
    // such as Errore: "404." when ErroreDi falls back to the status.
    return errore.isEmpty() ? inizio + "\rErrore sconosciuto." : inizio + "\rErrore: \"" + errore + ".\"";
}

QString ErroreDi(const platform::HttpReply& risposta)
{
    return risposta.reason.empty() ? QString::number(risposta.status) : DaMotore(risposta.reason);
}

// 12345678 -> "12,345,678"
QString ConVirgole(std::size_t numero)
{
    QString cifre = QString::number(numero);
    // For 12345678, a comma goes at index 5 (12345,678), then at 2 (12,345,678). The loop stops
    // above 0, so 123456 gets no leading comma.
    for (qsizetype i = cifre.size() - 3; i > 0; i -= 3)
        cifre.insert(i, ',');
    return cifre;
}

platform::HttpSettings Impostazioni(const QString& proxyHost, int proxyPorta)
{
    platform::HttpSettings impostazioni;
    impostazioni.proxyHost = proxyHost.toStdString();
    impostazioni.proxyPort = proxyPorta;
    return impostazioni;
}

}  // namespace

// haOwner_ records whether an owner was given, so OwnerPerso can tell a destroyed owner from none
// at all.
TAggiornamento::TAggiornamento(QWidget* owner, const QString& sito, const QString& proxyHost, const QString& proxyPorta)
    : owner_(owner), haOwner_(owner != nullptr), sito_(sito), proxyHost_(proxyHost)
{
    // A port that does not parse as an integer keeps the default.
    if (!platform::Settings::parseInteger(proxyPorta, proxyPorta_))
        proxyPorta_ = 21;
    SceltaFile = [this](const QString& proposto) {
        const platform::NestedWait attesa;
        // exec() runs events. If the owner is destroyed meanwhile, the dialog goes with it as its
        // child and the QPointer reads null, which the next checks allow for.
        QPointer<QFileDialog> dialogo =
            new QFileDialog(owner_, {}, proposto, "File zippati (*.zip *.ZIP);;Tutti i file (*)");
        dialogo->setAcceptMode(QFileDialog::AcceptSave);
        dialogo->selectFile(proposto);
        const bool scelto = dialogo->exec() == QDialog::Accepted && dialogo && !dialogo->selectedFiles().isEmpty();
        const QString nome = scelto ? dialogo->selectedFiles().first() : QString();
        // Deleted here rather than left to the owner, so repeated checks leave no dialogs behind;
        // a null pointer deletes nothing.
        delete dialogo.data();
        return nome;
    };
}

// A reply read into memory while the windows keep painting; one that lasts shows the wait window,
// whose Close stops it ("Collegamento annullato", told as any failed request).
platform::HttpReply TAggiornamento::LeggiInMemoria(platform::CurlHttpClient& client, const QString& indirizzo,
                                                   const QString& stato)
{
    const CursoreAttesa attesa;
    bool annullata = false;
    return GetConProgresso(client, indirizzo.toStdString(), Attesa, annullata, stato);
}

bool TAggiornamento::ControllaAggiornamento()
{
    if (sito_.isEmpty()) {
        Messaggio("URL mancante",
                  "Non è possibile trovare informazione sulla versione\rperché non è stato dato un indirizzo URL.",
                  platform::MessageIcon::Warning);
        return false;
    }
    platform::CurlHttpClient client(Impostazioni(proxyHost_, proxyPorta_));
    const platform::HttpReply pagina =
        LeggiInMemoria(client, sito_ + "programma/versinfo.html", "Ricerca di aggiornamento in corso...");
    // The request ran the event loop, and an owner gone meanwhile ends the check without a
    // message.
    if (OwnerPerso())
        return false;
    if (!pagina.succeeded()) {
        Messaggio(
            "Errore di collegamento",
            Errore("Non è stato possibile trovare le informazioni sulla versione dall'Internet.", ErroreDi(pagina)),
            platform::MessageIcon::Warning);
        return false;
    }
    const InfoVersione info = LeggiPaginaVersione(pagina.body);
    if (!VersionePiuNuova(VersioneProgramma, info.versione)) {
        Messaggio("Nessun aggiornamento",
                  "Non c'è un aggiornamento disponibile - la versione che stai usando è quella più recente.",
                  platform::MessageIcon::Information);
        return false;
    }
    const QString versioni =
        QString("La versione attuale è %1.\rLa versione %2 è disponibile.\r").arg(VersioneProgramma, info.versione);
    // The readme is offered only when the page names one whose address is allowed for the site.
    // Declining it, or a failed readme download, still goes on to the download question.
    if (!info.leggimi.isEmpty() && IndirizzoAggiornamentoAmmesso(info.leggimi, sito_) &&
        Messaggio("Aggiornamento disponibile", versioni + "Vuoi aprire il file LeggiMi?",
                  platform::MessageIcon::Question, platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes) {
        const platform::HttpReply leggimi = LeggiInMemoria(client, info.leggimi, "Scaricamento file LeggiMi...");
        // The readme is a text of the site, in its encoding.
        if (OwnerPerso() || (leggimi.succeeded() && !MostraLeggimi(DaMotore(leggimi.body))))
            return false;
    }
    if (Messaggio("Aggiornamento disponibile", versioni + "Scaricare l'aggiornamento?", platform::MessageIcon::Question,
                  platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return false;
    // The download address is checked only after the user agrees, and a refused one is reported
    // with the address itself.
    if (!IndirizzoAggiornamentoAmmesso(info.indirizzo, sito_)) {
        Messaggio(
            "Errore di scaricamento",
            Errore("Errore durante lo scaricamento dell'aggiornamento.", "indirizzo non ammesso: " + info.indirizzo),
            platform::MessageIcon::Warning);
        return false;
    }
    const QString nome = SceltaFile(NomeFileScaricato(info.indirizzo));
    if (nome.isEmpty() || OwnerPerso())
        return false;
    return Scarica(info.indirizzo, nome);
}

bool TAggiornamento::MostraLeggimi(const QString& testo)
{
    // Held in a QPointer because exec() may let the owner, and with it this dialog, be destroyed.
    QPointer<QDialog> finestra = new QDialog(owner_);
    finestra->setObjectName("Leggimi");
    finestra->setWindowTitle("Leggimi");
    auto* casella = new QPlainTextEdit(testo, finestra);
    casella->setReadOnly(true);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, finestra);
    QObject::connect(ok, &QDialogButtonBox::accepted, finestra, &QDialog::accept);
    auto* layout = new QVBoxLayout(finestra);
    layout->addWidget(casella);
    layout->addWidget(ok);
    finestra->resize(640, 480);
    {
        const platform::NestedWait attesa;
        finestra->exec();
    }
    delete finestra.data();
    // False tells the caller that the owner went while the readme was open.
    return !OwnerPerso();
}

bool TAggiornamento::Scarica(const QString& indirizzo, const QString& nome)
{
    const QString inizioErrore = "Errore durante lo scaricamento dell'aggiornamento.";
    platform::CurlHttpClient client(Impostazioni(proxyHost_, proxyPorta_));
    // fermato is read by the cancel check on the request's thread and set from the window side, so
    // it is atomic.
    std::atomic<bool> fermato = false;
    client.setCancelCheck([&fermato] { return fermato.load(); });
    // The bytes come on the request's thread; the window reads them as it waits.
    std::atomic<std::size_t> ricevuti = 0;
    std::atomic<std::size_t> annunciati = 0;
    client.setProgressReport([&](std::size_t n, std::size_t di) {
        ricevuti = n;
        annunciati = di;
    });

    QPointer<QProgressDialog> progresso = new QProgressDialog(owner_);
    progresso->setObjectName("Scaricamento");
    progresso->setWindowTitle("Progresso dello scaricamento");
    progresso->setCancelButtonText("&Annulla");
    progresso->setRange(0, 100);
    // Without auto close and reset, the dialog stays up when the bar reaches 100 before the
    // download has ended.
    progresso->setAutoClose(false);
    progresso->setAutoReset(false);
    progresso->setWindowModality(Qt::WindowModal);
    progresso->setMinimumDuration(0);
    progresso->setLabelText("Scaricamento dell'aggiornamento\n");
    progresso->show();
    // The callback passed to RichiestaSenzaBloccare. It refreshes the label and bar, and sets
    // fermato when the dialog is gone, cancelled, or Annullato answers true.
    const auto mostra = [&] {
        if (!progresso) {
            // Gone with its owner: nobody waits for the download any more.
            fermato = true;
            return;
        }
        const std::size_t n = ricevuti;
        const std::size_t di = annunciati;
        progresso->setLabelText(
            QString("Scaricamento dell'aggiornamento\n%1 di %2 byte ricevuti.").arg(ConVirgole(n), ConVirgole(di)));
        // A length the server did not give, or one the bytes have passed, moves nothing backwards.
        if (di > 0) {
            // 5,000 of 20,000 bytes gives 25; counts past the announced length are capped at 100.
            const int parte =
                static_cast<int>(std::min(100.0, 100.0 * static_cast<double>(n) / static_cast<double>(di)));
            // A modal window lets the events run as its bar moves: it may go meanwhile.
            if (parte > progresso->value())
                progresso->setValue(parte);
        }
        // Checked again after setValue, since the events it ran may have destroyed the dialog.
        if (!progresso || progresso->wasCanceled() || (Annullato && Annullato()))
            fermato = true;
    };

    // Written as it comes into a new file, which takes the chosen name only when the whole update is in.
    std::optional<platform::FileReplacement> file(std::in_place, std::filesystem::path(nome.toStdString()));
    const platform::HttpReply risposta = RichiestaSenzaBloccare(
        [&] {
            return client.getInto(indirizzo.toStdString(),
                                  [&file](std::string_view pezzo) { return file->append(pezzo); });
        },
        mostra, true);
    delete progresso.data();
    // The checks run left to right, so commit is reached only with the owner present, nothing
    // stopped and the reply succeeded.
    const bool salvato = !OwnerPerso() && !fermato && risposta.succeeded() && file->commit();
    // What came of an update not saved goes before anything is said.
    file.reset();
    // A lost owner returns without any message.
    if (salvato || OwnerPerso())
        return salvato;
    // A cancel is reported before a failed reply. A reply that succeeded but could not be
    // committed names the target file.
    if (fermato)
        Messaggio("Scaricamento annullato", "Lo scaricamento dell'aggiornamento è stato annullato.",
                  platform::MessageIcon::Information);
    else if (!risposta.succeeded())
        Messaggio("Errore di scaricamento", Errore(inizioErrore, ErroreDi(risposta)), platform::MessageIcon::Warning);
    else
        Messaggio("Errore di scaricamento", Errore(inizioErrore, nome), platform::MessageIcon::Warning);
    return false;
}
