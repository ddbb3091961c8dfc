#include "graphics/imageheap.h"

#include <cstdint>
#include <cstdlib>

#include "pc/machine.h"

namespace {

struct Budget {
    std::uint64_t machine = 0;  // the PC the budget was set on
    int left = -1;              // allocations still allowed; negative: no limit
};
Budget budget;

// The budget of the PC the program runs on: a new PC has no limit.
Budget& current() {
    const std::uint64_t serial = pc::machine().serial();
    if (budget.machine != serial) budget = Budget{serial, -1};
    return budget;
}

}  // namespace

void* imagealloc(std::size_t size) {
    if (size == 0) return nullptr;
    if (pc::Machine::exists()) {
        Budget& b = current();
        if (b.left == 0) return nullptr;
        if (b.left > 0) --b.left;
    }
    return std::malloc(size);
}

void imagefree(void* block) {
    std::free(block);
}

void imageheap_failafter(int n) {
    if (pc::Machine::exists()) current().left = n < 0 ? -1 : n;
}
