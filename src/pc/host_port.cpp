#include "pc/host_port.h"

#include "pc/machine.h"

namespace pc {

DisplayView::DisplayView(const Machine& m) : DisplayView(m.vga, m.memory, m.mouse, m.now()) {}

DisplayView HostPort::display() const { return DisplayView(*m_); }
Nanos HostPort::now() const { return m_->now(); }
Nanos HostPort::real_now() const { return m_->real_now(); }
double HostPort::speed() const { return m_->config().speed; }
void HostPort::hold_real_clock(std::chrono::nanoseconds d) { m_->hold_real_clock(d); }

void HostInput::key_down(std::uint8_t scan_code, bool extended) {
    m_->keyboard.press(scan_code, extended);
    m_->activity();
}

void HostInput::key_up(std::uint8_t scan_code, bool extended) {
    m_->keyboard.release(scan_code, extended);
    m_->activity();
}

bool HostInput::type(std::uint16_t bios_word) {
    m_->activity();
    return m_->keyboard.push(bios_word);
}

bool HostInput::buffer_full() const { return m_->keyboard.full(); }

bool HostInput::program_waiting() const { return m_->waiting_for_input(); }

std::uint8_t HostInput::shift_state() const { return m_->keyboard.shift_state(); }

void HostInput::set_shift(std::uint8_t bits, bool down) {
    m_->keyboard.set_shift_bits(bits, down);
    m_->activity();
}

bool HostInput::move_mouse(int x, int y) {
    const bool changed = m_->mouse.host_move(x, y);
    if (changed) m_->activity();
    return changed;
}

bool HostInput::set_buttons(int mask) {
    const bool changed = m_->mouse.host_buttons(mask);
    if (changed) m_->activity();
    return changed;
}

int HostInput::buttons() const { return m_->mouse.buttons(); }

MouseDriver::Extent HostInput::mouse_extent() const { return m_->mouse.extent(); }

}  // namespace pc
