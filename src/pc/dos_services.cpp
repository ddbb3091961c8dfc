// Interrupt 21h: the DOS functions a program of this library calls.
#include <cstring>
#include <ctime>
#include <string>

#include "pc/host_code.h"
#include "pc/machine.h"
#include "pc/power_on.h"
#include "pc/text_pages.h"

namespace pc {
namespace {

// The console, which handles 0, 1 and 2 name, in raw (binary) mode or not
// (function 44h, bit 5 of its device information): cooked, a CR LF that a
// program writes is the host's line end, LF alone; raw, what it writes
// reaches the host as it is.
struct Console {
    bool raw = false;
};
Console console;
const bool console_reset = on_power_on([] { console = Console{}; });

// The column of the teletype's cursor: the page on show's in text modes.
int teletype_column(const Machine& m) {
    const int page = m.vga.text_mode() ? active_text_page(m.memory) : 0;
    return m.memory.bda_byte(std::uint16_t(bda::kCursorPos + page * 2));
}

// DOS writes the console by the BIOS teletype, itself moving a TAB on to
// the next column that is a multiple of 8 (with spaces, as the teletype
// has no TAB of its own; at the line's end the spaces wrap the line).
void write_out(Machine& m, int handle, const char* bytes, std::size_t n) {
    if (handle == 1 || handle == 2) {
        Registers tty;
        tty.bx = 0x0007;  // page 0; in graphics modes, colour 7
        for (std::size_t i = 0; i < n; ++i) {
            const bool tab = bytes[i] == '\t';
            tty.ax = std::uint16_t(0x0E00 | (tab ? ' ' : std::uint8_t(bytes[i])));
            video_bios(m, tty);
            for (int more = tab ? 7 : 0; more > 0 && teletype_column(m) % 8 != 0; --more) {
                tty.ax = 0x0E00 | ' ';
                video_bios(m, tty);
            }
        }
    }
    if (console.raw) return m.output(handle, std::string_view(bytes, n));
    // The host's own text files end lines with LF alone.
    std::string host;
    host.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!(bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')) host += bytes[i];
    m.output(handle, host);
}

// Function 44h, the device information of a handle: 00h gives it in DX,
// 01h sets it from DL (raw mode alone changes). Only the console's handles
// are open; DOS serves none of the other subfunctions here.
void device_control(Registers& r) {
    // A character device: the console's input and output, fast output
    // (interrupt 29h), no end of input.
    constexpr std::uint16_t kConsoleDevice = 0x00D3;
    constexpr std::uint16_t kRawMode = 0x0020;
    const auto fail = [&r](std::uint16_t error) {
        r.ax = error;
        r.flags |= 1;
    };
    if (r.al() > 0x01) return fail(1);  // invalid function
    if (r.bx > 2) return fail(6);       // invalid handle
    if (r.al() == 0x01) {
        if (r.dh() != 0) return fail(0x0D);  // invalid data
        console.raw = (r.dl() & kRawMode) != 0;
    }
    r.dx = std::uint16_t(kConsoleDevice | (console.raw ? kRawMode : 0));
    r.ax = r.dx;
    r.flags &= std::uint16_t(~1);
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

// Console input, as the keyboard BIOS gives it: a key waiting, and the
// next character (an extended key reads as 0, then its scan code).
bool key_waiting(Machine& m) {
    if (m.dos_pending_scan >= 0) return true;
    Registers k;
    k.ax = 0x0100;
    keyboard_bios(m, k);
    return !(k.flags & 0x40);
}

std::uint8_t read_char(Machine& m) {
    if (m.dos_pending_scan >= 0) {
        auto scan = std::uint8_t(m.dos_pending_scan);
        m.dos_pending_scan = -1;
        return scan;
    }
    Registers k;
    k.ax = 0x0000;
    keyboard_bios(m, k);
    if (k.al() == 0) m.dos_pending_scan = k.ah();
    return k.al();
}

// The echo of typed keys: on the screen only, by the BIOS teletype.
void echo(Machine& m, const char* s) {
    Registers tty;
    tty.bx = 0x0007;
    for (; *s; ++s) {
        tty.ax = std::uint16_t(0x0E00 | std::uint8_t(*s));
        video_bios(m, tty);
    }
}

// Function 0Ah: a line typed into the buffer at DS:DX, whose first byte
// says how many bytes it holds with the closing CR. The keys echo;
// BACKSPACE takes one back, ESC the whole line; an extended key types
// nothing, and a full line takes only ENTER. The second byte gets the
// count of characters, which the CR follows.
void read_line(Machine& m, std::uint8_t* buffer) {
    const int room = buffer[0];
    if (room == 0) return;
    int n = 0;
    for (;;) {
        std::uint8_t c = read_char(m);
        if (c == 0) {
            read_char(m);  // the scan code of an extended key
            continue;
        }
        if (c == '\r') break;
        if (c == '\b' || c == 27) {
            for (int erase = c == 27 ? n : 1; erase > 0 && n > 0; --erase) {
                // A CTRL-Z was echoed as two characters.
                echo(m, buffer[2 + --n] == 26 ? "\b\b  \b\b" : "\b \b");
            }
            continue;
        }
        if (n >= room - 1) {
            echo(m, "\a");
            continue;
        }
        buffer[2 + n++] = c;
        const char typed[] = {char(c), '\0'};
        echo(m, c == 26 ? "^Z" : typed);
    }
    buffer[1] = std::uint8_t(n);
    buffer[2 + n] = '\r';
    echo(m, "\r");
}

// The character functions of DOS: 01h (read with echo), 06h (direct
// console: input without waiting when DL is FFh, else output), 07h and
// 08h (read without echo), 0Ah (a line), 0Bh (is a key waiting).
bool console_input(Machine& m, Registers& r, std::uint8_t function) {
    switch (function) {
        case 0x01: {
            std::uint8_t c = read_char(m);
            const char typed[] = {char(c), '\0'};
            echo(m, typed);
            r.set_al(c);
            return true;
        }
        case 0x06:
            if (r.dl() != 0xFF) return false;
            if (key_waiting(m)) {
                r.set_al(read_char(m));
                r.flags &= std::uint16_t(~0x40);
            } else {
                r.set_al(0);
                r.flags |= 0x40;  // ZF: no character
            }
            return true;
        case 0x07:
        case 0x08: r.set_al(read_char(m)); return true;
        case 0x0A:
            if (r.far_ptr) read_line(m, static_cast<std::uint8_t*>(r.far_ptr));
            return true;
        case 0x0B: r.set_al(key_waiting(m) ? 0xFF : 0x00); return true;
        default: return false;
    }
}

// How many characters a call writes to the console (0: it writes none).
std::size_t console_chars(const Registers& r) {
    switch (r.ah()) {
        case 0x02: return 1;
        case 0x06: return r.dl() != 0xFF ? 1 : 0;
        case 0x09: return r.far_ptr ? std::strcspn(static_cast<const char*>(r.far_ptr), "$") : 0;
        case 0x40: return r.bx == 1 || r.bx == 2 ? r.cx : 0;
        default: return 0;
    }
}

// The DOS 2 functions of files, folders, memory and programs that this DOS
// does not serve fail as DOS fails: carry set and an error code in AX, not
// the registers left as they came, which would look like success.
bool fail_unserved(Registers& r) {
    switch (r.ah()) {
        case 0x48:  // allocate memory: none is left, and none is the largest block
            r.ax = 8;
            r.bx = 0;
            break;
        case 0x4E:
        case 0x4F: r.ax = 0x12; break;  // find a file: no more files
        case 0x39: case 0x3A: case 0x3B: case 0x3C: case 0x3D: case 0x3E: case 0x3F:
        case 0x41: case 0x42: case 0x43: case 0x45: case 0x46: case 0x47:
        case 0x49: case 0x4A: case 0x4B: case 0x56: case 0x57: case 0x5A: case 0x5B: case 0x5C:
            r.ax = 1;  // invalid function
            break;
        default: return false;
    }
    r.flags |= 1;
    return true;
}

// Function 25h: vector AL gets DS:DX. A routine of the program's own comes
// as its host address; anything else goes into the table as the address it
// is (what function 35h or a peek gave, B800:0000, the program's data), so
// that it reads back the same, and what is no routine is never called.
void set_vector(Machine& m, const Registers& r) {
    const void* p = r.far_ptr;
    const bool pc_pointer = p && in_pc_memory(m.memory, p);
    if (is_routine(m.memory, p) || (pc_pointer && p != m.memory.at(r.ds, r.dx)))
        m.vectors.set_pointer(r.al(), p);  // a caller that gave the pointer alone
    else
        m.vectors.set_address(r.al(), std::uint32_t(r.ds) << 16 | r.dx);
}

}  // namespace

void dos_services(Machine& m, Registers& r) {
    // Writing to the console takes the PC's time, as it did: a program
    // that prints while its timer handler counts sees the count move.
    if (const std::size_t chars = console_chars(r))
        m.console_output(chars);
    else
        m.activity();
    if (console_input(m, r, r.ah())) return;
    if (fail_unserved(r)) return;
    switch (r.ah()) {
        case 0x02:
        case 0x06: {
            char c = char(r.dl());
            write_out(m, 1, &c, 1);
            break;
        }
        case 0x0C: {
            // Empties the key buffer, then reads as function AL does.
            m.dos_pending_scan = -1;
            while (key_waiting(m)) read_char(m);
            m.dos_pending_scan = -1;
            console_input(m, r, r.al());
            break;
        }
        case 0x09: {
            const char* s = static_cast<const char*>(r.far_ptr);
            if (s) write_out(m, 1, s, std::strcspn(s, "$"));
            break;
        }
        case 0x25: set_vector(m, r); break;
        case 0x44: device_control(r); break;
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
