// A program of the period that waits on the BIOS data area in the ways such
// programs did, for the time-limit tests:
//   wait_program peek|shift|pointer [emulator options...]
// `peek` waits for the tick counter to move with peek(), `shift` for ALT
// with peekb(), and `pointer` spins on the tick counter through a far
// pointer, which no poll point sees.
#include <cstdio>
#include <cstring>

#include "host/launcher/launcher.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

namespace {

int wait_with_peek() {
    std::uint16_t start = peek(0x40, 0x6C);
    while (peek(0x40, 0x6C) == start) {
    }
    dos_printf("the tick moved from %u to %u\n", unsigned(start), unsigned(peek(0x40, 0x6C)));
    return 0;
}

int wait_for_alt() {
    while (!(peekb(0x40, 0x17) & 0x08)) {
    }
    dos_puts("ALT is down");
    return 0;
}

int spin_on_pointer() {
    volatile auto* ticks = static_cast<volatile std::uint16_t*>(MK_FP(0x40, 0x6C));
    std::uint16_t start = *ticks;
    while (*ticks == start) {
    }
    return 0;
}

struct Way {
    const char* name;
    int (*run)();
};
constexpr Way kWays[] = {{"peek", wait_with_peek}, {"shift", wait_for_alt}, {"pointer", spin_on_pointer}};

}  // namespace

int main(int argc, char** argv) {
    for (const Way& w : kWays)
        if (argc >= 2 && std::strcmp(argv[1], w.name) == 0) {
            argv[1] = argv[0];
            return host::run_program(argc - 1, argv + 1, w.run, "wait_program");
        }
    std::fprintf(stderr, "usage: %s peek|shift|pointer [options]\n", argv[0]);
    return 64;
}
