#include "classic/internal/dos_streams.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "classic/internal/c_library_streams.h"
#include "pc/machine.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/dos_devices.h"
#include "runtime/dos_text_output.h"
#include "runtime/dosio.h"

namespace classic {
namespace {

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
    std::unique_ptr<std::streambuf> cout_buf, cerr_buf, cin_buf;
    std::FILE* cin_file = nullptr;
    bool binary[3] = {};  // by handle: written without the text mode's CR LF
};
Streams streams;

// What is left of the line a reader took from DOS. The C library's stdin and
// the stream cin keep one each, as the period's run time did: a line typed
// for cin >> x leaves its end to cin, and gets() then waits for a new line.
DosTypedLine c_line, cin_line;

// The cookie of each output stream is its DOS handle. The host's side of DOS
// output writes to the process's stdout and stderr, so those are the host's
// own streams while DOS works.
ssize_t write_handle(void* cookie, const char* buf, std::size_t n) {
    const int handle = int(reinterpret_cast<std::intptr_t>(cookie));
    std::FILE* mine_out = standard_stream(1);
    std::FILE* mine_err = standard_stream(2);
    put_standard_stream(1, streams.host_stdout);
    put_standard_stream(2, streams.host_stderr);
    struct Back {
        std::FILE *out, *err;
        ~Back() { put_standard_stream(1, out), put_standard_stream(2, err); }
    } back{mine_out, mine_err};
    dos_write(handle, buf, n, streams.binary[handle]);
    return ssize_t(n);
}

// A line as DOS reads one from the keyboard (function 0Ah): typed keys
// echoed, BACKSPACE takes one back, ESC the whole line, ENTER ends it.
ssize_t read_typed(void* cookie, char* buf, std::size_t size) {
    return ssize_t(static_cast<DosTypedLine*>(cookie)->read(buf, size));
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
    put_standard_stream(1, streams.dos_stdout = out);
    put_standard_stream(2, streams.dos_stderr = err);
    put_standard_stream(0, streams.dos_stdin = in);
    streams.cin_file = cin_in;
    c_line = {};
    cin_line = {};
    for (bool& b : streams.binary) b = false;
    streams.cout_buf = c_stream_buffer(out);
    streams.cerr_buf = c_stream_buffer(err);
    streams.cin_buf = c_stream_buffer(cin_in);
    streams.host_cout = std::cout.rdbuf(streams.cout_buf.get());
    streams.host_cerr = std::cerr.rdbuf(streams.cerr_buf.get());
    streams.host_cin = std::cin.rdbuf(streams.cin_buf.get());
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
    streams.cout_buf.reset();
    streams.cerr_buf.reset();
    streams.cin_buf.reset();
    // What the program left in its stream's buffer still goes out through
    // DOS, while the PC is there.
    // (A standard stream the program reopened on a file is left to it.)
    put_standard_stream(1, streams.host_stdout);
    put_standard_stream(2, streams.host_stderr);
    put_standard_stream(0, streams.host_stdin);
    std::fclose(streams.dos_stdout);
    std::fclose(streams.dos_stderr);
    std::fclose(streams.dos_stdin);
    std::fclose(streams.cin_file);
    streams.dos_stdout = streams.dos_stderr = streams.dos_stdin = streams.cin_file = nullptr;
}

int standard_handle(std::FILE* f) {
    if (!streams.installed || !f) return -1;
    if (f == streams.dos_stdin) return 0;
    if (f == streams.dos_stdout) return 1;
    if (f == streams.dos_stderr) return 2;
    return -1;
}

namespace {

// The place (0 stdin, 1 stdout, 2 stderr) of the standard stream `f`
// stands in, or -1.
int standard_slot(std::FILE* f) {
    if (!streams.installed || !f) return -1;
    for (int place : {1, 2, 0})
        if (f == standard_stream(place)) return place;
    return -1;
}

std::FILE* run_stream_of(int slot) {
    return slot == 1 ? streams.dos_stdout : slot == 2 ? streams.dos_stderr : streams.dos_stdin;
}

}  // namespace

bool is_standard(std::FILE* f) { return standard_slot(f) >= 0; }

std::FILE* reopen_standard(std::FILE* stream, const char* name, const char* mode) {
    const int slot = standard_slot(stream);
    if (slot < 0 || !mode) {
        errno = EINVAL;
        return nullptr;
    }
    if (!name) {
        const int handle = standard_handle(stream);
        if (handle < 0) return std::freopen(nullptr, mode, stream);  // a file of the program's
        set_standard_mode(handle, std::strchr(mode, 'b') != nullptr);
        return stream;
    }
    std::FILE* f = dos_fopen(name, mode);
    if (!f) return nullptr;
    if (standard_handle(standard_stream(slot)) < 0)
        std::fclose(standard_stream(slot));  // a file the program put there before
    put_standard_stream(slot, f);
    return f;
}

int set_standard_mode(int handle, bool binary) {
    if (handle < 0 || handle > 2 || !streams.installed || standard_handle(standard_stream(handle)) != handle)
        return -1;
    bool& mode = handle == 0 ? c_line.binary : streams.binary[handle];
    const bool was = mode;
    mode = binary;
    return was ? 1 : 0;
}

bool close_standard(std::FILE* f, int& result) {
    const int slot = standard_slot(f);
    if (slot < 0) return false;
    if (standard_handle(f) >= 0) {
        result = std::fflush(f);
    } else {
        // A file that stood in the stream's place: closed, and the run's
        // own stream is back there.
        result = std::fclose(f);
        put_standard_stream(slot, run_stream_of(slot));
    }
    return true;
}

long read_standard(int handle, void* bytes, std::size_t n) {
    std::FILE* in = standard_stream(0);
    if (handle != 0 || !is_standard(in)) {
        errno = EBADF;
        return -1;
    }
    if (standard_handle(in) == 0) return long(read_typed(&c_line, static_cast<char*>(bytes), n));
    const std::size_t got = std::fread(bytes, 1, n, in);
    return got == 0 && std::ferror(in) ? -1 : long(got);
}

long write_standard(int handle, const void* bytes, std::size_t n) {
    std::FILE* f = handle == 1 || handle == 2 ? standard_stream(handle) : nullptr;
    if (!f || !is_standard(f)) {
        errno = EBADF;
        return -1;
    }
    const std::size_t put = std::fwrite(bytes, 1, n, f);
    std::fflush(f);
    return put == 0 && n ? -1 : long(put);
}

}  // namespace classic
