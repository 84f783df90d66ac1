/*
 * Runs a task on a worker thread while the calling thread waits, and lets the task hand work back
 * to the caller's thread. Esegui posts the task through compito_; Ciclo runs it and sets
 * compitoFinito_. SulChiamante, called from the task, posts a request through richiesta_, which
 * the waiting Esegui runs before it goes on. All the flags are guarded by mutex_, and a second
 * Esegui while one runs is refused.
 */
#include "automation/script/filoscript.h"

namespace {

// A script calls the program's objects in quick turns: the other thread's answer mostly comes
// within microseconds, far sooner than a sleeping thread wakes, so each side looks for it a little
// while before it sleeps.
constexpr std::chrono::microseconds kGiro{100};

}  // namespace

TFiloScript::TFiloScript() : filo_([this] { Ciclo(); }) { }

TFiloScript::~TFiloScript()
{
    {
        std::lock_guard lock(mutex_);
        fine_ = true;
    }
    alFilo_.notify_one();
    filo_.join();
}

// The condition is polled unlocked for at most kGiro, or until the deadline, then checked again
// under the lock by the wait itself.
template <class P>
void TFiloScript::Attendi(std::unique_lock<std::mutex>& lock, std::condition_variable& segnale, P pronto,
                          Istante scadenza)
{
    if (!pronto()) {
        lock.unlock();
        const Istante giro = std::min(std::chrono::steady_clock::now() + kGiro, scadenza);
        while (!pronto() && std::chrono::steady_clock::now() < giro)
            std::this_thread::yield();
        lock.lock();
    }
    if (scadenza == Istante::max())
        segnale.wait(lock, pronto);
    else
        segnale.wait_until(lock, scadenza, pronto);
}

// Returns only when fine_ is set and no task is pending, so a task posted before destruction still
// runs.
void TFiloScript::Ciclo()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        alFilo_.wait(lock, [this] { return fine_ || compito_; });
        if (!compito_)
            return;
        const std::function<void()>* compito = compito_;
        compito_ = nullptr;
        lock.unlock();
        (*compito)();
        lock.lock();
        compitoFinito_ = true;
        alChiamante_.notify_one();
    }
}

bool TFiloScript::Esegui(const std::function<void()>& compito, Istante scadenza,
                         const std::function<Istante()>& scaduto)
{
    if (!scaduto)
        scadenza = Istante::max();  // nobody to ask: no time-out to wake for
    std::unique_lock lock(mutex_);
    if (inCorso_)
        return false;
    inCorso_ = true;
    compitoFinito_ = false;
    compito_ = &compito;
    alFilo_.notify_one();
    for (;;) {
        Attendi(
            lock, alChiamante_, [this] { return compitoFinito_ || richiesta_; }, scadenza);
        // A request is served before compitoFinito_ is checked, so one posted just before the task
        // ends still runs.
        if (const std::function<void()>* richiesta = richiesta_.exchange(nullptr)) {
            lock.unlock();
            (*richiesta)();
            lock.lock();
            richiestaFatta_ = true;
            alFilo_.notify_one();
        } else if (compitoFinito_) {
            break;
        }
        // At each deadline scaduto gives the next one, called outside the lock; the task keeps
        // running meanwhile, because Esegui never stops it.
        if (scaduto && std::chrono::steady_clock::now() >= scadenza) {
            lock.unlock();
            scadenza = scaduto();
            lock.lock();
        }
    }
    inCorso_ = false;
    return true;
}

void TFiloScript::SulChiamante(const std::function<void()>& richiesta)
{
    std::unique_lock lock(mutex_);
    richiestaFatta_ = false;
    richiesta_ = &richiesta;
    alChiamante_.notify_one();
    Attendi(
        lock, alFilo_, [this] { return richiestaFatta_.load(); }, Istante::max());
}
