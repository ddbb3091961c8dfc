// The standard streams on musl and LLVM's C++ library (the web build).
//
// musl declares stdin, stdout and stderr const, and its own functions that
// use a standard stream without being given it (printf, puts, scanf, ...)
// were built with the stream itself in place of the name. So the places are
// written all the same (in WebAssembly's memory nothing is read-only; they
// are read back through volatile, so that no load of before the write is
// used again), and those functions are linked to ours below (the link's
// --wrap, src/classic/CMakeLists.txt), which use what is in the place now.
// The C++ library has no stream buffer on a C stream: here is one. With no
// shared C library to look past ours in, exit ends the run time as the
// page and node expect it to, and there are no commands to run.
#include <emscripten.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "classic/internal/c_library_process.h"
#include "classic/internal/c_library_streams.h"

namespace classic {
namespace {

std::FILE* volatile* place_of(int place) {
    std::FILE* const* p = place == 0 ? &stdin : place == 1 ? &stdout : &stderr;
    return const_cast<std::FILE* volatile*>(p);
}

// Every character straight to and from the C stream, as the GNU library's
// stdio_sync_filebuf does: the C stream's own buffer is the only one.
class CStreamBuffer : public std::streambuf {
public:
    explicit CStreamBuffer(std::FILE* f) : file_(f) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return std::fflush(file_) == 0 ? traits_type::not_eof(c) : traits_type::eof();
        return std::putc(c, file_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return std::streamsize(std::fwrite(s, 1, std::size_t(n), file_));
    }
    int_type underflow() override {
        const int c = std::getc(file_);
        if (c == EOF) return traits_type::eof();
        std::ungetc(c, file_);
        return c;
    }
    int_type uflow() override {
        const int c = std::getc(file_);
        if (c == EOF) return traits_type::eof();
        last_ = c;
        return c;
    }
    int_type pbackfail(int_type c) override {
        const bool again = traits_type::eq_int_type(c, traits_type::eof());
        if (again && last_ == EOF) return traits_type::eof();
        const int put = std::ungetc(again ? last_ : c, file_);
        last_ = EOF;
        return put == EOF ? traits_type::eof() : put;
    }
    std::streamsize xsgetn(char* s, std::streamsize n) override {
        const std::size_t got = std::fread(s, 1, std::size_t(n), file_);
        if (got > 0) last_ = static_cast<unsigned char>(s[got - 1]);
        return std::streamsize(got);
    }
    int sync() override { return std::fflush(file_); }

private:
    std::FILE* file_;
    int last_ = EOF;
};

}  // namespace

void put_standard_stream(int place, std::FILE* f) { *place_of(place) = f; }

std::FILE* standard_stream(int place) { return *place_of(place); }

std::unique_ptr<std::streambuf> c_stream_buffer(std::FILE* f) { return std::make_unique<CStreamBuffer>(f); }

}  // namespace classic

// The C library's functions on an unnamed standard stream, on the one in its
// place now. (The compiler makes printf of no floating point iprintf or
// __small_printf, and printf("...\n") puts.)
namespace {
std::FILE* in() { return classic::standard_stream(0); }
std::FILE* out() { return classic::standard_stream(1); }
}  // namespace

extern "C" {

int __wrap_vprintf(const char* format, va_list args) { return std::vfprintf(out(), format, args); }

int __wrap_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vfprintf(out(), format, args);
    va_end(args);
    return n;
}

int __wrap_iprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vfprintf(out(), format, args);
    va_end(args);
    return n;
}

int __wrap___small_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vfprintf(out(), format, args);
    va_end(args);
    return n;
}

int __wrap_puts(const char* s) {
    std::FILE* f = out();
    return std::fputs(s, f) == EOF || std::fputc('\n', f) == EOF ? EOF : 0;
}

int __wrap_putchar(int c) { return std::fputc(c, out()); }
int __wrap_putchar_unlocked(int c) { return std::fputc(c, out()); }

int __wrap_vscanf(const char* format, va_list args) { return std::vfscanf(in(), format, args); }

int __wrap_scanf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vfscanf(in(), format, args);
    va_end(args);
    return n;
}

int __wrap_getchar() { return std::fgetc(in()); }
int __wrap_getchar_unlocked() { return std::fgetc(in()); }

char* brix_gets(char* s);  // the classic gets (c_stdlib.cpp), on the stream in stdin's place
char* __wrap_gets(char* s) { return brix_gets(s); }

void __wrap_perror(const char* s) {
    const char* what = std::strerror(errno);
    std::FILE* f = classic::standard_stream(2);
    if (s && *s)
        std::fprintf(f, "%s: %s\n", s, what);
    else
        std::fprintf(f, "%s\n", what);
}

}  // extern "C"

namespace classic {

void host_exit(int code) {
    std::fflush(nullptr);
    emscripten_force_exit(code);
    __builtin_unreachable();
}

int host_system(const char*) {
    errno = ENOSYS;
    return -1;
}

}  // namespace classic
