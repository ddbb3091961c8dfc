// Playing a script: waiting on the picture and on the program, and the
// lines a program that has ended leaves unplayed.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_demo.h"

namespace {

DemoRun draw(const std::string& script) { return run_program_script(WAIT_PROGRAM, {"draw"}, script, {"--max-time=60s"}); }

TEST(ScriptWaits, ModePixelAndIdleFollowTheProgram) {
    DemoRun r = draw(R"(until mode 0x12 within 2s
until pixel 100 50 14 within 2s
until idle within 1s
snap drawn
key x
until exit within 1s
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "done\n");
    EXPECT_TRUE(std::filesystem::exists(r.dir + "/drawn.png"));
}

TEST(ScriptWaits, AnEditFieldWaitingForKeysAndTheMouseIsIdle) {
    // The form's field puts its cursor back on every turn of its wait and
    // looks at the mouse as well as the keys: still a program that waits.
    DemoRun r = run_program_script(DEMO_SCREEN_RUNNER, {"form"}, R"(until text "Enjoying demo thus far?"
until idle within 1s
type "Ann"
until idle within 1s
snap typed
key UP
key ENTER
until exit within 5s
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(read_file(r.dir + "/typed.txt").find("Ann"), std::string::npos);
}

TEST(ScriptWaits, EachSaysWhatItSawWhenItsTimeRunsOut) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        // Busy with its delay, the program is not waiting for a key.
        {"until idle within 300ms\n", "script line 1: the program did not wait for a key or the mouse in time"},
        {"until mode 18\nuntil mode 3 within 1s\n", "script line 2: the video mode did not become 3 in time (it is 18)"},
        {"until pixel 100 50 14\nuntil pixel 100 50 3 within 1s\n",
         "script line 2: pixel 100 50 did not become colour 3 in time (it is 14)"},
        {"until pixel 0 0 0 within 100ms\n", "(the screen is in a text mode)"},
        {"until mode 18\nuntil pixel 640 0 0 within 100ms\n", "(the screen is 640x480)"},
    };
    for (const Case& c : cases) {
        DemoRun r = draw(c.script);
        EXPECT_EQ(r.status, 125) << c.script << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << r.err;
    }
}

TEST(ScriptClicks, ClicksInARowAreEachAPress) {
    struct Case {
        const char* script;
        const char* out;
    } cases[] = {
        {"until idle\nclick left 10 10\nclick left 200 100\nclick\nkey x\n", "3 presses\n"},
        {"until idle\nclick right\nclick\nkey x\n", "1 presses\n"},
        {"until idle\npress left\nclick\nkey x\n", "1 presses\n"},  // held down through the click
    };
    for (const Case& c : cases) {
        DemoRun r = run_program_script(WAIT_PROGRAM, {"clicks"}, c.script, {"--max-time=10s"});
        EXPECT_EQ(r.status, 0) << c.script << r.err;
        EXPECT_EQ(r.out, c.out) << c.script;
    }
}

TEST(ScriptEnd, ALineLeftForAnEndedProgramFailsTheRun) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    } cases[] = {
        {"until idle\nkey x\nsnap late\n", 126,
         "script line 3: the program ended (exit code 0) before this line could be played"},
        {"until idle\nkey x\nwait 1s\nkey y\n", 126, "script line 4:"},
        {"until idle\nkey x\nwait 2s\nuntil text \"never\"\n", 126, "script line 4:"},
        // Time, the end itself, and the key that ended it need nothing more.
        {"until idle\nkey x\nwait 2s\nuntil exit\n", 0, ""},
    };
    for (const Case& c : cases) {
        DemoRun r = draw(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << r.err;
        EXPECT_EQ(r.out, "done\n") << c.script;
    }
}

}  // namespace
