#include "runtime/farheap.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "pc/machine.h"

namespace {

// What the program's heap has handed out on the current machine; a new
// machine (a new run of the program) starts with a whole heap.
struct FarHeap {
    std::uint64_t machine = 0;
    unsigned long used = 0;
};
FarHeap heap_state;

FarHeap& heap() {
    std::uint64_t serial = pc::Machine::exists() ? pc::machine().serial() : 0;
    if (heap_state.machine != serial) heap_state = FarHeap{serial, 0};
    return heap_state;
}

constexpr unsigned long kParagraph = 16, kBlockHeader = 4;

// Kept in front of every block: what it cost, and on which machine.
struct alignas(16) BlockTag {
    unsigned long cost;
    std::uint64_t machine;
};

unsigned long paragraphs_cost(unsigned long nbytes) {
    return (nbytes + kBlockHeader + kParagraph - 1) / kParagraph * kParagraph;
}

}  // namespace

void* farmalloc(unsigned long nbytes) {
    FarHeap& h = heap();
    if (nbytes == 0 || nbytes > kFarHeapBytes) return nullptr;
    unsigned long cost = paragraphs_cost(nbytes);
    if (cost > kFarHeapBytes - h.used) return nullptr;
    void* raw = std::malloc(sizeof(BlockTag) + nbytes);
    if (!raw) return nullptr;
    auto* tag = new (raw) BlockTag{cost, h.machine};
    h.used += cost;
    return tag + 1;
}

void farfree(void* block) {
    if (!block) return;
    BlockTag* tag = static_cast<BlockTag*>(block) - 1;
    FarHeap& h = heap();
    // A block of an earlier machine was already given back when that
    // machine's program ended.
    if (tag->machine == h.machine) h.used -= tag->cost;
    std::free(tag);
}

unsigned long farcoreleft() { return kFarHeapBytes - heap().used; }
