#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A watchdog on a thread of its own: it calls `controllo` every `passo` until that returns true
// (the watch has done its work) or the watchdog is stopped. A script spinning on the main thread
// can still be stopped this way, since no timer of the main thread fires while it runs.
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
