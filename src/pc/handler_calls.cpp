// The calls of interrupt handlers: the routine a vector names, or the
// end of a run whose program would have crashed the PC there.
#include <cstdio>

#include "pc/machine.h"

namespace pc {
namespace {

std::string hex2(std::uint8_t n) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", n);
    return text;
}

// One more handler running for its lifetime (`which`: the one running now);
// the first of those the hardware called (IRQ0, IRQ1, the mouse) has a
// time to return by.
class Nesting {
public:
    Nesting(int& depth, int& which, int handler, Nanos& deadline, Nanos now, bool hardware)
        : depth_(depth), which_(which), was_which_(which), deadline_(deadline), was_(deadline) {
        ++depth_;
        which_ = handler;
        if (hardware && deadline_ == kNever) deadline_ = now + Machine::kMaxHandlerTime;
    }
    ~Nesting() {
        --depth_;
        which_ = was_which_;
        deadline_ = was_;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth_;
    int& which_;
    int was_which_;
    Nanos& deadline_;
    Nanos was_;
};

}  // namespace

void Machine::call_handler(std::uint8_t n, InterruptHandler h) {
    if (!h)
        program_fault("interrupt " + hex2(n) + "h came, and its vector " + far_text(vectors.address(n)) +
                      " is no routine: the run ends here");
    if (handler_depth_ >= kMaxHandlerDepth)
        program_fault("interrupt " + hex2(n) + "h came inside " + std::to_string(kMaxHandlerDepth) +
                      " interrupt handlers running one inside another (a handler that raises its own "
                      "interrupt?): the run ends here");
    Nesting nesting(handler_depth_, running_handler_, n, handler_deadline_, now_, flags_.in_irq0);
    h();
}

void Machine::call_mouse_routine() {
    const MouseDriver::EventRoutine routine = mouse.event_routine();
    if (!routine)
        program_fault("the mouse driver had an event for the routine at " + far_text(mouse.event_routine_address()) +
                      " (function 0Ch), which is no routine: the run ends here");
    if (handler_depth_ >= kMaxHandlerDepth)
        program_fault("the mouse driver's routine was called inside " + std::to_string(kMaxHandlerDepth) +
                      " interrupt handlers running one inside another: the run ends here");
    Nesting nesting(handler_depth_, running_handler_, -1, handler_deadline_, now_, true);
    routine();
}

void Machine::handler_overran() {
    const std::string which =
        running_handler_ < 0 ? "the mouse driver's routine"
                             : "the handler of interrupt " + hex2(std::uint8_t(running_handler_)) + "h";
    program_fault(which + " ran for " + std::to_string(kMaxHandlerTime / kSecond) +
                  " s of the PC's time without returning (nothing else comes while it runs: does it wait for "
                  "that?): the run ends here");
}

}  // namespace pc
