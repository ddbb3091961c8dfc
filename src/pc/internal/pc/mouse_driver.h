// The mouse driver of interrupt 33h: its state and the calls it answers.
#pragma once
#include <array>
#include <cstdint>

#include "pc/types.h"

namespace pc {

class Machine;

struct PointerShape {
    std::array<std::uint16_t, 16> screen_mask{};
    std::array<std::uint16_t, 16> cursor_mask{};
    int hot_x = 0, hot_y = 0;
};

// The driver's own arrow: its graphics pointer from the start and after a
// reset.
const PointerShape& default_pointer_shape();

class MouseDriver {
public:
    explicit MouseDriver(bool installed) : installed_(installed) {}

    bool installed() const { return installed_; }

    // Interrupt 33h. `mode` lets the driver know the coordinate space.
    void call(Registers& r, Machine& m);

    // The pointer as the host should draw it.
    bool pointer_visible() const { return installed_ && counter_ == 0; }
    int x() const { return x_; }
    int y() const { return y_; }
    int buttons() const { return buttons_; }
    const PointerShape& graphics_shape() const { return graphics_shape_; }
    std::uint16_t text_screen_mask() const { return text_screen_mask_; }
    std::uint16_t text_cursor_mask() const { return text_cursor_mask_; }
    int counter() const { return counter_; }

    // The driver's coordinate space in the current mode (exclusive maxima):
    // 640x200 in text modes, the mode's pixels in graphics modes, with x
    // doubled in 320-wide modes.
    struct Extent { int width, height; };
    Extent extent() const { return extent_; }

    // Host input, in driver coordinates; the position is kept in range.
    // Return true when anything changed.
    bool host_move(int x, int y);
    // A press let go before the program read the buttons (a tap, a remote
    // desktop's click: both at once) still reads as down, at the first read
    // and at every read until kShortestPress after the press.
    bool host_buttons(int mask, Nanos now = 0);
    static constexpr Nanos kShortestPress = 50 * kMillisecond;

    // The video BIOS tells the driver of every mode set.
    void mode_changed(bool text, int width, int height);

    // Calls counted for tests: how often each function was raised.
    std::array<std::uint32_t, 0x20> calls{};

    // Function 0Ch: a routine of the program's own, called for the events
    // of its mask (bit 0 a move; bits 1 and 2 the left button pressed and
    // released, 3 and 4 the right's, 5 and 6 the middle's).
    // The routine may be none (ES:DX named no routine): its events still
    // come, and end the run.
    using EventRoutine = void (*)();
    bool has_event_routine() const { return event_mask_ != 0; }
    EventRoutine event_routine() const { return routine_; }
    std::uint32_t event_routine_address() const { return routine_address_; }  // ES:DX, as given
    // The events of the mask since the routine last ran.
    std::uint16_t pending_events() const { return pending_; }
    // The registers the routine is called with (AX the events, BX the
    // buttons, CX and DX the position, SI and DI the motion counters, in
    // mickeys); the events are taken.
    Registers take_events();
    // How a routine of the program's own is given those registers: the
    // interface that gives programs their registers sets it.
    using RegisterSink = void (*)(const Registers&);
    static void set_register_sink(RegisterSink sink);
    static RegisterSink register_sink();

    // Functions that only read what the mouse did (and may consume counts):
    // position and buttons, press and release counts, motion counters.
    static bool reads_state(std::uint16_t fn) { return fn == 0x03 || fn == 0x05 || fn == 0x06 || fn == 0x0B; }

private:
    void reset_state();
    // The buttons as a program reads them at `now` (see host_buttons).
    int read_buttons(Nanos now);
    void reset_counts();
    void clamp();
    void check_hide_region();

    bool installed_;
    int counter_ = -1;  // pointer shown while 0
    int x_ = 0, y_ = 0;
    int buttons_ = 0;
    int unread_ = 0;      // pressed since the program last read the buttons
    int held_ = 0;        // let go before a read, still read as down
    int held_seen_ = 0;   // of those, the ones a read has reported
    std::array<Nanos, 3> pressed_at_{};
    int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 199;
    bool region_active_ = false;
    int rx1_ = 0, ry1_ = 0, rx2_ = 0, ry2_ = 0;
    std::uint16_t text_screen_mask_ = 0x77FF, text_cursor_mask_ = 0x7700;
    PointerShape graphics_shape_ = default_pointer_shape();
    Extent extent_{640, 200};

    // What functions 05h, 06h and 0Bh report, kept from one call to the next.
    struct ButtonEvents {
        std::uint16_t count = 0;
        int x = 0, y = 0;  // where the last one happened
    };
    std::array<ButtonEvents, 3> presses_{}, releases_{};
    int mickeys_x_ = 0, mickeys_y_ = 0;
    int mickeys_per_8_x_ = 8, mickeys_per_8_y_ = 16;  // function 0Fh
    int sensitivity_[3] = {50, 50, 50};               // functions 1Ah and 1Bh
    EventRoutine routine_ = nullptr;                  // function 0Ch
    std::uint32_t routine_address_ = 0;
    std::uint16_t event_mask_ = 0, pending_ = 0;
};

}  // namespace pc
