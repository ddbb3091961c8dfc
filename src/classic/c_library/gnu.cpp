// The standard streams on the GNU C and C++ libraries: stdin, stdout and
// stderr are variables of the C library's, and the C++ library has a stream
// buffer on a C stream of its own. The library's own exit and system are
// found past ours, in the shared C library.
#include <dlfcn.h>
#include <unistd.h>

#include <ext/stdio_sync_filebuf.h>

#include "classic/internal/c_library_process.h"
#include "classic/internal/c_library_streams.h"

namespace classic {

void put_standard_stream(int place, std::FILE* f) { (place == 0 ? stdin : place == 1 ? stdout : stderr) = f; }

std::FILE* standard_stream(int place) { return place == 0 ? stdin : place == 1 ? stdout : stderr; }

std::unique_ptr<std::streambuf> c_stream_buffer(std::FILE* f) {
    return std::make_unique<__gnu_cxx::stdio_sync_filebuf<char>>(f);
}

namespace {

template <class F>
F next_symbol(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void host_exit(int code) {
    static auto library_exit = next_symbol<void (*)(int)>("exit");
    if (library_exit) library_exit(code);
    _exit(code);
}

int host_system(const char* command) {
    static auto library_system = next_symbol<int (*)(const char*)>("system");
    return library_system ? library_system(command) : -1;
}

}  // namespace classic
