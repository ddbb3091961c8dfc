// End to end: brixtour on the headless host, played by a script through all
// its screens. The snapshots show the window dragged and resized, the
// bitmap in its five write modes and opened by a double click, the check
// box and radio buttons, and the dialog; the speaker trace shows the music
// going on meanwhile, at the speed chosen, until it is switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "host/render/png.h"
#include "support/run_demo.h"
#include "tour_script.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kBlue = 0x0000AA, kMagenta = 0xAA00AA, kRed = 0xAA0000, kLightGray = 0xAAAAAA;
constexpr std::uint32_t kDarkGray = 0x555555, kLightCyan = 0x55FFFF, kYellow = 0xFFFF55, kWhite = 0xFFFFFF;

struct Tone {
    double t_ms;
    int hz;
};

class TourRun : public ::testing::Test {
protected:
    void TearDown() override {
        if (!run.dir.empty()) fs::remove_all(run.dir);
    }
    void play(const std::string& script, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> options = {"--trace=trace.json"};
        options.insert(options.end(), extra.begin(), extra.end());
        run = run_program_script(BRIXTOUR_PATH, {}, script, options);
    }
    host::Image snap(const std::string& name) {
        host::Image img;
        std::string error;
        EXPECT_TRUE(host::read_png(run.dir + "/" + name + ".png", img, error)) << error;
        if (img.pixels.empty()) img.resize(640, 480);
        return img;
    }
    std::vector<Tone> speaker() {
        std::vector<Tone> tones;
        std::istringstream in(read_file(run.dir + "/trace.json"));
        static const std::regex line(R"(\{"t_ms":([0-9.]+),"event":"speaker","hz":([0-9]+)\})");
        std::smatch m;
        for (std::string s; std::getline(in, s);)
            if (std::regex_match(s, m, line)) tones.push_back({std::stod(m[1]), std::stoi(m[2])});
        return tones;
    }
    DemoRun run;
};


TEST_F(TourRun, EveryScreenPlaysThroughWithMusicBeneath) {
    play(kWholeTour);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Thank you for taking the Brixtanola tour.\n");
    EXPECT_FALSE(fs::exists(run.dir + "/TOUR.BMP")) << "the tour's files are gone at its end";
    EXPECT_FALSE(fs::exists(run.dir + "/Music.w"));

    // The window at (140, 120), dragged by 100, 70, then its corner by 50, 30.
    const host::Image windows = snap("windows"), moved = snap("moved");
    EXPECT_EQ(windows.at(200, 130), kBlue) << "title bar";
    EXPECT_EQ(windows.at(300, 250), kLightCyan) << "body";
    EXPECT_EQ(moved.at(300, 200), kBlue);
    EXPECT_EQ(moved.at(480, 330), kLightCyan);
    const host::Image resized = snap("resized"), closed = snap("closed");
    EXPECT_EQ(resized.at(530, 355), kLightCyan) << "the window grown to its corner";
    EXPECT_NE(closed.at(530, 355), kLightCyan) << "closed by its close box";
    // Where the window first stood, the screen it hid is back, whether put
    // back from memory (the drag) or from its file (the close box).
    for (int y = 122; y < 268; ++y)
        for (int x = 142; x < 238; ++x) ASSERT_EQ(moved.at(x, y), closed.at(x, y)) << x << "," << y;

    // The emblem copied, and over the stripes: at (40, 40) of the picture
    // its blue lies on the magenta stripe.
    const host::Image bitmaps = snap("bitmaps");
    for (int y = 84; y < 132; ++y)
        for (int x = 0; x < 48; ++x) ASSERT_EQ(bitmaps.at(150 + x, y), bitmaps.at(40 + x, y)) << x << "," << y;
    const struct { int x; std::uint32_t rgb; const char* mode; } modes[] = {
        {190, kBlue, "COPY"}, {286, kRed, "XOR"}, {382, kMagenta, "OR"}, {478, kBlue, "AND"}, {574, kYellow, "NOT"}};
    for (const auto& m : modes) EXPECT_EQ(bitmaps.at(m.x, 124), m.rgb) << m.mode;
    // Moved across the field, it waits under the pointer; a double click
    // opens its window.
    EXPECT_EQ(snap("waiting").at(261, 285), kBlue);
    EXPECT_EQ(snap("info").at(230, 260), kBlue) << "the window's title bar";

    const host::Image choices = snap("choices"), silent = snap("silent");
    EXPECT_EQ(choices.at(335, 183), kDarkGray) << "Fast chosen";
    EXPECT_EQ(choices.at(335, 159), kLightGray) << "Normal no longer";
    EXPECT_EQ(silent.at(95, 135), kLightGray) << "the music box cleared";
    const host::Image dialog = snap("dialog");
    EXPECT_EQ(dialog.at(220, 200), kDarkGray) << "the sunken dialog";
    EXPECT_EQ(dialog.at(420, 260), kWhite);

    // The music: the whole tune, with no pause longer than its longest
    // note, through the drag (1.0-1.3 s) and the resize (1.5-1.9 s), faster
    // once Fast is chosen, and silent once switched off.
    const std::vector<Tone> tones = speaker();
    std::vector<Tone> audible;
    for (const Tone& t : tones)
        if (t.hz > 0 && t.hz < 20000) audible.push_back(t);
    ASSERT_GT(audible.size(), 30u);
    ASSERT_EQ(tones.back().hz, 0) << "the speaker off at the end";
    std::set<int> heard;
    for (const Tone& t : audible) heard.insert(t.hz);
    EXPECT_EQ(heard, (std::set<int>{262, 294, 330, 349, 392}));
    double longest = 0;
    int during_drag = 0, during_resize = 0, in_last_second = 0;
    for (std::size_t i = 1; i < tones.size() && tones[i].t_ms <= audible.back().t_ms; ++i)
        longest = std::max(longest, tones[i].t_ms - tones[i - 1].t_ms);
    for (const Tone& t : audible) {
        during_drag += t.t_ms > 1000 && t.t_ms < 1300;
        during_resize += t.t_ms > 1500 && t.t_ms < 1900;
        in_last_second += t.t_ms > audible.back().t_ms - 1000;
    }
    EXPECT_LT(longest, 600);
    EXPECT_GT(during_drag, 0);
    EXPECT_GT(during_resize, 0);
    EXPECT_GT(audible[1].t_ms - audible[0].t_ms, 250) << "crotchets of 280 ms at first";
    EXPECT_GE(in_last_second, 5) << "about 140 ms a note when fast";
    EXPECT_LT(audible.back().t_ms, tones.back().t_ms - 900) << "silent after the music box is cleared";
}

TEST_F(TourRun, EscAsksFirstAndCancelGoesBackToTheScreen) {
    play(R"(
wait 500ms
key ESC
wait 300ms
snap asked
key ESC
wait 300ms
snap back
mouse 240 240
press left
wait 100ms
release left
wait 300ms
key ESC
wait 300ms
mouse 240 240
click
until exit within 5s
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Thank you for taking the Brixtanola tour.\n");
    EXPECT_EQ(snap("asked").at(220, 200), kDarkGray) << "the dialog over the first screen";
    const host::Image back = snap("back");
    EXPECT_NE(back.at(220, 200), kDarkGray) << "CANCEL: the dialog gone";
    EXPECT_EQ(back.at(200, 130), kBlue) << "the window screen again";
}

// Left on its first screen for 45 minutes, longer than the sound queue's
// table holds notes for when it never runs empty: the tune is heard whole
// every time, each play starting where the one before ended, without a gap.
TEST_F(TourRun, TheTuneGoesOnWholeForAsLongAsTheTourRuns) {
    play("wait 1s\nwait 2700s\nkey ESC\nwait 1s\nkey ENTER\nuntil exit within 10s\n", {"--max-time=50m"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<Tone> notes;
    for (const Tone& t : speaker())
        if (t.hz > 0 && t.hz < 20000) notes.push_back(t);
    // E E F G G F E D C C D E E D D, E E F G G F E D C C D E D C C.
    const std::string tune = "EEFGGFEDCCDEEDDEEFGGFEDCCDEDCC";
    const std::map<int, char> names = {{262, 'C'}, {294, 'D'}, {330, 'E'}, {349, 'F'}, {392, 'G'}};
    std::string heard;
    for (const Tone& t : notes) heard += names.count(t.hz) ? names.at(t.hz) : '?';
    ASSERT_GT(heard.size(), 280u * tune.size()) << "about 9 s a play, for 45 minutes";
    // Every play but the one the ESC cut short.
    const std::size_t whole = heard.size() / tune.size();
    for (std::size_t play = 0; play < whole; ++play)
        ASSERT_EQ(heard.substr(play * tune.size(), tune.size()), tune) << "play " << play << " of " << whole;
    double longest = 0;
    for (std::size_t i = 1; i < whole * tune.size(); ++i) longest = std::max(longest, notes[i].t_ms - notes[i - 1].t_ms);
    EXPECT_LT(longest, 700) << "no note waits longer than the longest of the tune (a minim and its breath)";
}

TEST_F(TourRun, WithoutAMouseOrAGraphicsDisplayItSaysWhyAndEnds) {
    play("", {"--no-mouse"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "The tour needs a mouse driver.\n");
    fs::remove_all(run.dir);
    play("", {"--no-graphics"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.rfind("The tour needs a VGA display: ", 0), 0u) << run.out;
}

}  // namespace
