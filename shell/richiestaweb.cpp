#include "shell/richiestaweb.h"

#include "app/progresso.h"
#include "platform/http/curlhttpclient.h"
#include "platform/ui/nestedwait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <optional>
#include <thread>

platform::HttpReply GetSenzaBloccare(platform::HttpClient& client, const std::string& url,
                                     const std::function<void()>& ogniTanto, bool conInput)
{
    return RichiestaSenzaBloccare([&] { return client.get(url); }, ogniTanto, conInput);
}

platform::HttpReply RichiestaSenzaBloccare(const std::function<platform::HttpReply()>& richiesta,
                                           const std::function<void()>& ogniTanto, bool conInput)
{
    // Whatever the events let go meanwhile stays whole for the caller, until it is back in its loop.
    const platform::NestedWait annidata;
    platform::HttpReply risposta;
    QEventLoop attesa;
    QTimer timer;
    if (ogniTanto) {
        QObject::connect(&timer, &QTimer::timeout, ogniTanto);
        timer.start(50);
    }
    std::thread lavoro([&] {
        risposta = richiesta();
        QMetaObject::invokeMethod(&attesa, &QEventLoop::quit, Qt::QueuedConnection);
    });
    attesa.exec(conInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    lavoro.join();
    return risposta;
}

platform::HttpReply GetConProgresso(platform::CurlHttpClient& client, const std::string& url, TfProgresso* progresso,
                                    bool& annullata)
{
    // A quick reply shows no window.
    constexpr qint64 ritardoFinestra = 300;
    const platform::NestedWait annidata;
    std::atomic<bool> fermata = false;
    client.setCancelCheck([&fermata] { return fermata.load(); });
    platform::HttpReply risposta;
    std::atomic<bool> fatto = false;
    QEventLoop attesa;
    QTimer timer;
    QElapsedTimer tempo;
    tempo.start();
    bool conInput = false;
    const bool giaMostrato = progresso && progresso->isVisible();
    std::optional<ProgressoInCorso> mostrato;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!conInput && tempo.elapsed() >= ritardoFinestra) {
            conInput = true;
            if (progresso && !giaMostrato) {
                mostrato.emplace(*progresso);
                progresso->SetStato(QUrl(QString::fromStdString(url)).host());
            }
            // The loop starts again letting the user's input through, for Cancel.
            attesa.exit(1);
        }
        if (progresso && (giaMostrato || mostrato) && progresso->Tag == 1)
            fermata = true;
    });
    timer.start(50);
    std::thread lavoro([&] {
        risposta = client.get(url);
        fatto = true;
        QMetaObject::invokeMethod(&attesa, &QEventLoop::quit, Qt::QueuedConnection);
    });
    if (attesa.exec(QEventLoop::ExcludeUserInputEvents) == 1 && !fatto)
        attesa.exec(QEventLoop::AllEvents);
    lavoro.join();
    client.setCancelCheck({});
    annullata = fermata;
    return risposta;
}
