#include "shell/richiestaweb.h"

#include <QEventLoop>
#include <QTimer>

#include <thread>

platform::HttpReply GetSenzaBloccare(platform::HttpClient& client, const std::string& url,
                                     const std::function<void()>& ogniTanto, bool conInput)
{
    platform::HttpReply risposta;
    QEventLoop attesa;
    QTimer timer;
    if (ogniTanto) {
        QObject::connect(&timer, &QTimer::timeout, ogniTanto);
        timer.start(50);
    }
    std::thread lavoro([&] {
        risposta = client.get(url);
        QMetaObject::invokeMethod(&attesa, &QEventLoop::quit, Qt::QueuedConnection);
    });
    attesa.exec(conInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    lavoro.join();
    return risposta;
}
