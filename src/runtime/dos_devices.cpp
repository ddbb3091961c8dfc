#include "runtime/dos_devices.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "runtime/dos.h"
#include "runtime/dos_text_output.h"

namespace {

constexpr int kLineLimit = 127;  // what DOS lets a person type on one line

using Console = DosTypedLine;

ssize_t console_write(void* cookie, const char* bytes, std::size_t n) {
    dos_write(1, bytes, n, static_cast<Console*>(cookie)->binary);
    return ssize_t(n);
}

ssize_t console_read(void* cookie, char* bytes, std::size_t size) {
    return ssize_t(static_cast<Console*>(cookie)->read(bytes, size));
}

int console_close(void* cookie) {
    delete static_cast<Console*>(cookie);
    return 0;
}

}  // namespace

DosDevice dos_device(const char* name) {
    if (!name) return DosDevice::none;
    const char* last = name;
    for (const char* p = name; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':') last = p + 1;
    const std::size_t length = std::strcspn(last, ".");
    const std::string base(last, length);
    const auto is = [&base](const char* device) { return strcasecmp(base.c_str(), device) == 0; };
    if (is("CON")) return DosDevice::console;
    for (const char* device : {"NUL", "PRN", "AUX", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3", "COM4"})
        if (is(device)) return DosDevice::nothing;
    return DosDevice::none;
}

std::FILE* dos_open_device(DosDevice device, const char* mode) {
    if (!mode || !std::strchr("rwa", mode[0])) {
        errno = EINVAL;
        return nullptr;
    }
    if (device == DosDevice::nothing) return std::fopen("/dev/null", mode);
    if (device != DosDevice::console) {
        errno = ENOENT;
        return nullptr;
    }
    auto* console = new Console;
    console->binary = std::strchr(mode, 'b') != nullptr;
    const cookie_io_functions_t io{console_read, console_write, nullptr, console_close};
    std::FILE* f = fopencookie(console, mode, io);
    if (!f) {
        delete console;
        return nullptr;
    }
    std::setvbuf(f, nullptr, _IONBF, 0);  // what is written is on the screen at once
    return f;
}

std::string dos_read_console_line() {
    std::uint8_t buffer[2 + kLineLimit + 1] = {kLineLimit + 1};
    REGS r{};
    r.h.ah = 0x0A;
    SREGS s{};
    int86x(0x21, &r, &r, &s, buffer);
    REGS nl{};
    nl.x.ax = 0x0E00 | '\n';  // the echo's new line, on the screen only
    nl.x.bx = 0x0007;
    int86(0x10, &nl, &nl);
    return std::string(reinterpret_cast<const char*>(buffer + 2), buffer[1]);
}

std::size_t DosTypedLine::read(char* bytes, std::size_t size) {
    if (at >= text.size()) {
        text = dos_read_console_line();
        at = 0;
        if (!binary && !text.empty() && text[0] == 26) {
            text.clear();
            return 0;
        }
        text += binary ? "\r\n" : "\n";
    }
    const std::size_t n = std::min(size, text.size() - at);
    std::memcpy(bytes, text.data() + at, n);
    at += n;
    return n;
}
