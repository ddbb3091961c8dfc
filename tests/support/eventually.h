// Waiting for something another thread (a device, a server, a child) does
// in its own time. The limit is far beyond what the slowest machine takes:
// it only turns a hang into a failure, and is never what a test measures.
#pragma once
#include <chrono>
#include <thread>

constexpr std::chrono::seconds kEventuallyLimit{30};

// True once `done()` holds; false if it still does not after `limit`.
template <class Done>
bool eventually(Done done, std::chrono::milliseconds limit = kEventuallyLimit,
                std::chrono::milliseconds poll = std::chrono::milliseconds(1)) {
    const auto give_up = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return done();
        std::this_thread::sleep_for(poll);
    }
    return true;
}
