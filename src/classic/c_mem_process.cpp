// The classic C interface of mem.h, process.h and io.h.
#include <cerrno>
#include <cstring>

#include "classic/internal/c_names.h"
#include "classic/internal/far_pointers.h"

BRIX_C(void, movedata, (unsigned srcseg, unsigned srcoff, unsigned destseg, unsigned destoff, std::size_t n)) {
    auto ss = std::uint16_t(srcseg), so = std::uint16_t(srcoff), ds = std::uint16_t(destseg), dof = std::uint16_t(destoff);
    // Nothing is copied from or to beyond the end of the PC's memory.
    n = classic::far_room(ds, dof, classic::far_room(ss, so, n));
    if (n) std::memmove(classic::far_pointer(ds, dof), classic::far_pointer(ss, so), n);
}
BRIX_C(void, movmem, (const void* src, void* dest, unsigned n)) {
    if (n) std::memmove(dest, src, n);
}
BRIX_C(void, setmem, (void* dest, unsigned n, char value)) {
    if (n) std::memset(dest, value, n);
}

namespace {
int no_program() {
    errno = ENOENT;
    return -1;
}
}  // namespace
BRIX_C(int, spawnl, (int, const char*, const char*, ...)) { return no_program(); }
BRIX_C(int, spawnlp, (int, const char*, const char*, ...)) { return no_program(); }
BRIX_C(int, spawnv, (int, const char*, char* const*)) { return no_program(); }
BRIX_C(int, spawnvp, (int, const char*, char* const*)) { return no_program(); }

#include <sys/stat.h>
#include <unistd.h>

BRIX_C(long, filelength, (int handle)) {
    struct stat st;
    return fstat(handle, &st) == 0 ? long(st.st_size) : -1L;
}
BRIX_C(int, eof, (int handle)) {
    off_t at = lseek(handle, 0, SEEK_CUR);
    long size = classic_filelength(handle);
    if (at < 0 || size < 0) return -1;
    return at >= size ? 1 : 0;
}
