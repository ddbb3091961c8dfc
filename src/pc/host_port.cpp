#include "pc/host_port.h"

#include "pc/machine.h"

namespace pc {

DisplayView::DisplayView(const Machine& m) : DisplayView(m.vga, m.memory, m.mouse, m.now()) {}

DisplayView HostPort::display() const { return DisplayView(*m_); }
Nanos HostPort::now() const { return m_->now(); }
Nanos HostPort::real_now() const { return m_->real_now(); }
double HostPort::speed() const { return m_->config().speed; }
void HostPort::hold_real_clock(std::chrono::nanoseconds d) { m_->hold_real_clock(d); }

void HostInput::key_down(std::uint8_t scan_code, bool extended) { m_->key_event(scan_code, extended, true); }

void HostInput::key_up(std::uint8_t scan_code, bool extended) { m_->key_event(scan_code, extended, false); }

void HostInput::key_stroke(std::uint8_t scan_code, bool extended) { m_->key_stroke(scan_code, extended); }

bool HostInput::type(std::uint16_t bios_word, bool released_later) {
    return m_->typed_key(bios_word, !released_later);
}

bool HostInput::buffer_full() const { return m_->key_buffer_full(); }

bool HostInput::program_waiting() const { return m_->waiting_for_input(); }

std::uint8_t HostInput::shift_state() const { return m_->keyboard.shift_state(); }

void HostInput::set_shift(std::uint8_t bits, bool down) { m_->host_shift(bits, down); }

bool HostInput::move_mouse(int x, int y) {
    const bool changed = m_->mouse.host_move(x, y);
    if (changed) m_->activity(), m_->deliver_mouse_events();
    return changed;
}

bool HostInput::set_buttons(int mask) {
    const bool changed = m_->mouse.host_buttons(mask, m_->now());
    if (changed) m_->activity(), m_->deliver_mouse_events();
    return changed;
}

int HostInput::buttons() const { return m_->mouse.buttons(); }

MouseDriver::Extent HostInput::mouse_extent() const { return m_->mouse.extent(); }

}  // namespace pc
