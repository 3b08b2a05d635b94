// A worker thread that is known to be running when it is handed back.
#pragma once

#include <functional>
#include <future>
#include <thread>
#include <utility>

namespace marevo {

/// Starts `body` on a new thread and returns only once that thread has begun to run it. A thread that has been made
/// but not yet scheduled has no stack that the leak checker can find: if the process ends in that moment, as a short
/// test on a busy machine can, the checker's scan at exit reads from nowhere and brings the process down.
inline std::thread runningThread(std::function<void()> body) {
    std::promise<void> started;
    std::future<void> running = started.get_future();
    std::thread thread([&started, body = std::move(body)] {
        started.set_value();
        body();
    });
    running.wait();
    return thread;
}

}  // namespace marevo
