#include "pc/memory.h"

#include <cstdlib>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#define BRIX_MEMORY_FILE 1
#endif

namespace pc {
namespace {

// Guard pages: one 64 KB segment's worth below 0000:0000 (a pointer walked
// backwards), and enough above the wrap that a loop walking on past
// FFFF:FFFF meets them long before anything else.
constexpr std::size_t kGuardBelow = 0x10000;
constexpr std::size_t kGuardAbove = 0x100000 - Memory::kWrap;
constexpr std::size_t kReserved = kGuardBelow + Memory::kSize + Memory::kWrap + kGuardAbove;

#ifdef BRIX_MEMORY_FILE
// The memory file and the span it is mapped over: the megabyte, then its
// first 64 KB again, guard pages around. False (and nothing left open)
// where the system gives no memory file.
bool map_memory_file(int& file, std::uint8_t*& reserved) {
    file = memfd_create("pc-memory", MFD_CLOEXEC);
    if (file < 0) return false;
    void* area = MAP_FAILED;
    if (ftruncate(file, Memory::kSize) == 0)
        area = mmap(nullptr, kReserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (area != MAP_FAILED) {
        reserved = static_cast<std::uint8_t*>(area);
        std::uint8_t* bytes = reserved + kGuardBelow;
        const int prot = PROT_READ | PROT_WRITE;
        if (mmap(bytes, Memory::kSize, prot, MAP_SHARED | MAP_FIXED, file, 0) != MAP_FAILED &&
            mmap(bytes + Memory::kSize, Memory::kWrap, prot, MAP_SHARED | MAP_FIXED, file, 0) != MAP_FAILED)
            return true;
        munmap(area, kReserved);
    }
    close(file);
    file = -1;
    reserved = nullptr;
    return false;
}
#endif

}  // namespace

Memory::Memory() {
#ifdef BRIX_MEMORY_FILE
    if (map_memory_file(file_, reserved_)) {
        bytes_ = reserved_ + kGuardBelow;
        return;
    }
#endif
    // Without a memory file: the megabyte and room for the wrap, in one
    // block. Reads through at() still wrap; a pointer walked past the top
    // reads bytes of their own, and no literal reaches it (far_literals.h).
    reserved_ = static_cast<std::uint8_t*>(std::calloc(1, kSize + kWrap));
    if (!reserved_) throw std::bad_alloc();
    bytes_ = reserved_;
}

Memory::~Memory() {
#ifdef BRIX_MEMORY_FILE
    if (file_ >= 0) {
        munmap(reserved_, kReserved);
        close(file_);
        return;
    }
#endif
    std::free(reserved_);
}

void Memory::clear() {
#ifdef BRIX_MEMORY_FILE
    // Handing the pages back is cheaper than writing zeros over them, and
    // a memory never written costs nothing.
    if (file_ >= 0 && fallocate(file_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, kSize) == 0) return;
#endif
    std::memset(bytes_, 0, file_ >= 0 ? kSize : kSize + kWrap);
}

bool Memory::in_guard(const volatile void* p) const {
    if (file_ < 0) return false;
    const auto* b = reinterpret_cast<const volatile std::uint8_t*>(p);
    return (b >= reserved_ && b < bytes_) || (b >= bytes_ + kSize + kWrap && b < reserved_ + kReserved);
}

}  // namespace pc
