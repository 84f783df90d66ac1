#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A watchdog on a thread of its own: it calls `scaduto` once the time-out has passed, unless it
// was stopped first. A script spinning on the main thread can still be stopped this way, since no
// timer of the main thread fires while it runs.
class TSorveglianza {
public:
    TSorveglianza(std::chrono::milliseconds timeout, std::function<void()> scaduto);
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
