#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A watchdog on a thread of its own: it calls `controllo` every `passo` until that returns true
// (the watch has done its work) or the watchdog is stopped. A script spinning in its engine looks
// at nothing else, and the thread that waits for it may be busy with a dialog: it is watched from
// here.
class TSorveglianza {
public:
    TSorveglianza(std::chrono::milliseconds passo, std::function<bool()> controllo);
    // Stops the watchdog and waits for its thread.
    ~TSorveglianza();
    TSorveglianza(const TSorveglianza&) = delete;
    TSorveglianza& operator=(const TSorveglianza&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable fine_;
    bool fermata_ = false;
    std::thread filo_;
};
