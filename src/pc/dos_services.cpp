// Interrupt 21h: the DOS functions a program of this library calls.
#include <cstring>
#include <ctime>
#include <string>

#include "pc/machine.h"

namespace pc {
namespace {

void write_out(Machine& m, int handle, const char* bytes, std::size_t n) {
    if (handle == 1 || handle == 2) {
        Registers tty;
        tty.bx = 0x0007;  // page 0; in graphics modes, colour 7
        for (std::size_t i = 0; i < n; ++i) {
            tty.ax = 0x0E00 | std::uint8_t(bytes[i]);
            video_bios(m, tty);
        }
    }
    // The host's own text files end lines with LF alone.
    std::string host;
    host.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!(bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')) host += bytes[i];
    m.output(handle, host);
}

// The date of the PC's clock: the start date plus the days since.
std::tm today(const Machine& m) {
    std::tm t{};
    t.tm_year = m.start_year() - 1900;
    t.tm_mon = m.start_month() - 1;
    t.tm_mday = m.start_day() + m.days_passed;
    t.tm_hour = 12;
    timegm(&t);  // normalises the day count into a date
    return t;
}

}  // namespace

void dos_services(Machine& m, Registers& r) {
    m.activity();
    switch (r.ah()) {
        case 0x02: {
            char c = char(r.dl());
            write_out(m, 1, &c, 1);
            break;
        }
        case 0x09: {
            const char* s = static_cast<const char*>(r.far_ptr);
            if (s) write_out(m, 1, s, std::strcspn(s, "$"));
            break;
        }
        case 0x25:
            m.vectors.set(r.al(), reinterpret_cast<InterruptHandler>(r.far_ptr));
            break;
        case 0x35: {
            std::uint32_t v = m.memory.dword(r.al() * 4u);
            r.bx = std::uint16_t(v & 0xFFFF);
            r.es = std::uint16_t(v >> 16);
            break;
        }
        case 0x2A: {
            std::tm t = today(m);
            r.cx = std::uint16_t(t.tm_year + 1900);
            r.set_dh(std::uint8_t(t.tm_mon + 1));
            r.set_dl(std::uint8_t(t.tm_mday));
            r.set_al(std::uint8_t(t.tm_wday));
            break;
        }
        case 0x2C: {
            std::uint32_t ticks = m.ticks();
            double seconds = ticks * 65536.0 / kPitHz;
            auto whole = std::uint32_t(seconds);
            r.set_ch(std::uint8_t(whole / 3600));
            r.set_cl(std::uint8_t(whole / 60 % 60));
            r.set_dh(std::uint8_t(whole % 60));
            r.set_dl(std::uint8_t((seconds - whole) * 100));
            break;
        }
        case 0x30:
            r.set_al(m.config().dos_major);
            r.set_ah(m.config().dos_minor);
            r.bx = 0;
            r.cx = 0;
            break;
        case 0x40: {
            const char* s = static_cast<const char*>(r.far_ptr);
            if (s) write_out(m, r.bx, s, r.cx);
            r.ax = s ? r.cx : 0;
            break;
        }
        case 0x4C: m.exit_program(r.al());
        default: break;
    }
}

}  // namespace pc
