#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM and SIGHUP (a kill, a closed terminal) end the program through `uscita`, run by the
// event loop: the handler itself only writes the signal's number into a pipe, which is all a
// signal handler may safely do. While the object lives the two signals no longer end the program
// at once; after it, they do again.
class SegnaliUscita : public QObject {
public:
    explicit SegnaliUscita(std::function<void()> uscita);
    ~SegnaliUscita() override;
    SegnaliUscita(const SegnaliUscita&) = delete;
    SegnaliUscita& operator=(const SegnaliUscita&) = delete;

private:
    std::function<void()> uscita_;
    QSocketNotifier* notifica_ = nullptr;
};
