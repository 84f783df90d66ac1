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

#include <atomic>
#include <filesystem>

namespace {

platform::MessageAnswer Messaggio(const QString& titolo, const QString& testo, platform::MessageIcon icona,
                                  platform::MessageButtons pulsanti = platform::MessageButtons::Ok)
{
    platform::Message m;
    m.caption = titolo;
    m.text = testo;
    m.icon = icona;
    m.buttons = pulsanti;
    m.defaultAnswer =
        pulsanti == platform::MessageButtons::Ok ? platform::MessageAnswer::Ok : platform::MessageAnswer::Yes;
    return platform::showMessage(m);
}

QString Errore(const QString& inizio, const QString& errore)
{
    return errore.isEmpty() ? inizio + "\rErrore sconosciuto." : inizio + "\rErrore: \"" + errore + ".\"";
}

QString ErroreDi(const platform::HttpReply& risposta)
{
    return risposta.reason.empty() ? QString::number(risposta.status) : DaMotore(risposta.reason);
}

}  // namespace

TAggiornamento::TAggiornamento(QWidget* owner, const QString& sito, const QString& proxyHost, const QString& proxyPorta)
    : owner_(owner), sito_(sito), proxyHost_(proxyHost)
{
    if (!platform::Settings::parseInteger(proxyPorta, proxyPorta_))
        proxyPorta_ = 21;
    SceltaFile = [this](const QString& proposto) {
        const platform::NestedWait attesa;
        return QFileDialog::getSaveFileName(owner_, {}, proposto, "File zippati (*.zip *.ZIP);;Tutti i file (*)");
    };
}

bool TAggiornamento::ControllaAggiornamento()
{
    platform::HttpSettings impostazioni;
    impostazioni.proxyHost = proxyHost_.toStdString();
    impostazioni.proxyPort = proxyPorta_;
    platform::CurlHttpClient client(impostazioni);
    std::atomic<bool> fermato = false;
    client.setCancelCheck([&fermato] { return fermato.load(); });
    auto scarica = [&](const QString& url, const std::function<bool()>& mentre) {
        return GetSenzaBloccare(
            client, url.toStdString(),
            [&] {
                if (mentre && mentre())
                    fermato = true;
            },
            static_cast<bool>(mentre));
    };

    InfoVersione info;
    {
        CursoreAttesa attesa;
        const platform::HttpReply pagina = scarica(sito_ + "programma/versinfo.html", {});
        if (!pagina.succeeded()) {
            Messaggio(
                "Errore di collegamento",
                Errore("Non è stato possibile trovare le informazioni sulla versione dall'Internet.", ErroreDi(pagina)),
                platform::MessageIcon::Warning);
            return false;
        }
        info = LeggiPaginaVersione(QString::fromUtf8(pagina.body));
    }
    if (!VersionePiuNuova(VersioneProgramma, info.versione)) {
        Messaggio("Nessun aggiornamento",
                  "Non c'è un aggiornamento disponibile - la versione che stai usando è quella più recente.",
                  platform::MessageIcon::Information);
        return false;
    }
    const QString versioni =
        QString("La versione attuale è %1.\rLa versione %2 è disponibile.\r").arg(VersioneProgramma, info.versione);
    if (!info.leggimi.isEmpty() && IndirizzoAggiornamentoAmmesso(info.leggimi, sito_) &&
        Messaggio("Aggiornamento disponibile", versioni + "Vuoi aprire il file LeggiMi?",
                  platform::MessageIcon::Question, platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes) {
        CursoreAttesa attesa;
        const platform::HttpReply leggimi = scarica(info.leggimi, {});
        if (leggimi.succeeded()) {
            QDialog finestra(owner_);
            finestra.setObjectName("Leggimi");
            finestra.setWindowTitle("Leggimi");
            auto* testo = new QPlainTextEdit(QString::fromUtf8(leggimi.body), &finestra);
            testo->setReadOnly(true);
            auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, &finestra);
            QObject::connect(ok, &QDialogButtonBox::accepted, &finestra, &QDialog::accept);
            auto* layout = new QVBoxLayout(&finestra);
            layout->addWidget(testo);
            layout->addWidget(ok);
            finestra.resize(640, 480);
            const platform::NestedWait attesa;
            finestra.exec();
        }
    }
    if (Messaggio("Aggiornamento disponibile", versioni + "Scaricare l'aggiornamento?", platform::MessageIcon::Question,
                  platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return false;
    const QString inizioErrore = "Errore durante lo scaricamento dell'aggiornamento.";
    if (!IndirizzoAggiornamentoAmmesso(info.indirizzo, sito_)) {
        Messaggio("Errore di scaricamento", Errore(inizioErrore, "indirizzo non ammesso: " + info.indirizzo),
                  platform::MessageIcon::Warning);
        return false;
    }
    QString nome = SceltaFile(NomeFileScaricato(info.indirizzo));
    if (nome.isEmpty())
        return false;

    QProgressDialog progresso("Scaricamento dell'aggiornamento", "Annulla", 0, 0, owner_);
    progresso.setObjectName("Scaricamento");
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(0);
    progresso.show();
    // The bytes come on the request's thread; the window reads them as it waits.
    std::atomic<std::size_t> ricevuti = 0;
    client.setProgressReport([&ricevuti](std::size_t n) { ricevuti = n; });
    const platform::HttpReply file = scarica(info.indirizzo, [&] {
        progresso.setLabelText(QString("Scaricamento dell'aggiornamento: %1 byte").arg(ricevuti.load()));
        return progresso.wasCanceled() || (Annullato && Annullato());
    });
    client.setProgressReport({});
    progresso.close();
    if (fermato) {
        Messaggio("Scaricamento annullato", "Lo scaricamento dell'aggiornamento è stato annullato.",
                  platform::MessageIcon::Information);
        return false;
    }
    // The download is kept in memory until it is whole: an existing file is replaced only by a
    // complete one.
    if (!file.succeeded() || !platform::writeFileDurably(std::filesystem::path(nome.toStdString()), file.body)) {
        Messaggio("Errore di scaricamento", Errore(inizioErrore, file.succeeded() ? nome : ErroreDi(file)),
                  platform::MessageIcon::Warning);
        return false;
    }
    return true;
}
