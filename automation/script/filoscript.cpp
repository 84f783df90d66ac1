#include "automation/script/filoscript.h"

TFiloScript::TFiloScript() : filo_([this] { Ciclo(); }) {}

TFiloScript::~TFiloScript()
{
    {
        std::lock_guard lock(mutex_);
        fine_ = true;
    }
    alFilo_.notify_one();
    filo_.join();
}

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

bool TFiloScript::Esegui(const std::function<void()>& compito, Istante scadenza, const std::function<Istante()>& scaduto)
{
    std::unique_lock lock(mutex_);
    if (inCorso_)
        return false;
    inCorso_ = true;
    compitoFinito_ = false;
    compito_ = &compito;
    alFilo_.notify_one();
    for (;;) {
        const auto pronto = [this] { return compitoFinito_ || richiesta_; };
        if (scadenza == Istante::max())
            alChiamante_.wait(lock, pronto);
        else
            alChiamante_.wait_until(lock, scadenza, pronto);
        if (richiesta_) {
            const std::function<void()>* richiesta = richiesta_;
            richiesta_ = nullptr;
            lock.unlock();
            (*richiesta)();
            lock.lock();
            richiestaFatta_ = true;
            alFilo_.notify_one();
        } else if (compitoFinito_) {
            break;
        }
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
    alFilo_.wait(lock, [this] { return richiestaFatta_; });
}
