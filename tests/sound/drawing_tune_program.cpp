// A program in the style of its day: it enters graphics mode, queues a long
// tune on a SoundQ, draws lines and circles until the BIOS clock says the
// tune has had its time, then destroys the SoundQ and leaves graphics.
//   drawing_tune_program [emulator options...]
#include "bgi/graphics.h"
#include "console/console.h"
#include "host/launcher/launcher.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "sound/soundq.h"

namespace {

constexpr int kNotes = 2000;
constexpr std::uint16_t kNoteTicks = 4;  // at tempo 0.5: 2 ticks, each note 3 ticks long
constexpr std::uint32_t kWaitBiosTicks = 18 * 2;

int drawing_tune() {
    int driver = DETECT, mode = 0;
    registerbgidriver(EGAVGA_driver);
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) return 2;

    SoundQ* q = new SoundQ;
    q->tempo(0.5f);
    for (int i = 0; i < kNotes; ++i)
        if (q->note(std::uint16_t(200 + (i % 24) * 40), kNoteTicks) != 0) return 3;

    const std::uint32_t end = getticks() + kWaitBiosTicks;
    int shapes = 0;
    while (getticks() < end && !kbhit()) {
        setcolor(1 + random(15));
        if (shapes % 2) circle(random(640), random(480), 5 + random(60));
        else line(random(640), random(480), random(640), random(480));
        ++shapes;
    }
    delete q;
    closegraph();
    return shapes > 0 ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv) { return host::run_program(argc, argv, drawing_tune, "drawing_tune_program"); }
