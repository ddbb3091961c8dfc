#include "pc/mouse_driver.h"

#include <algorithm>
#include <cstring>

#include "pc/host_code.h"
#include "pc/machine.h"

namespace pc {

const PointerShape& default_pointer_shape() {
    // An arrow, tip at the top left.
    static const PointerShape shape = {
        {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
         0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F},
        {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
         0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000},
        0, 0};
    return shape;
}

void MouseDriver::mode_changed(bool text, int width, int height) {
    if (text)
        extent_ = {640, 200};
    else
        extent_ = {width == 320 ? 640 : width, height};
    // A mode set resets the driver's view of the screen, as the driver
    // notices it: the ranges cover the new mode and the pointer is kept
    // inside them (a reset, function 00h, is what centres it).
    min_x_ = 0, max_x_ = extent_.width - 1, min_y_ = 0, max_y_ = extent_.height - 1;
    clamp();
}

void MouseDriver::reset_state() {
    counter_ = -1;
    buttons_ = 0;
    unread_ = held_ = held_seen_ = 0;
    min_x_ = 0, max_x_ = extent_.width - 1, min_y_ = 0, max_y_ = extent_.height - 1;
    x_ = extent_.width / 2;
    y_ = extent_.height / 2;
    region_active_ = false;
    text_screen_mask_ = 0x77FF;
    text_cursor_mask_ = 0x7700;
    graphics_shape_ = default_pointer_shape();
    mickeys_per_8_x_ = 8, mickeys_per_8_y_ = 16;
    routine_ = nullptr, routine_address_ = 0, event_mask_ = pending_ = 0;
    reset_counts();
}

void MouseDriver::reset_counts() {
    presses_ = {}, releases_ = {};
    mickeys_x_ = mickeys_y_ = 0;
}

void MouseDriver::clamp() {
    x_ = std::clamp(x_, min_x_, max_x_);
    y_ = std::clamp(y_, min_y_, max_y_);
}

void MouseDriver::check_hide_region() {
    if (region_active_ && counter_ == 0 && x_ >= rx1_ && x_ <= rx2_ && y_ >= ry1_ && y_ <= ry2_) {
        --counter_;  // hidden until the next show
        region_active_ = false;
    }
}

bool MouseDriver::host_move(int x, int y) {
    int ox = x_, oy = y_;
    // The mouse itself moved this far, in mickeys, whether or not the
    // pointer could follow to the edge.
    mickeys_x_ += (x - ox) * mickeys_per_8_x_ / 8;
    mickeys_y_ += (y - oy) * mickeys_per_8_y_ / 8;
    x_ = x;
    y_ = y;
    clamp();
    check_hide_region();
    const bool moved = x_ != ox || y_ != oy;
    if (moved) pending_ |= event_mask_ & 1;
    return moved;
}

bool MouseDriver::host_buttons(int mask, Nanos now) {
    mask &= 7;
    for (int b = 0; b < 3; ++b) {
        const int bit = 1 << b;
        if ((mask & bit) == (buttons_ & bit)) continue;
        ButtonEvents& e = (mask & bit) ? presses_[b] : releases_[b];
        ++e.count;
        e.x = x_, e.y = y_;
        pending_ |= event_mask_ & (1 << (1 + 2 * b + ((mask & bit) ? 0 : 1)));
    }
    const int pressed = mask & ~buttons_, released = buttons_ & ~mask;
    for (int b = 0; b < 3; ++b)
        if (pressed & (1 << b)) pressed_at_[b] = now;
    held_ = (held_ & ~pressed) | (released & unread_);
    held_seen_ &= ~pressed;
    unread_ |= pressed;
    const bool changed = mask != buttons_;
    buttons_ = mask;
    return changed;
}

int MouseDriver::read_buttons(Nanos now) {
    for (int i = 0; i < 3; ++i)
        if ((held_seen_ & (1 << i)) && now - pressed_at_[i] >= kShortestPress) held_ &= ~(1 << i);
    held_seen_ |= held_;
    unread_ = 0;
    return buttons_ | held_;
}

namespace {
MouseDriver::RegisterSink sink = nullptr;
}  // namespace

void MouseDriver::set_register_sink(RegisterSink s) { sink = s; }
MouseDriver::RegisterSink MouseDriver::register_sink() { return sink; }

Registers MouseDriver::take_events() {
    Registers r;
    r.ax = pending_;
    r.bx = std::uint16_t(buttons_);
    r.cx = std::uint16_t(x_), r.dx = std::uint16_t(y_);
    r.si = std::uint16_t(std::int16_t(std::clamp(mickeys_x_, -32768, 32767)));
    r.di = std::uint16_t(std::int16_t(std::clamp(mickeys_y_, -32768, 32767)));
    pending_ = 0;
    return r;
}

void MouseDriver::call(Registers& r, Machine& m) {
    std::uint16_t fn = r.ax;
    if (fn < calls.size()) ++calls[fn];
    switch (fn) {
        case 0x00:
            reset_state();
            r.ax = 0xFFFF;
            r.bx = 2;
            break;
        case 0x01:
            if (counter_ < 0) ++counter_;
            region_active_ = false;
            break;
        case 0x02:
            --counter_;
            break;
        case 0x03:
            r.bx = std::uint16_t(read_buttons(m.now()));
            r.cx = std::uint16_t(x_);
            r.dx = std::uint16_t(y_);
            break;
        case 0x04:
            x_ = std::int16_t(r.cx);
            y_ = std::int16_t(r.dx);
            clamp();
            check_hide_region();
            break;
        case 0x07:
        case 0x08: {
            int a = std::int16_t(r.cx), b = std::int16_t(r.dx);
            if (a > b) std::swap(a, b);
            if (fn == 0x07)
                min_x_ = a, max_x_ = b;
            else
                min_y_ = a, max_y_ = b;
            clamp();
            break;
        }
        case 0x09:
            graphics_shape_.hot_x = std::int16_t(r.bx);
            graphics_shape_.hot_y = std::int16_t(r.cx);
            if (r.far_ptr) {
                const auto* words = static_cast<const std::uint16_t*>(r.far_ptr);
                std::copy(words, words + 16, graphics_shape_.screen_mask.begin());
                std::copy(words + 16, words + 32, graphics_shape_.cursor_mask.begin());
            }
            break;
        case 0x0A:
            if (r.bx == 0) {  // software cursor: AND and XOR masks
                text_screen_mask_ = r.cx;
                text_cursor_mask_ = r.dx;
            }
            break;
        case 0x10: {
            int x1 = std::int16_t(r.cx), y1 = std::int16_t(r.dx);
            int x2 = std::int16_t(r.si), y2 = std::int16_t(r.di);
            rx1_ = std::min(x1, x2), rx2_ = std::max(x1, x2);
            ry1_ = std::min(y1, y2), ry2_ = std::max(y1, y2);
            region_active_ = true;
            check_hide_region();
            break;
        }
        case 0x05:    // press information of one button
        case 0x06: {  // release information
            std::uint16_t b = r.bx;
            r.ax = std::uint16_t(read_buttons(m.now()));
            if (b > 2) {
                r.bx = r.cx = r.dx = 0;
                break;
            }
            ButtonEvents& e = fn == 0x05 ? presses_[b] : releases_[b];
            r.bx = e.count;
            r.cx = std::uint16_t(e.x);
            r.dx = std::uint16_t(e.y);
            e.count = 0;
            break;
        }
        case 0x0B:  // motion since the last call, in mickeys
            r.cx = std::uint16_t(std::int16_t(std::clamp(mickeys_x_, -32768, 32767)));
            r.dx = std::uint16_t(std::int16_t(std::clamp(mickeys_y_, -32768, 32767)));
            mickeys_x_ = mickeys_y_ = 0;
            break;
        case 0x0C:  // the program's routine for the events of CX, at ES:DX
            // 0000:0000 (a null pointer) takes the routine away; any other
            // address that is no routine (the PC's memory, the program's
            // data) is never called: its first event ends the run.
            routine_ = is_routine(m.memory, r.far_ptr) ? reinterpret_cast<EventRoutine>(r.far_ptr)
                                                       : m.vectors.resolve(r.es, r.dx);
            routine_address_ = std::uint32_t(r.es) << 16 | r.dx;
            event_mask_ = routine_ || routine_address_ ? std::uint16_t(r.cx & 0x7F) : 0;
            pending_ = 0;
            break;
        case 0x0F:  // mickeys per 8 pixels
            if (std::int16_t(r.cx) > 0) mickeys_per_8_x_ = std::int16_t(r.cx);
            if (std::int16_t(r.dx) > 0) mickeys_per_8_y_ = std::int16_t(r.dx);
            break;
        case 0x13:  // double-speed threshold: the host's pointer has its own
            break;
        case 0x1A:
            sensitivity_[0] = r.bx, sensitivity_[1] = r.cx, sensitivity_[2] = r.dx;
            break;
        case 0x1B:
            r.bx = std::uint16_t(sensitivity_[0]), r.cx = std::uint16_t(sensitivity_[1]);
            r.dx = std::uint16_t(sensitivity_[2]);
            break;
        case 0x1D:  // display page: one page is all the pointer is drawn on
            break;
        case 0x1E:
            r.bx = 0;
            break;
        case 0x21:  // software reset: as function 00h, the hardware untouched
            reset_state();
            r.ax = 0xFFFF;
            r.bx = 2;
            break;
        case 0x24:  // driver version 8.20, a PS/2 mouse
            r.bx = 0x0820;
            r.cx = 0x0400;
            break;
        default:
            break;  // functions no program of ours needs change nothing
    }
}

}  // namespace pc
