#include "pc/memory.h"

#include <cerrno>
#include <cstdlib>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <mutex>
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

// A memory file and its mapping outlive their machine, kept for the next
// one: a new file's mappings, and the first touch of each page its power-on
// writes (the vectors, the text screen), cost more than all the rest of a
// power-on. The next machine clears only the pages its predecessor wrote.
// A process forked off shares the memory files it was given with its
// parent, so it takes none of those: only its own.
class SpareMemories {
public:
    bool take(int& file, std::uint8_t*& reserved) {
        const std::lock_guard<std::mutex> hold(lock_);
        while (count_ > 0) {
            const Kept k = kept_[--count_];
            if (k.owner == getpid()) {
                file = k.file;
                reserved = k.reserved;
                return true;
            }
            munmap(k.reserved, kReserved);
            close(k.file);
        }
        return false;
    }
    bool keep(int file, std::uint8_t* reserved) {
        const std::lock_guard<std::mutex> hold(lock_);
        if (count_ == kept_.size()) return false;
        kept_[count_++] = {file, reserved, getpid()};
        return true;
    }

private:
    struct Kept {
        int file;
        std::uint8_t* reserved;
        pid_t owner;
    };
    std::mutex lock_;
    std::array<Kept, 2> kept_{};  // a machine, and one built while it lives
    std::size_t count_ = 0;
};

// Never destroyed: a machine may outlive the statics.
SpareMemories& spare_memories() {
    static auto* spares = new SpareMemories;
    return *spares;
}
#endif

}  // namespace

Memory::Memory() {
#ifdef BRIX_MEMORY_FILE
    if (spare_memories().take(file_, reserved_)) {
        bytes_ = reserved_ + kGuardBelow;
        clear();
        return;
    }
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
        if (!spare_memories().keep(file_, reserved_)) {
            munmap(reserved_, kReserved);
            close(file_);
        }
        return;
    }
#endif
    std::free(reserved_);
}

#ifdef BRIX_MEMORY_FILE
namespace {

// Zeros over the pages of the memory file that were ever written (its
// data, as the file system tells it from its holes, swapped-out pages
// among the data), keeping them for the next writes: a memory never written
// costs one call. False when the file system cannot tell.
bool clear_written_pages(int file, std::uint8_t* bytes) {
    for (off_t at = 0;;) {
        const off_t data = lseek(file, at, SEEK_DATA);
        if (data < 0) return errno == ENXIO;  // no data from `at` on
        const off_t hole = lseek(file, data, SEEK_HOLE);
        if (hole < data) return false;
        std::memset(bytes + data, 0, std::size_t(hole - data));
        at = hole;
    }
}

}  // namespace
#endif

void Memory::clear() {
#ifdef BRIX_MEMORY_FILE
    if (file_ >= 0 && clear_written_pages(file_, bytes_)) return;
#endif
    std::memset(bytes_, 0, file_ >= 0 ? kSize : kSize + kWrap);
}

bool Memory::in_guard(const volatile void* p) const {
    if (file_ < 0) return false;
    const auto* b = reinterpret_cast<const volatile std::uint8_t*>(p);
    return (b >= reserved_ && b < bytes_) || (b >= bytes_ + kSize + kWrap && b < reserved_ + kReserved);
}

}  // namespace pc
