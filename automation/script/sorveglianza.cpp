/*
 * A thread waits `timeout`, then calls `scaduto` once, holding `mutex_`, unless the destructor set
 * `fermata_` first; the destructor then joins it.
 */
#include "automation/script/sorveglianza.h"

TSorveglianza::TSorveglianza(std::chrono::milliseconds timeout, std::function<void()> scaduto)
{
    filo_ = std::thread([this, timeout, scaduto = std::move(scaduto)] {
        std::unique_lock lock(mutex_);
        if (!fine_.wait_for(lock, timeout, [this] { return fermata_; }))
            scaduto();
    });
}

TSorveglianza::~TSorveglianza()
{
    {
        std::lock_guard lock(mutex_);
        fermata_ = true;
    }
    fine_.notify_one();
    filo_.join();
}
