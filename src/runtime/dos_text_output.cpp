#include "runtime/dos_text_output.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "runtime/dos.h"

namespace {

// CX counts the bytes of one call of function 40h.
constexpr std::size_t kMostBytesInOneWrite = 0xFFFF;

void write_raw(int handle, const char* bytes, std::size_t n) {
    REGS r{};
    r.h.ah = 0x40;
    r.x.bx = std::uint16_t(handle);
    r.x.cx = std::uint16_t(n);
    SREGS s{};
    int86x(0x21, &r, &r, &s, const_cast<char*>(bytes));
}

}  // namespace

int dos_write_bytes(int handle, const char* bytes, std::size_t n) {
    for (std::size_t at = 0; at < n;) {
        const std::size_t part = std::min(kMostBytesInOneWrite, n - at);
        write_raw(handle, bytes + at, part);
        at += part;
    }
    return int(n);
}

int dos_write_text(int handle, const char* bytes, std::size_t n) {
    std::string out;
    out.reserve(n + n / 16 + 8);
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\n') out += '\r';
        out += bytes[i];
    }
    for (std::size_t at = 0; at < out.size();) {
        std::size_t part = std::min(kMostBytesInOneWrite, out.size() - at);
        // A CR LF pair stays in one call, which the host reads as one line end.
        if (at + part < out.size() && out[at + part - 1] == '\r' && out[at + part] == '\n') --part;
        write_raw(handle, out.data() + at, part);
        at += part;
    }
    return int(n);
}
