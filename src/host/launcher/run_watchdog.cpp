#include "host/launcher/run_watchdog.h"

#include <chrono>
#include <system_error>

#include "pc/machine.h"

namespace host {

RunWatchdog::RunWatchdog(const pc::Machine& m, pc::Nanos limit, std::function<void()> expire, pc::Nanos look)
    : machine_(m), expire_(std::move(expire)) {
    // Where there are no threads (WebAssembly without them) the limit is
    // kept at poll points alone.
    try {
        thread_ = std::thread([this, limit, look] { watch(limit, look); });
    } catch (const std::system_error&) {
    }
}

RunWatchdog::~RunWatchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void RunWatchdog::watch(pc::Nanos limit, pc::Nanos look) {
    std::unique_lock lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::nanoseconds(limit);
    if (stop_.wait_until(lock, deadline, [this] { return stopping_; })) return;
    // A program that still reaches poll points meets the limit there.
    pc::Nanos seen = machine_.progress();
    while (!stop_.wait_for(lock, std::chrono::nanoseconds(look), [this] { return stopping_; })) {
        pc::Nanos now = machine_.progress();
        if (now == seen) {
            expire_();
            return;
        }
        seen = now;
    }
}

}  // namespace host
