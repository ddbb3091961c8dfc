// All that a host is given of the PC when it is served: the display to show,
// the input to feed, and the clock.
#pragma once
#include <chrono>
#include <cmath>

#include "display_view.h"
#include "host_input.h"
#include "pc/types.h"

namespace pc {

class Machine;

class HostPort {
public:
    // Implicit: a machine can be served to a host directly.
    HostPort(Machine& m) : m_(&m) {}  // NOLINT(google-explicit-constructor)

    DisplayView display() const;
    HostInput input() const { return HostInput(*m_); }

    // PC time now.
    Nanos now() const;
    // Host time in PC nanoseconds (real time only; see Machine::real_now).
    Nanos real_now() const;
    // How many PC seconds pass in one host second (--speed).
    double speed() const;
    // The host time that PC time `span` takes at `speed` (kNever: for ever,
    // as long a time as there is).
    static std::chrono::nanoseconds host_time(Nanos span, double speed) {
        const double ns = double(span) / speed;
        if (ns >= double(std::chrono::nanoseconds::max().count())) return std::chrono::nanoseconds::max();
        return std::chrono::nanoseconds(std::llround(ns));
    }
    // Real time: the PC's clock stood still for host time `d` (a paused
    // window), so that the program does not see the pause.
    void hold_real_clock(std::chrono::nanoseconds d);

private:
    Machine* m_;
};

}  // namespace pc
