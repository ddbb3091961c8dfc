// A program for bench/tune_cpu.sh: waits for a key in getch() while a SoundQ
// plays a long tune (a note every 100 ms, for about a minute), or, with
// `quiet`, waits with the speaker silent.
//   tune_idle_program tune|quiet [emulator options...]
#include <cstdio>
#include <cstring>

#include "host/launcher/launcher.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "sound/soundq.h"

namespace {

int tune() {
    SoundQ q;
    const std::uint16_t scale[] = {262, 294, 330, 349, 392, 440, 494, 523};
    for (int i = 0; i < 600; ++i) q.note(scale[i % 8], 49);  // 50 ticks: 100 ms
    getch();
    return 0;
}

int quiet() {
    getch();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool is_tune = argc >= 2 && std::strcmp(argv[1], "tune") == 0;
    if (argc < 2 || (!is_tune && std::strcmp(argv[1], "quiet") != 0)) {
        std::fprintf(stderr, "usage: %s tune|quiet [options]\n", argv[0]);
        return 64;
    }
    argv[1] = argv[0];
    return host::run_program(argc - 1, argv + 1, is_tune ? tune : quiet, "tune_idle_program");
}
