#include "graphics/imageheap.h"

#include <cstdint>
#include <cstdlib>

#include "pc/machine.h"

namespace {

struct Budget {
    int left = -1;  // allocations still allowed; negative: no limit
};
Budget budget;

// The budget of the PC the program runs on: a new PC has no limit.
void lift_budget() { budget = Budget{}; }
const bool budget_reset = pc::on_power_on(lift_budget);

Budget& current() { return budget; }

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
