// A program that queues a tune on a SoundQ and waits while it plays:
//   tune_program tidy|leave|forever [emulator options...]
// `tidy` destroys its SoundQ before it ends; `leave` ends with it alive, as
// a careless program would, for the run time to put the timer back;
// `forever` changes the tone every 10 ms until it is stopped.
#include <cstdio>
#include <cstring>

#include "host/launcher/launcher.h"
#include "runtime/dos.h"
#include "sound/soundq.h"
#include "tune.h"

namespace {

void queue_tune(SoundQ& q) {
    q.tempo(kTuneTempo);
    for (const TuneNote& n : kTune) q.note(n.hz, n.duration);
}

int tidy() {
    SoundQ q;
    queue_tune(q);
    delay(kTuneRunMs);
    return 0;
}

SoundQ* left_alive = nullptr;  // never deleted (and still reachable: no leak to report)

int leave() {
    left_alive = new SoundQ;
    queue_tune(*left_alive);
    delay(kTuneRunMs);
    return 0;
}

int forever() {
    for (unsigned i = 0;; ++i) {
        sound(400 + i % 200);
        delay(10);
    }
}

}  // namespace

int main(int argc, char** argv) {
    host::ProgramMain modes[] = {tidy, leave, forever};
    const char* names[] = {"tidy", "leave", "forever"};
    int mode = -1;
    for (int i = 0; i < 3; ++i)
        if (argc >= 2 && std::strcmp(argv[1], names[i]) == 0) mode = i;
    if (mode < 0) {
        std::fprintf(stderr, "usage: %s tidy|leave|forever [options]\n", argv[0]);
        return 64;
    }
    argv[1] = argv[0];
    return host::run_program(argc - 1, argv + 1, modes[mode], "tune_program");
}
