// Hands decoded terminal keys to the PC's keyboard. A plain terminal sends
// no key-up and no modifier keys of their own, so for an ALT+key the ALT
// bit of the shift state is held for a moment around the key (programs
// that ask whether ALT is down see it). With the kitty keyboard protocol
// the terminal reports real key-up events and the modifier keys themselves,
// and these go through as they come.
#pragma once
#include "host/terminal/input_event.h"
#include "pc/host_input.h"
#include "pc/keyboard.h"
#include "pc/types.h"

namespace host::terminal {

class KeyFeeder {
public:
    static constexpr pc::Nanos kAltHold = 150 * pc::kMillisecond;

    // The terminal speaks the kitty protocol: real key-up events from now on.
    void set_key_up_events(bool on) { key_up_events_ = on; }
    bool key_up_events() const { return key_up_events_; }

    void key(pc::HostInput kb, const KeyEvent& e, pc::Nanos now);
    // Lets go of a held ALT once its moment is over.
    void tick(pc::HostInput kb, pc::Nanos now);
    // When tick() next has something to do (pc::kNever: nothing held).
    pc::Nanos deadline() const { return alt_release_at_; }

private:
    void type(pc::HostInput kb, const KeyEvent& e);
    void match_modifiers(pc::HostInput kb, std::uint8_t mods);

    bool key_up_events_ = false;
    pc::Nanos alt_release_at_ = pc::kNever;
};

}  // namespace host::terminal
