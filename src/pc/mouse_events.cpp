// The mouse driver's calls of a routine of the program's own (function 0Ch).
#include "pc/flag_for.h"
#include "pc/machine.h"

namespace pc {

void Machine::deliver_mouse_events() {
    while (mouse_events_deliverable()) {
        const Registers r = mouse.take_events();
        if (MouseDriver::RegisterSink sink = MouseDriver::register_sink()) sink(r);
        interrupts_enabled_ = false;
        {
            FlagFor routine(in_mouse_routine_);
            FlagFor routine_reads(flags_.in_irq0);  // a routine's reads are not the program waiting
            call_mouse_routine();
        }
        return_from_interrupt();  // as the driver's IRET left it
    }
    post_mouse_events();
}

void Machine::post_mouse_events() {
    if (!mouse.pending_events() || !mouse.has_event_routine())
        events_.post(EventSource::kMouse, kNever);
    else if (mouse_events_deliverable())
        events_.post(EventSource::kMouse, Scheduler::kAtOnce);
    else
        events_.park(EventSource::kMouse);
}

}  // namespace pc
