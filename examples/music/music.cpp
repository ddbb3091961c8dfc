// A program of its own on the library: a tune queued on a SoundQ plays in
// the background, from the timer interrupt, while the program draws each
// note on a piano roll as it starts. The second time round the same notes
// go faster (a smaller tempo factor). A short inaudible note after each one
// keeps two notes of the same pitch apart. ESC stops the tune.
#include <brixtanola.h>

namespace {

struct Note {
    int pitch;          // 0 (C) to 4 (G), the row it is drawn on
    std::uint16_t ticks;  // at tempo 1.0; a tick is about 2 ms
};

const std::uint16_t kHz[] = {262, 294, 330, 349, 392};  // C D E F G
const char kNames[] = "CDEFG";
const Note kTune[] = {{2, 100}, {2, 100}, {3, 100}, {4, 100}, {4, 100}, {3, 100}, {2, 100}, {1, 100},
                      {0, 100}, {0, 100}, {1, 100}, {2, 100}, {2, 150}, {1, 50},  {1, 200}};
const float kTempos[] = {1.25f, 0.75f};  // slower, then faster

constexpr std::uint16_t kRestHz = 40000, kRestTicks = 4;  // 5 ticks, about 10 ms, not heard
constexpr int kLeft = 10, kWidth = 64, kTopRow = 6;
constexpr double kTickMs = 2386 * 1000.0 / 1193182.0;

struct Played {
    int pitch;
    double start_ms, length_ms;
};

int row_of(int pitch) { return kTopRow + 2 * (4 - pitch); }
int column_at(double ms, double total_ms) { return kLeft + int(ms * (kWidth - 1) / total_ms); }

void draw_frame() {
    fillscreen(' ', 7, 1);
    printc(2, 14, 1, "SoundQ: a tune from the timer interrupt");
    for (int p = 0; p < 5; ++p) {
        char name[2] = {kNames[p], 0};
        printxy(kLeft - 3, row_of(p), 11, 1, name);
    }
    printc(24, 7, 1, "ESC stops the tune");
}

void draw_note(const Played& n, double total_ms) {
    const int from = column_at(n.start_ms, total_ms);
    const int to = column_at(n.start_ms + n.length_ms, total_ms);
    setattr(std::int16_t(from), std::int16_t(row_of(n.pitch)), std::int16_t(to - from > 1 ? to - from - 1 : 1), 15, 4);
}

}  // namespace

int music() {
    draw_frame();
    cursoroff();
    SoundQ q;
    // The player starts the first note on its sixth tick; every note lasts
    // its queued ticks plus one.
    Played played[std::size(kTune) * std::size(kTempos)];
    int count = 0;
    double at = 6 * kTickMs;
    for (float tempo : kTempos) {
        q.tempo(tempo);
        for (const Note& n : kTune) {
            q.note(kHz[n.pitch], n.ticks);
            SoundQ::add(kRestHz, kRestTicks);  // not scaled by the tempo
            const double length = (std::uint16_t(n.ticks * tempo) + 1) * kTickMs;
            played[count++] = {n.pitch, at, length};
            at += length + (kRestTicks + 1) * kTickMs;
        }
    }
    const double total_ms = at;

    // Draw while it plays: each note as it starts, and where the tune is.
    int drawn = 0;
    double elapsed = 0;
    bool stopped = false;
    while (elapsed < total_ms && !stopped) {
        while (drawn < count && played[drawn].start_ms <= elapsed) draw_note(played[drawn++], total_ms);
        setattr(std::int16_t(kLeft), 18, std::int16_t(column_at(elapsed, total_ms) - kLeft + 1), 0, 3);
        printfxy(std::int16_t(kLeft), 20, 7, 1, "%5.1f s of %4.1f s", elapsed / 1000, total_ms / 1000);
        if (kbhit() && getch() == 27) stopped = true;
        delay(20);
        elapsed += 20;
    }
    SoundQ::clear();  // the last tone is not heard from its end on
    printc(22, 15, 1, stopped ? "Stopped. Press any key to end" : "Press any key to end");
    getch();
    cursoron();
    dos_puts("Goodbye.");
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, music, "music"); }
