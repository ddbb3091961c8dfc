// The standard streams on the GNU C and C++ libraries: stdin, stdout and
// stderr are variables of the C library's, and the C++ library has a stream
// buffer on a C stream of its own.
#include <ext/stdio_sync_filebuf.h>

#include "classic/internal/c_library_streams.h"

namespace classic {

void put_standard_stream(int place, std::FILE* f) { (place == 0 ? stdin : place == 1 ? stdout : stderr) = f; }

std::FILE* standard_stream(int place) { return place == 0 ? stdin : place == 1 ? stdout : stderr; }

std::unique_ptr<std::streambuf> c_stream_buffer(std::FILE* f) {
    return std::make_unique<__gnu_cxx::stdio_sync_filebuf<char>>(f);
}

}  // namespace classic
