/*
 * A timed wait on fermata_ paces the checks; the destructor sets the flag under the lock, wakes
 * the wait and joins the thread.
 */
#include "automation/jscript/sorveglianza.h"

TSorveglianza::TSorveglianza(std::chrono::milliseconds passo, std::function<bool()> controllo)
{
    filo_ = std::thread([this, passo, controllo = std::move(controllo)] {
        std::unique_lock lock(mutex_);
        while (!fine_.wait_for(lock, passo, [this] { return fermata_; })) {
            // controllo runs with mutex_ held, so a stop waits for the check under way.
            if (controllo())
                return;
        }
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
