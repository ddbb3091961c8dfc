// What a host gives the emulated PC: input and presentation at poll points,
// the wait of an idle PC, and the program's outputs. The PC calls it; the
// host never runs on another thread of the PC's. A host sees the PC only
// through the HostPort it is served with.
#pragma once
#include <cstdint>
#include <string_view>

#include "host_port.h"
#include "speaker.h"
#include "pc/types.h"

namespace pc {

class Host {
public:
    virtual ~Host() = default;

    // The PC time at which the host next wants `service` while the program
    // runs (kNever: none).
    virtual Nanos next_service() const { return kNever; }
    // The PC time at which a program that only waits must still serve the
    // host: its own timed input (a script step, a key repeat). Frames are not
    // among them: idle() shows what changed before it sleeps.
    virtual Nanos next_wake() const { return next_service(); }
    // Take input, present a frame, run a script step. May throw ProgramExit.
    virtual void service(HostPort) {}
    // Real time only: the PC has nothing to do before PC time `until`.
    // Block until then, or until input arrives (then return early).
    virtual void idle(HostPort port, Nanos until);

    virtual void on_speaker(const SpeakerChange&) {}
    virtual void on_video_mode(Nanos at, std::uint8_t mode) {}
    // Bytes the program wrote to its standard output or error.
    virtual void on_output(int handle, std::string_view bytes);
    // The program has ended with this exit code.
    virtual void on_exit(Nanos at, int code) {}
};

}  // namespace pc
