// A program of its own on the sound queue: a little keyboard organ in text
// mode. Each of the keys 1 to 8 queues a note of the C major scale and the
// program goes on at once; T doubles the length of the notes that follow, Q
// silences the queue (the tone ends when the note sounding runs out), F
// fills the queue to see where it stops; ESC ends. What the queue answered
// is written out at the end.
#include <brixtanola.h>

#include <string>

namespace {

constexpr std::uint16_t kScale[] = {262, 294, 330, 349, 392, 440, 494, 523};
constexpr std::uint16_t kNoteTicks = 49;  // 50 ticks of about 2 ms: 100 ms

}  // namespace

int sound_keys() {
    clrscr();
    dos_puts("Keys 1-8 play, T slower, Q quiet, F fill, ESC ends.");
    auto* organ = new SoundQ;
    std::string answers;
    for (;;) {
        const int key = getch();
        if (key == 27) break;
        if (key >= '1' && key <= '8') answers += std::to_string(organ->note(kScale[key - '1'], kNoteTicks)) + " ";
        if (key == 't') organ->tempo(2.0f);
        if (key == 'q') answers += "q" + std::to_string(SoundQ::clear()) + " ";
        if (key == 'f') {
            // 18 Hz or less leaves the tone as it is: these only take time.
            int queued = 0;
            while (SoundQ::add(10, 0) == 0) ++queued;
            answers += "f" + std::to_string(queued) + " ";
            answers += "full" + std::to_string(organ->note(440, 1)) + " ";
        }
    }
    delete organ;
    dos_printf("answers: %s\n", answers.c_str());
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, sound_keys, "sound_keys"); }
