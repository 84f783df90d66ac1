/*
 * Runs an HTTP request on a worker thread while a nested QEventLoop on the calling thread keeps
 * events going, then joins the thread and returns the reply. GetSenzaBloccare and
 * RichiestaSenzaBloccare wait in one loop, which the worker ends with a queued quit.
 * GetConProgresso also installs a cancel check on the client and waits in two phases: first it
 * holds back user input, then, from about 300 ms, it lets input through while the progress window
 * shows.
 */
#include "shell/richiestaweb.h"

#include "app/progresso.h"
#include "platform/http/curlhttpclient.h"
#include "platform/ui/nestedwait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <optional>
#include <thread>

platform::HttpReply GetSenzaBloccare(platform::HttpClient& client, const std::string& url,
                                     const std::function<void()>& ogniTanto, bool conInput)
{
    // The lambda captures client and url by reference; both outlive it because the worker thread
    // is joined before RichiestaSenzaBloccare returns.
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
        // A queued quit runs on the loop's thread. If it is posted before exec starts, it waits in
        // the queue and ends the loop as soon as the loop runs, so a fast reply cannot leave the
        // loop waiting.
        QMetaObject::invokeMethod(&attesa, &QEventLoop::quit, Qt::QueuedConnection);
    });
    attesa.exec(conInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // The reply is read only after the join, so the worker's write to risposta is complete.
    lavoro.join();
    return risposta;
}

namespace {

// Inizia and Termina, as ProgressoInCorso does, on a window that may go while the request waits.
class AttesaMostrata {
public:
    explicit AttesaMostrata(TfProgresso& progresso) : progresso_(&progresso) { progresso.Inizia(); }
    ~AttesaMostrata()
    {
        if (progresso_)
            progresso_->Termina();
    }
    AttesaMostrata(const AttesaMostrata&) = delete;
    AttesaMostrata& operator=(const AttesaMostrata&) = delete;

private:
    // This pointer becomes null when the window is destroyed, so the destructor then skips
    // Termina.
    QPointer<TfProgresso> progresso_;
};

}  // namespace

platform::HttpReply GetConProgresso(platform::CurlHttpClient& client, const std::string& url, TfProgresso* progresso,
                                    bool& annullata, const QString& stato)
{
    // A quick reply shows no window.
    constexpr qint64 ritardoFinestra = 300;
    const platform::NestedWait annidata;
    std::atomic<bool> fermata = false;
    // The worker thread polls this check while the timer sets fermata on this thread, hence the
    // atomic; the check is removed before returning because it refers to a local.
    client.setCancelCheck([&fermata] { return fermata.load(); });
    platform::HttpReply risposta;
    std::atomic<bool> fatto = false;
    QEventLoop attesa;
    QTimer timer;
    QElapsedTimer tempo;
    tempo.start();
    bool conInput = false;
    const QPointer<TfProgresso> finestra(progresso);
    const bool giaMostrato = progresso && progresso->isVisible();
    std::optional<AttesaMostrata> mostrato;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (progresso && !finestra) {
            fermata = true;
            return;
        }
        if (!conInput && tempo.elapsed() >= ritardoFinestra) {
            conInput = true;
            if (finestra && !giaMostrato) {
                mostrato.emplace(*finestra);
                finestra->SetStato(stato.isEmpty() ? QUrl(QString::fromStdString(url)).host() : stato);
            }
            // The loop starts again letting the user's input through, for Cancel.
            attesa.exit(1);
        }
        if (finestra && (giaMostrato || mostrato) && finestra->Tag == 1)
            fermata = true;
    });
    timer.start(50);
    std::thread lavoro([&] {
        risposta = client.get(url);
        // fatto is set before the quit is posted. If the first loop ends by exit(1) while fatto is
        // still false, no quit has been queued yet, so the quit still to come ends the second
        // loop.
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
