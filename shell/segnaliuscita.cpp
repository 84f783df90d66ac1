/*
 * Turns SIGTERM and SIGHUP into a call on the event loop through a pipe. The handler writes a
 * byte; a QSocketNotifier on the read end wakes the loop, which drains the pipe and runs uscita.
 */
#include "shell/segnaliuscita.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSegnali[] = {SIGTERM, SIGHUP};
int tubo[2] = {-1, -1};

void Gestore(int segnale)
{
    // write may change errno, which the interrupted code may be about to read.
    const int errnoPrima = errno;
    const char byte = static_cast<char>(segnale);
    // A full pipe already holds a request to end: this one may go.
    [[maybe_unused]] const ssize_t scritti = ::write(tubo[1], &byte, 1);
    errno = errnoPrima;
}

}  // namespace

SegnaliUscita::SegnaliUscita(std::function<void()> uscita) : uscita_(std::move(uscita))
{
    // If the pipe cannot be made, no handler is installed and notifica_ stays null, so the signals
    // keep their default action and the destructor does nothing.
    if (::pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifica_ = new QSocketNotifier(tubo[0], QSocketNotifier::Read, this);
    connect(notifica_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // The read end is non-blocking, so this loop stops once the pipe is empty; several pending
        // signals give a single call of uscita.
        while (::read(tubo[0], &byte, 1) > 0) { }
        if (uscita_)
            uscita_();
    });
    struct sigaction azione { };
    azione.sa_handler = Gestore;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    for (int segnale : kSegnali)
        ::sigaction(segnale, &azione, nullptr);
}

SegnaliUscita::~SegnaliUscita()
{
    if (!notifica_)
        return;
    struct sigaction predefinita { };
    predefinita.sa_handler = SIG_DFL;
    sigemptyset(&predefinita.sa_mask);
    for (int segnale : kSegnali)
        ::sigaction(segnale, &predefinita, nullptr);
    delete notifica_;
    ::close(tubo[0]);
    ::close(tubo[1]);
    tubo[0] = tubo[1] = -1;
}
