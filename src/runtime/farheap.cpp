#include "runtime/farheap.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "pc/power_on.h"

namespace {

// What the program's heap has handed out in this run; each machine that
// powers on (a new run of the program) starts with a whole heap.
struct FarHeap {
    std::uint64_t run = 0;
    unsigned long used = 0;
};
FarHeap heap_state;

void start_whole_heap() { heap_state = FarHeap{heap_state.run + 1, 0}; }
const bool heap_reset = pc::on_power_on(start_whole_heap);

FarHeap& heap() { return heap_state; }

constexpr unsigned long kParagraph = 16, kBlockHeader = 4;

// Kept in front of every block: what it cost, and in which run.
struct alignas(16) BlockTag {
    unsigned long cost;
    std::uint64_t run;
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
    auto* tag = new (raw) BlockTag{cost, h.run};
    h.used += cost;
    return tag + 1;
}

void farfree(void* block) {
    if (!block) return;
    BlockTag* tag = static_cast<BlockTag*>(block) - 1;
    FarHeap& h = heap();
    // A block of an earlier run was already given back when that run ended.
    if (tag->run == h.run) h.used -= tag->cost;
    std::free(tag);
}

unsigned long farcoreleft() { return kFarHeapBytes - heap().used; }
