// The classic C interface of the far heap. The run time keeps the far
// heap's count of what is left; farrealloc and farcalloc are built on it.
#include <cstring>
#include <map>

#include "classic/internal/c_names.h"
#include "runtime/farheap.h"

namespace {

// The size of each block handed out, for farrealloc.
std::map<void*, unsigned long>& sizes() {
    static std::map<void*, unsigned long> s;
    return s;
}

void* heap_alloc(unsigned long n) { return ::farmalloc(n); }
void heap_free(void* p) { ::farfree(p); }
unsigned long heap_left() { return ::farcoreleft(); }

}  // namespace

BRIX_C(void*, farmalloc, (unsigned long n)) {
    void* p = heap_alloc(n);
    if (p) sizes()[p] = n;
    return p;
}
BRIX_C(void, farfree, (void* p)) {
    auto it = sizes().find(p);
    if (it == sizes().end()) return;  // nullptr, or not a block of the far heap
    sizes().erase(it);
    heap_free(p);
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
