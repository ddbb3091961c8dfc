// A program that queues a tune on a SoundQ and waits while it plays:
//   tune_program tidy|leave [emulator options...]
// `tidy` destroys its SoundQ before it ends; `leave` ends with it alive, as
// a careless program would, for the run time to put the timer back.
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

}  // namespace

int main(int argc, char** argv) {
    const bool is_tidy = argc >= 2 && std::strcmp(argv[1], "tidy") == 0;
    if (argc < 2 || (!is_tidy && std::strcmp(argv[1], "leave") != 0)) {
        std::fprintf(stderr, "usage: %s tidy|leave [options]\n", argv[0]);
        return 64;
    }
    argv[1] = argv[0];
    return host::run_program(argc - 1, argv + 1, is_tidy ? tidy : leave, "tune_program");
}
