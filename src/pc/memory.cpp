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

}  // namespace

#ifdef BRIX_MEMORY_FILE

Memory::Memory() {
    file_ = memfd_create("pc-memory", MFD_CLOEXEC);
    if (file_ < 0 || ftruncate(file_, kSize) != 0) throw std::bad_alloc();
    void* area = mmap(nullptr, kReserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (area == MAP_FAILED) {
        close(file_);
        throw std::bad_alloc();
    }
    reserved_ = static_cast<std::uint8_t*>(area);
    reserved_size_ = kReserved;
    bytes_ = reserved_ + kGuardBelow;
    // The megabyte, then its first 64 KB again, over the reserved span.
    const int prot = PROT_READ | PROT_WRITE;
    if (mmap(bytes_, kSize, prot, MAP_SHARED | MAP_FIXED, file_, 0) == MAP_FAILED ||
        mmap(bytes_ + kSize, kWrap, prot, MAP_SHARED | MAP_FIXED, file_, 0) == MAP_FAILED) {
        munmap(reserved_, reserved_size_);
        close(file_);
        throw std::bad_alloc();
    }
}

Memory::~Memory() {
    munmap(reserved_, reserved_size_);
    close(file_);
}

void Memory::clear() {
    // Handing the pages back is cheaper than writing zeros over them, and
    // a memory never written costs nothing.
    if (fallocate(file_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, kSize) != 0) std::memset(bytes_, 0, kSize);
}

bool Memory::in_guard(const volatile void* p) const {
    const auto* b = reinterpret_cast<const volatile std::uint8_t*>(p);
    return (b >= reserved_ && b < bytes_) || (b >= bytes_ + kSize + kWrap && b < reserved_ + reserved_size_);
}

#else

// Without memory files: the megabyte and room for the wrap, in one block.
// Reads through at() still wrap; a pointer walked past the top reads bytes
// of their own.
Memory::Memory() {
    reserved_ = static_cast<std::uint8_t*>(std::calloc(1, kSize + kWrap));
    if (!reserved_) throw std::bad_alloc();
    bytes_ = reserved_;
}

Memory::~Memory() { std::free(reserved_); }

void Memory::clear() { std::memset(bytes_, 0, kSize + kWrap); }

bool Memory::in_guard(const volatile void*) const { return false; }

#endif

}  // namespace pc
