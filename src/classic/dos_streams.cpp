#include "classic/internal/dos_streams.h"

#include <ext/stdio_sync_filebuf.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "pc/machine.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/dos_text_output.h"

namespace classic {
namespace {

constexpr int kLineLimit = 127;  // what DOS lets a person type on one line

struct Streams {
    bool installed = false;
    std::FILE* host_stdout = nullptr;
    std::FILE* host_stderr = nullptr;
    std::FILE* host_stdin = nullptr;
    std::FILE* dos_stdout = nullptr;
    std::FILE* dos_stderr = nullptr;
    std::FILE* dos_stdin = nullptr;
    std::streambuf* host_cout = nullptr;
    std::streambuf* host_cerr = nullptr;
    std::streambuf* host_cin = nullptr;
    __gnu_cxx::stdio_sync_filebuf<char>* cout_buf = nullptr;
    __gnu_cxx::stdio_sync_filebuf<char>* cerr_buf = nullptr;
    __gnu_cxx::stdio_sync_filebuf<char>* cin_buf = nullptr;
    std::FILE* cin_file = nullptr;
};
Streams streams;

// What is left of the line a reader took from DOS. The C library's stdin and
// the stream cin keep one each, as the period's run time did: a line typed
// for cin >> x leaves its end to cin, and gets() then waits for a new line.
struct TypedLine {
    std::string text;
    std::size_t at = 0;
};
TypedLine c_line, cin_line;

// The cookie of each output stream is its DOS handle. The host's side of DOS
// output writes to the process's stdout and stderr, so those are the host's
// own streams while DOS works.
ssize_t write_handle(void* cookie, const char* buf, std::size_t n) {
    const int handle = int(reinterpret_cast<std::intptr_t>(cookie));
    std::FILE* mine_out = stdout;
    std::FILE* mine_err = stderr;
    stdout = streams.host_stdout;
    stderr = streams.host_stderr;
    struct Back {
        std::FILE *out, *err;
        ~Back() { stdout = out, stderr = err; }
    } back{mine_out, mine_err};
    dos_write_text(handle, buf, n);
    return ssize_t(n);
}

// A line as DOS reads one from the keyboard (function 0Ah): typed keys
// echoed, BACKSPACE takes one back, ESC the whole line, ENTER ends it; a
// line that starts with CTRL-Z is the end of the input.
bool read_line(std::string& line) {
    std::uint8_t buffer[2 + kLineLimit + 1] = {kLineLimit + 1};
    REGS r{};
    r.h.ah = 0x0A;
    SREGS s{};
    int86x(0x21, &r, &r, &s, buffer);
    REGS nl{};
    nl.x.ax = 0x0E00 | '\n';  // the echo's new line, on the screen only
    nl.x.bx = 0x0007;
    int86(0x10, &nl, &nl);
    line.assign(reinterpret_cast<const char*>(buffer + 2), buffer[1]);
    if (!line.empty() && line[0] == 26) return false;
    line += '\n';
    return true;
}

ssize_t read_typed(void* cookie, char* buf, std::size_t size) {
    TypedLine& line = *static_cast<TypedLine*>(cookie);
    if (line.at >= line.text.size()) {
        line.at = 0;
        if (!read_line(line.text)) {
            line.text.clear();
            return 0;
        }
    }
    std::size_t n = std::min(size, line.text.size() - line.at);
    std::memcpy(buf, line.text.data() + line.at, n);
    line.at += n;
    return ssize_t(n);
}

}  // namespace

void install_dos_streams() {
    if (streams.installed) return;
    std::fflush(stdout);
    std::fflush(stderr);
    cookie_io_functions_t out_io{nullptr, write_handle, nullptr, nullptr};
    cookie_io_functions_t in_io{read_typed, nullptr, nullptr, nullptr};
    std::FILE* out = fopencookie(reinterpret_cast<void*>(std::intptr_t(1)), "w", out_io);
    std::FILE* err = fopencookie(reinterpret_cast<void*>(std::intptr_t(2)), "w", out_io);
    std::FILE* in = fopencookie(&c_line, "r", in_io);
    std::FILE* cin_in = fopencookie(&cin_line, "r", in_io);
    if (!out || !err || !in || !cin_in) {
        for (std::FILE* f : {out, err, in, cin_in})
            if (f) std::fclose(f);
        return;  // the host's streams stay
    }
    // Unbuffered, as a DOS console is: what is printed is on the screen
    // before the next direct write to screen memory.
    std::setvbuf(out, nullptr, _IONBF, 0);
    std::setvbuf(err, nullptr, _IONBF, 0);
    streams.host_stdout = stdout;
    streams.host_stderr = stderr;
    streams.host_stdin = stdin;
    streams.dos_stdout = stdout = out;
    streams.dos_stderr = stderr = err;
    streams.dos_stdin = stdin = in;
    streams.cin_file = cin_in;
    c_line = {};
    cin_line = {};
    streams.cout_buf = new __gnu_cxx::stdio_sync_filebuf<char>(out);
    streams.cerr_buf = new __gnu_cxx::stdio_sync_filebuf<char>(err);
    streams.cin_buf = new __gnu_cxx::stdio_sync_filebuf<char>(cin_in);
    streams.host_cout = std::cout.rdbuf(streams.cout_buf);
    streams.host_cerr = std::cerr.rdbuf(streams.cerr_buf);
    streams.host_cin = std::cin.rdbuf(streams.cin_buf);
    streams.installed = true;
}

void remove_dos_streams() {
    if (!streams.installed) return;
    streams.installed = false;
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(streams.host_cout);
    std::cerr.rdbuf(streams.host_cerr);
    std::cin.rdbuf(streams.host_cin);
    delete streams.cout_buf;
    delete streams.cerr_buf;
    delete streams.cin_buf;
    streams.cout_buf = streams.cerr_buf = streams.cin_buf = nullptr;
    // What the program left in its stream's buffer still goes out through
    // DOS, while the PC is there.
    // (A standard stream the program reopened on a file is left to it.)
    stdout = streams.host_stdout;
    stderr = streams.host_stderr;
    stdin = streams.host_stdin;
    std::fclose(streams.dos_stdout);
    std::fclose(streams.dos_stderr);
    std::fclose(streams.dos_stdin);
    std::fclose(streams.cin_file);
    streams.dos_stdout = streams.dos_stderr = streams.dos_stdin = streams.cin_file = nullptr;
}

}  // namespace classic
