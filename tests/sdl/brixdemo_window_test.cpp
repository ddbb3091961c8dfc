// End to end: brixdemo in the window host under a virtual X server, driven
// by a script; the window's own pixels of a snapshot equal the headless
// run's snapshot of the same screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/render/png.h"
#include "support/demo_keys.h"
#include "support/temp_folder.h"
#include "xvfb_server.h"

namespace {

namespace fs = std::filesystem;

class BrixdemoWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const char* exe = std::getenv("BRIXDEMO");
        brixdemo_ = exe && *exe ? exe : BRIXDEMO_PATH;
        fs::create_directories(dir_ / "window");
        fs::create_directories(dir_ / "headless");
        std::string error;
        ASSERT_TRUE(xvfb_.start(error)) << error;
    }

    std::string script(const std::string& text) {
        const fs::path p = dir_ / "script.txt";
        std::ofstream(p) << text;
        return p.string();
    }

    int run(const std::string& args, const std::string& env = "") {
        // A window host runs in real time with no time limit: a script that
        // does not end the program must not hang the test.
        const std::string cmd = env + "timeout 600 " + brixdemo_ +
                                " " + args + " >" + (dir_ / "out.txt").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    host::Image load(const fs::path& p) {
        host::Image img;
        std::string error;
        EXPECT_TRUE(host::read_png(p.string(), img, error)) << error;
        return img;
    }

    std::string brixdemo_;
    const TempFolder folder_{"brixdemo-window"};
    const fs::path dir_ = folder_.path;
    sdl_test::XvfbServer xvfb_;
};

TEST_F(BrixdemoWindow, WindowSnapshotEqualsHeadlessSnapshot) {
    const std::string s = script(
        "until text \"Mouse driver not found\"\n"
        "wait 200ms\n"
        "snap prompt\n"
        "key ESC\n");
    const std::string common = " --no-mouse --script=" + s;
    ASSERT_EQ(run("--host=sdl --scale=1 --mute" + common + " --snap-dir=" + (dir_ / "window").string()), 1)
        << "ESC at the mouse prompt ends with status 1";
    ASSERT_EQ(run("--host=headless" + common + " --snap-dir=" + (dir_ / "headless").string()), 1);

    const host::Image window = load(dir_ / "window" / "prompt.window.png");
    const host::Image same_run = load(dir_ / "window" / "prompt.png");
    const host::Image headless = load(dir_ / "headless" / "prompt.png");
    ASSERT_EQ(window.width, 720);
    ASSERT_EQ(window.height, 400);
    EXPECT_EQ(window.pixels, same_run.pixels) << "the window shows exactly the picture of its PC";

    // Against the headless run: the same screen; only the blinking cursor
    // may be in another phase, as real and virtual time differ by a few ms.
    ASSERT_EQ(headless.width, window.width);
    ASSERT_EQ(headless.height, window.height);
    int min_x = window.width, min_y = window.height, max_x = -1, max_y = -1;
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x)
            if (window.at(x, y) != headless.at(x, y)) {
                min_x = std::min(min_x, x), max_x = std::max(max_x, x);
                min_y = std::min(min_y, y), max_y = std::max(max_y, y);
            }
    if (max_x >= 0) {
        EXPECT_EQ(min_x / 9, max_x / 9) << "differences beyond one cell";
        EXPECT_EQ(min_y / 16, max_y / 16) << "differences beyond one cell";
    }
}

TEST_F(BrixdemoWindow, WindowShowsTheWelcomeScreenAsItsPcHasIt) {
    // Sliding stars, blinking text, a framed window: in real time, several
    // snapshots while it moves.
    const std::string s = script(script_to_the_stars() +
                                 "snap stars1\nwait 130ms\nsnap stars2\nwait 270ms\nsnap stars3\n"
                                 "key ENTER\nuntil text \"Text Mode Features\"\n"
                                 "until text \"Press <ENTER> to continue\" within 30s\nkey ESC\n");
    ASSERT_EQ(run("--host=sdl --scale=2 --speed=4 --mute --script=" + s + " --snap-dir=" + (dir_ / "window").string()), 0);
    for (const char* name : {"stars1", "stars2", "stars3"}) {
        const host::Image window = load(dir_ / "window" / (std::string(name) + ".window.png"));
        const host::Image picture = load(dir_ / "window" / (std::string(name) + ".png"));
        EXPECT_EQ(window.width, 720) << name << ": read back at one pixel per picture pixel";
        EXPECT_TRUE(window.pixels == picture.pixels) << name;
    }
}

TEST_F(BrixdemoWindow, WholeDemoRunsToTheFarewellAndItsGraphicsShowAsTheirPcHasThem) {
    std::string graphics = script_through_graphics_screens();
    const std::string title = script_graphics_title();
    ASSERT_EQ(graphics.rfind(title, 0), 0u);
    graphics.replace(0, title.size(), "until pixel 10 470 7\nuntil idle\nsnap title\nkey ENTER\n");
    const std::string s =
        script(script_through_text_screens() + script_through_vidbios_screens() + graphics + "until exit within 10s\n");
    const int status = run("--host=sdl --speed=16 --mute --script=" + s + " --snap-dir=" + (dir_ / "window").string());
    std::ifstream out(dir_ / "out.txt");
    const std::string text((std::istreambuf_iterator<char>(out)), {});
    ASSERT_EQ(status, 0) << text;
    EXPECT_NE(text.find("Thank you for previewing the Brixtanola library from\nTamberlyn\n"), std::string::npos) << text;
    const host::Image window = load(dir_ / "window" / "title.window.png");
    const host::Image picture = load(dir_ / "window" / "title.png");
    EXPECT_EQ(window.width, 640);
    EXPECT_TRUE(window.pixels == picture.pixels);
}

TEST_F(BrixdemoWindow, BadScriptIsRefusedBeforeAWindowOpens) {
    EXPECT_EQ(run("--host=sdl --mute --script=" + script("frobnicate 3\n")), 64);
    std::ifstream out(dir_ / "out.txt");
    std::string text((std::istreambuf_iterator<char>(out)), {});
    EXPECT_NE(text.find(":1"), std::string::npos) << text;
}

TEST_F(BrixdemoWindow, WithoutASoundCardOnlyOurOwnLineSaysSo) {
    // The sound library's own complaints (on a machine without a card) are
    // not the user's to read; with a card there is nothing to say at all.
    const std::string s = script("until text \"Mouse driver not found\"\nkey ESC\n");
    EXPECT_EQ(run("--host=sdl --scale=1 --no-mouse --script=" + s, "SDL_AUDIODRIVER=alsa "), 1);
    std::ifstream out(dir_ / "out.txt");
    std::string text((std::istreambuf_iterator<char>(out)), {});
    EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
}

TEST_F(BrixdemoWindow, NoDisplayIsSaidAndEndsWithTheUsageStatus) {
    // No window can open; SDL would otherwise draw into one nobody sees.
    EXPECT_EQ(run("--host=sdl --mute", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "), 64);
    std::ifstream out(dir_ / "out.txt");
    std::string text((std::istreambuf_iterator<char>(out)), {});
    EXPECT_EQ(text.rfind("brixdemo: cannot open a window: there is no display", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "our message alone:\n" << text;
}

}  // namespace
