// The time limit of a run kept even when the program never reaches a poll
// point (a loop over plain memory): virtual time then stands still, so the
// limit at poll points would never come. A thread watches the PC's clock.
#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "pc/types.h"

namespace pc {
class Machine;
}

namespace host {

class RunWatchdog {
public:
    // Once `limit` of host time has passed and the PC's clock has not moved
    // for a whole look (`look`), calls `expire` on the watchdog's thread;
    // `expire` ends the process.
    RunWatchdog(const pc::Machine& m, pc::Nanos limit, std::function<void()> expire,
                pc::Nanos look = 250 * pc::kMillisecond);
    ~RunWatchdog();  // the run has ended: stops watching
    RunWatchdog(const RunWatchdog&) = delete;
    RunWatchdog& operator=(const RunWatchdog&) = delete;

private:
    void watch(pc::Nanos limit, pc::Nanos look);

    const pc::Machine& machine_;
    std::function<void()> expire_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace host
