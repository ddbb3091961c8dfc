// The classic C interface of the far heap. The run time keeps the far
// heap's count of what is left; farrealloc and farcalloc are built on it.
#include <cstring>
#include <map>

#include "classic/internal/c_names.h"
#if __has_include("runtime/farheap.h")
#include "runtime/farheap.h"
#define BRIX_RUNTIME_FARHEAP 1
#else
#include <cstdlib>

#include "pc/machine.h"
#endif

namespace {

// The size of each block handed out, for farrealloc.
std::map<void*, unsigned long>& sizes() {
    static std::map<void*, unsigned long> s;
    return s;
}

#ifdef BRIX_RUNTIME_FARHEAP
void* heap_alloc(unsigned long n) { return ::farmalloc(n); }
void heap_free(void* p, unsigned long) { ::farfree(p); }
unsigned long heap_left() { return ::farcoreleft(); }
#else
// Until the run time keeps it: 400 KB on each machine, each block costing
// its size and a 4-byte header in whole 16-byte paragraphs.
constexpr unsigned long kFarHeapBytes = 409600UL;
struct Heap {
    std::uint64_t machine = 0;
    unsigned long left = kFarHeapBytes;
};
Heap heap;
Heap& current() {
    std::uint64_t serial = pc::Machine::exists() ? pc::machine().serial() : 0;
    if (heap.machine != serial) heap = Heap{serial, kFarHeapBytes};
    return heap;
}
unsigned long cost(unsigned long n) { return (n + 4 + 15) / 16 * 16; }
void* heap_alloc(unsigned long n) {
    Heap& h = current();
    if (n == 0 || cost(n) > h.left) return nullptr;
    void* p = std::malloc(n);
    if (p) h.left -= cost(n);
    return p;
}
void heap_free(void* p, unsigned long n) {
    current().left += cost(n);
    std::free(p);
}
unsigned long heap_left() { return current().left; }
#endif

}  // namespace

BRIX_C(void*, farmalloc, (unsigned long n)) {
    void* p = heap_alloc(n);
    if (p) sizes()[p] = n;
    return p;
}
BRIX_C(void, farfree, (void* p)) {
    auto it = sizes().find(p);
    if (it == sizes().end()) return;  // nullptr, or not a block of the far heap
    unsigned long n = it->second;
    sizes().erase(it);
    heap_free(p, n);
}
BRIX_C(void*, farcalloc, (unsigned long units, unsigned long size)) {
    if (size && units > ~0UL / size) return nullptr;
    void* p = classic_farmalloc(units * size);
    if (p) std::memset(p, 0, units * size);
    return p;
}
BRIX_C(void*, farrealloc, (void* old, unsigned long n)) {
    if (!old) return classic_farmalloc(n);
    auto it = sizes().find(old);
    if (it == sizes().end()) return nullptr;  // not a block of the far heap
    void* p = classic_farmalloc(n);
    if (!p) return nullptr;
    std::memcpy(p, old, std::min(n, it->second));
    classic_farfree(old);
    return p;
}
BRIX_C(unsigned long, farcoreleft, ()) { return heap_left(); }
BRIX_C(unsigned long, coreleft, ()) { return heap_left(); }
BRIX_C(int, heapcheck, ()) { return 2; }
BRIX_C(int, farheapcheck, ()) { return 2; }
