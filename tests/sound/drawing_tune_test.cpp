// A program of its day with a SoundQ (graphics, a long tune queued with
// note(), lines and circles drawn until the BIOS clock says the time is up,
// the SoundQ destroyed), run headless and in a window: the notes come every
// three ticks while it draws, the wait ends early by the BIOS clock's 1.7%
// gain, and the speaker is silent at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "pc/pit.h"
#include "sdl/xvfb_server.h"
#include "support/run_demo.h"
#include "support/temp_folder.h"
#include "support/trace_reader.h"

namespace {

const double kTickMs = 2386 * 1000.0 / pc::kPitHz;

// The speaker's changes: the first on the sixth tick, then one every three
// ticks (duration 4 at tempo 0.5 is 2, lasting 3), and silence at the end,
// when 36 BIOS ticks of a timer chained every 27th tick have passed. In real
// time a host stopped for long makes the PC skip ahead (`strict` false): the
// window's run goes at a quarter of the host's speed, so that only a stop of
// 400 ms does, and most changes must still keep their spacing.
void expect_tune_while_drawing(const std::vector<TraceEvent>& trace, bool strict) {
    std::vector<TraceEvent> speaker;
    for (const TraceEvent& e : trace)
        if (e.event == "speaker") speaker.push_back(e);
    ASSERT_GE(speaker.size(), strict ? 300u : 100u);
    const double tolerance = strict ? 0.01 : 0.5;
    EXPECT_NEAR(speaker.front().t_ms, 6 * kTickMs, tolerance + 0.1);
    std::size_t spaced = 0;
    for (std::size_t i = 1; i + 1 < speaker.size(); ++i)
        spaced += std::fabs(speaker[i].t_ms - speaker[i - 1].t_ms - 3 * kTickMs) <= tolerance;
    EXPECT_GE(double(spaced), (strict ? 1.0 : 0.9) * double(speaker.size() - 2)) << "notes three ticks apart";
    EXPECT_EQ(speaker.back().value, 0) << "destroying the SoundQ silences the speaker";
    const double fast_bios_ms = 36 * 27 * kTickMs;  // about 1944 ms, not 1977
    if (!strict) return;
    EXPECT_NEAR(speaker.back().t_ms, fast_bios_ms, 10);
    EXPECT_NEAR(double(speaker.size() - 1), (fast_bios_ms - 6 * kTickMs) / (3 * kTickMs), 3);
}

TEST(DrawingTune, HeadlessPlaysEveryNoteOnItsTickWhileTheProgramDraws) {
    const DemoRun run = run_program_script(DRAWING_TUNE_PROGRAM, {}, "", {"--trace=trace.json"});
    ASSERT_EQ(run.status, 0) << run.err;
    expect_tune_while_drawing(read_trace(run.dir + "/trace.json"), true);
}

TEST(DrawingTune, WindowHostPlaysTheSameTune) {
    if (!WINDOW_HOST) GTEST_SKIP() << "built without the window host";
    sdl_test::XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.start(error)) << error;
    TempFolder folder("drawing_tune");
    const std::string cmd = "cd '" + folder.path + "' && SDL_AUDIODRIVER=dummy timeout 120 '" DRAWING_TUNE_PROGRAM
                            "' --host=sdl --speed=0.25 --exit-at-end --scale=1 --mute --trace=window.json >out.txt 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << read_file(folder.path + "/out.txt");
    expect_tune_while_drawing(read_trace(folder.path + "/window.json"), false);
}

}  // namespace
