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

// For its lifetime the console is in raw mode (function 44h), as the
// binary mode's bytes go out: the host is given them as they are, a CR LF
// among them too. The mode it was in comes back after.
class RawConsole {
public:
    explicit RawConsole(int handle) {
        REGS r{};
        r.x.ax = 0x4400;
        r.x.bx = std::uint16_t(handle);
        int86(0x21, &r, &r);
        if (r.x.cflag || !(r.x.dx & kDevice) || (r.x.dx & kRaw)) return;  // no device, or raw already
        handle_ = handle;
        set(r.x.dx | kRaw);
        info_ = r.x.dx;
    }
    ~RawConsole() {
        if (handle_ >= 0) set(info_);
    }
    RawConsole(const RawConsole&) = delete;
    RawConsole& operator=(const RawConsole&) = delete;

private:
    static constexpr std::uint16_t kDevice = 0x0080, kRaw = 0x0020;
    void set(unsigned info) const {
        REGS r{};
        r.x.ax = 0x4401;
        r.x.bx = std::uint16_t(handle_);
        r.x.dx = std::uint16_t(info & 0xFF);
        int86(0x21, &r, &r);
    }
    int handle_ = -1;
    unsigned info_ = 0;
};

}  // namespace

int dos_write_bytes(int handle, const char* bytes, std::size_t n) {
    const RawConsole raw(handle);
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
