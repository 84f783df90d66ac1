#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own for a script engine, and the way back: the thread that hands it a task runs,
// while it waits, what the task asks of it (calls into the program's objects and dialogs, which
// belong to that thread). So that thread stays free to ask the user something while the script
// is held: whatever the task asks meanwhile waits until the question is answered.
class TFiloScript {
public:
    using Istante = std::chrono::steady_clock::time_point;

    TFiloScript();
    // Ends the thread; no task may be running.
    ~TFiloScript();
    TFiloScript(const TFiloScript&) = delete;
    TFiloScript& operator=(const TFiloScript&) = delete;

    // Runs `compito` on the thread and waits for it, meanwhile running here what it asks. Once
    // `scadenza` has passed, `scaduto` runs here between two requests and gives the next instant to
    // call it at. False, doing nothing, when a task is running already (asked from within it).
    bool Esegui(const std::function<void()>& compito, Istante scadenza = Istante::max(),
                const std::function<Istante()>& scaduto = {});
    // Whether a task is running: asked from the thread that gives the tasks, from within one.
    bool Occupato() const { return inCorso_; }
    // From the task: runs `richiesta` on the thread that gave the task, and waits for it.
    void SulChiamante(const std::function<void()>& richiesta);

private:
    void Ciclo();
    // Waits on `segnale` until `pronto` holds or `scadenza` passes.
    template <class P>
    void Attendi(std::unique_lock<std::mutex>& lock, std::condition_variable& segnale, P pronto, Istante scadenza);

    std::mutex mutex_;
    std::condition_variable alFilo_;
    std::condition_variable alChiamante_;
    // Looked at without the lock while a side waits: those a side sets are set under the lock.
    const std::function<void()>* compito_ = nullptr;
    std::atomic<bool> compitoFinito_ = false;
    bool inCorso_ = false;
    std::atomic<const std::function<void()>*> richiesta_ = nullptr;
    std::atomic<bool> richiestaFatta_ = false;
    bool fine_ = false;
    std::thread filo_;
};
