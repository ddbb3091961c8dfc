// The input side of the PC as a host feeds it: keys by scan code (make and
// break, as the keyboard sends them) or as ready BIOS words, the shift
// state, the mouse's position and buttons. Each change counts as activity,
// so a waiting program looks again at once.
#pragma once
#include <cstdint>

#include "mouse_driver.h"

namespace pc {

class Machine;

class HostInput {
public:
    explicit HostInput(Machine& m) : m_(&m) {}

    // A key went down or up (`extended`: the grey keys, E0 prefix).
    void key_down(std::uint8_t scan_code, bool extended = false);
    void key_up(std::uint8_t scan_code, bool extended = false);
    // A key pressed and let go at once, for a host that sees no releases.
    void key_stroke(std::uint8_t scan_code, bool extended = false);
    // A key already decoded: its BIOS word (scan code high, character low),
    // sent as a stroke of its key, or only as its going down for a host
    // that reports the key's release itself (`released_later`: key_up).
    // False, and nothing sent, when the BIOS buffer has no room for it.
    bool type(std::uint16_t bios_word, bool released_later = false);
    // The BIOS buffer holds all it can, with the keys still on their way to
    // it: a host with more keys keeps them.
    bool buffer_full() const;

    // The program waits for a key or the mouse (and nothing has come since).
    bool program_waiting() const;

    std::uint8_t shift_state() const;
    // Sets shift states itself (a host whose keys come without modifier
    // keys), after the keys it sent before.
    void set_shift(std::uint8_t bits, bool down);

    // The mouse, in the driver's coordinates (kept in its range). True
    // when anything changed.
    bool move_mouse(int x, int y);
    bool set_buttons(int mask);  // bit 0 left, 1 right, 2 middle
    int buttons() const;
    MouseDriver::Extent mouse_extent() const;

private:
    Machine* m_;
};

}  // namespace pc
