// The terminal host in a real terminal: tmux runs the probe program; keys
// and mouse reports go in with send-keys, and every way out must leave the
// terminal as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/temp_folder.h"
#include "support/demo_keys.h"
#include "support/run_demo.h"
#include "tmux_session.h"

namespace host::terminal {
namespace {

using namespace std::chrono_literals;

class ProbeInTmux : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        dir_ = make_temp_folder("brix-term");
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override {
        tmux_.reset();
        if (!dir_.empty()) std::system(("rm -rf " + shell_quote(dir_)).c_str());
    }

    // The probe, then what the terminal is like after it: its exit status
    // and its settings.
    void start(int columns = 80, int rows = 25) {
        // The crash case wants the fault itself, not the address sanitizer's
        // report of it, in a sanitized build.
        std::string inner = "echo $$ > " + dir_ + "/pid; ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}handle_segv=0 exec " +
                            TERMINAL_PROBE;
        // The outer shell shares the probe's process group, so it gets the
        // terminal's SIGINT too: it must outlive it to report.
        std::string command = "trap true INT; sh -c " + shell_quote(inner) + "; echo EXIT=$?; stty -a > " +
                              dir_ + "/stty; sleep 600";
        tmux_ = std::make_unique<TmuxSession>(columns, rows, command);
        ASSERT_TRUE(tmux_->wait_for_text("Terminal probe")) << "the probe did not start";
    }
    pid_t probe_pid() const { return pid_t(std::atoi(read_file(dir_ + "/pid").c_str())); }
    std::string line(int row) const {
        auto lines = tmux_->capture();
        return row < int(lines.size()) ? lines[row] : "";
    }

    std::string dir_;
    std::unique_ptr<TmuxSession> tmux_;
};

TEST_F(ProbeInTmux, KeysReachTheProgram) {
    struct KeyCase {
        const char* keys;  // as send-keys names them
        int code, extended;
    };
    const KeyCase cases[] = {
        {"a", 97, 0},      {"Z", 90, 0},      {"Enter", 13, 0},  {"Tab", 9, 0},      {"BSpace", 8, 0},
        {"Up", 0, 72},     {"Down", 0, 80},   {"Left", 0, 75},   {"Right", 0, 77},   {"Home", 0, 71},
        {"End", 0, 79},    {"IC", 0, 82},     {"DC", 0, 83},     {"PPage", 0, 73},   {"NPage", 0, 81},
        {"F1", 0, 59},     {"F5", 0, 63},     {"F10", 0, 68},    {"F12", 0, 134},    {"C-a", 1, 0},
        {"M-x", 0, 45},    {"BTab", 0, 15},   {"Space", 32, 0},
    };
    start();
    int count = 0;
    for (const auto& c : cases) {
        tmux_->send_keys(c.keys);
        std::string want_count = "count " + std::to_string(++count);
        bool came = tmux_->wait_for(
            [&](const auto& lines) {
                const std::string& l = lines.size() > 6 ? lines[6] : "";
                return l.size() >= want_count.size() && l.substr(l.size() - want_count.size()) == want_count;
            });
        ASSERT_TRUE(came) << c.keys << ": no key came; line 7: " << line(6);
        char want[40];
        std::snprintf(want, sizeof want, "key %3d %3d ", c.code, c.extended);
        EXPECT_EQ(line(6).substr(0, 12), want) << c.keys;
    }
}

TEST_F(ProbeInTmux, PasteLongerThanTheBiosBufferArrivesWhole) {
    start();
    tmux_->send_keys("-l " + shell_quote(std::string(100, 'p')));
    EXPECT_TRUE(tmux_->wait_for_text("count 100")) << line(6);
}

TEST_F(ProbeInTmux, MouseReportsMoveThePointer) {
    start();
    tmux_->send_bytes("\x1b[<0;11;4M");  // left button down at column 11, row 4
    EXPECT_TRUE(tmux_->wait_for_text("mouse  80  24 buttons 1")) << line(7);
    tmux_->send_bytes("\x1b[<32;21;6M\x1b[<0;21;6m");  // dragged, then up
    EXPECT_TRUE(tmux_->wait_for_text("mouse 160  40 buttons 0 presses 1")) << line(7);
}

TEST_F(ProbeInTmux, AClickWhosePressAndReleaseComeTogetherIsSeen) {
    start();
    for (int i = 1; i <= 3; ++i) {
        tmux_->send_bytes("\x1b[<0;11;4M\x1b[<0;11;4m");  // one write, as a tap sends it
        EXPECT_TRUE(tmux_->wait_for_text("buttons 0 presses " + std::to_string(i))) << line(7);
    }
}

TEST_F(ProbeInTmux, AltKeyHoldsAltForAMoment) {
    start();
    tmux_->send_keys("M-x");
    // The probe shows the shift state while it polls, and counts the times
    // it saw ALT go down: down once, then up.
    EXPECT_TRUE(tmux_->wait_for_text("alt presses 1")) << line(8);
    EXPECT_TRUE(tmux_->wait_for_text("alt 0 ctrl 0 alt presses 1")) << line(8);
}

TEST_F(ProbeInTmux, GraphicsPageShowsAsColouredSymbols) {
    start();
    tmux_->send_keys("g");
    // Four bands: blue and red above, green and yellow below (256 colours
    // here: tmux announces no truecolour).
    auto shows = [this](const char* sgr) {
        return tmux_->wait_for([&](const auto&) { return tmux_->capture_with_colours().find(sgr) != std::string::npos; });
    };
    EXPECT_TRUE(shows("48;5;19m")) << tmux_->capture_with_colours();
    EXPECT_TRUE(shows("48;5;124m"));
    EXPECT_TRUE(shows("48;5;34m"));
    EXPECT_TRUE(shows("48;5;227m"));
    EXPECT_FALSE(tmux_->wait_for_text("Terminal probe", 200ms));
    tmux_->send_keys("t");
    EXPECT_TRUE(tmux_->wait_for_text("Terminal probe"));
}

TEST_F(ProbeInTmux, ResizeRedraws) {
    // The notice of a small terminal, whole at each size.
    start(60, 20);
    EXPECT_TRUE(tmux_->wait_for_text("Terminal 60x20 is smaller than the PC screen (80x25):"));
    EXPECT_TRUE(tmux_->wait_for_text("enlarge it to see all."));
    tmux_->resize(40, 12);
    EXPECT_TRUE(tmux_->wait_for_text("Terminal 40x12, PC screen 80x25:"));
    EXPECT_TRUE(tmux_->wait_for_text("enlarge it to see all."));
    tmux_->resize(100, 30);
    // Centred in the larger terminal: the title moves right and down, the notice goes.
    EXPECT_TRUE(tmux_->wait_for([](const auto& lines) {
        return lines.size() > 2 && lines[2].find("Terminal probe") == 43;
    })) << tmux_->capture()[2];
    EXPECT_FALSE(tmux_->wait_for_text("is smaller", 200ms));
}

// A stop (kill -TSTP; CTRL+Z is the program's own key) hands the terminal
// back to the shell, and `fg` gives the program its screen again.
TEST_F(ProbeInTmux, StopGivesTheTerminalBackAndFgTakesItAgain) {
    tmux_ = std::make_unique<TmuxSession>(80, 25, "bash --norc --noprofile -i");
    ASSERT_TRUE(tmux_->wait_for([this](const auto&) { return tmux_->display("#{pane_current_command}") == "bash"; }));
    tmux_->send_keys(shell_quote("sh -c 'echo $$ > " + dir_ + "/pid; exec " + TERMINAL_PROBE + "'") + " Enter");
    ASSERT_TRUE(tmux_->wait_for_text("Terminal probe"));
    kill(probe_pid(), SIGTSTP);
    EXPECT_TRUE(tmux_->wait_for_text("Stopped"));
    EXPECT_EQ(tmux_->display("#{alternate_on} #{mouse_any_flag} #{cursor_flag}"), "0 0 1");
    tmux_->send_keys("fg Enter");
    EXPECT_TRUE(tmux_->wait_for_text("Terminal probe"));
    EXPECT_EQ(tmux_->display("#{alternate_on} #{mouse_any_flag}"), "1 1");
    tmux_->send_keys("a");
    EXPECT_TRUE(tmux_->wait_for_text("key  97"));
    tmux_->send_keys("Escape");
    EXPECT_TRUE(tmux_->wait_for_text("probe done"));
}

struct ExitCase {
    const char* what;
    const char* keys;  // nullptr: a signal instead
    int signal;
    int status;
    const char* output;  // what the program wrote, shown after the restore
};

class ExitPaths : public ProbeInTmux, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitPaths, LeaveTheTerminalUsable) {
    const ExitCase& c = GetParam();
    start();
    if (c.keys)
        tmux_->send_keys(c.keys);
    else
        kill(probe_pid(), c.signal);
    ASSERT_TRUE(tmux_->wait_for_text("EXIT=" + std::to_string(c.status))) << c.what;
    EXPECT_EQ(tmux_->display("#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag} #{cursor_flag}"), "0 0 0 1")
        << c.what;
    ASSERT_TRUE(tmux_->wait_for([&](const auto&) { return !read_file(dir_ + "/stty").empty(); }));
    std::string stty = read_file(dir_ + "/stty");
    for (std::string flag : {"icanon", "echo", "icrnl", "opost", "isig"}) {
        EXPECT_NE(stty.find(flag), std::string::npos) << c.what << ": no " << flag << "\n" << stty;
        EXPECT_EQ(stty.find("-" + flag + " "), std::string::npos) << c.what << ": " << flag << " is off\n" << stty;
    }
    if (*c.output) {
        EXPECT_TRUE(tmux_->wait_for_text(c.output)) << c.what;
    }
    EXPECT_TRUE(tmux_->wait_for_text("probe wrote to stderr")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ProbeInTmux, ExitPaths,
    ::testing::Values(ExitCase{"ESC", "Escape", 0, 0, "probe done"},
                      ExitCase{"exit through DOS", "x", 0, 3, "probe exit through DOS"},
                      ExitCase{"exit() past the host", "e", 0, 5, "probe calls exit"},
                      ExitCase{"crash", "q", 0, 128 + SIGSEGV, ""},
                      ExitCase{"uncaught exception", "u", 0, 128 + SIGABRT, "probe exception"},
                      ExitCase{"CTRL+C", "C-c", 0, 128 + SIGINT, ""},
                      ExitCase{"SIGTERM", nullptr, SIGTERM, 128 + SIGTERM, ""},
                      ExitCase{"SIGHUP", nullptr, SIGHUP, 128 + SIGHUP, ""}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });


}  // namespace
}  // namespace host::terminal

namespace host::terminal {
namespace {

std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(rtrim(l));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::vector<std::string> trimmed(std::vector<std::string> lines) {
    for (auto& l : lines) l = rtrim(l);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The demo in tmux shows what the headless host's text snapshot shows at
// the same points: the first prompt, and the prompt of the features screen
// (played faster than life, so that the test takes seconds).
TEST_F(ProbeInTmux, DemoScreensEqualHeadlessSnapshots) {
    const char* env = std::getenv("BRIXDEMO");
    const std::string demo = env ? env : BRIXDEMO_PATH;
    DemoRun headless = run_demo(
        "until text \"Press any key to begin\"\n"
        "snap begin\n"
        "key ENTER\n"
        "until text \"Press <ENTER> to continue\"\n"
        "key ENTER\n"
        "until text \"Text Mode Features\"\n"
        "until text \"Press <ENTER> to continue\" within 300s\n"
        "wait 1s\n"
        "snap features\n"
        "key ESC\n"
        "until exit\n");
    ASSERT_EQ(headless.status, 0) << headless.err;

    std::string command = shell_quote(demo) + " --host=terminal --speed=8; echo EXIT=$?; sleep 600";
    tmux_ = std::make_unique<TmuxSession>(80, 25, command);
    // The terminal shows the headless run's snapshot once the screen is
    // drawn whole: waits for it (and says what it shows when it does not).
    auto shows = [&](const std::string& snapshot) {
        const std::vector<std::string> want = lines_of(read_file(headless.dir + "/" + snapshot));
        if (tmux_->wait_for([&](const auto& lines) { return trimmed(lines) == want; }, 30s)) return true;
        EXPECT_EQ(trimmed(tmux_->capture()), want);
        return false;
    };

    ASSERT_TRUE(tmux_->wait_for_text("Press any key to begin"));
    EXPECT_TRUE(shows("begin.txt"));

    tmux_->send_keys("Enter");
    ASSERT_TRUE(tmux_->wait_for_text("Press <ENTER> to continue"));
    tmux_->send_keys("Enter");
    ASSERT_TRUE(tmux_->wait_for_text("Text Mode Features"));
    ASSERT_TRUE(tmux_->wait_for([](const auto& lines) {
        return lines.size() >= 25 && lines[23].find("Press <ENTER> to continue") != std::string::npos;
    }, 60s));
    EXPECT_TRUE(shows("features.txt"));

    tmux_->send_keys("Escape");
    EXPECT_TRUE(tmux_->wait_for_text("EXIT=0"));
    std::system(("rm -rf " + shell_quote(headless.dir)).c_str());
}

// The whole demo in the terminal, played by its script at 16 times the
// speed of life: every text screen, the palette effects, the farewell lines
// on the terminal once it is restored.
TEST_F(ProbeInTmux, WholeDemoRunsToTheFarewell) {
    const char* env = std::getenv("BRIXDEMO");
    const std::string demo = env ? env : BRIXDEMO_PATH;
    std::ofstream(dir_ + "/whole.txt") << script_through_the_demo() << "until exit within 10s\n";
    std::string command = shell_quote(demo) + " --host=terminal --speed=16 --script=" + dir_ + "/whole.txt --snap-dir=" +
                          dir_ + "; echo EXIT=$?; sleep 600";
    tmux_ = std::make_unique<TmuxSession>(80, 25, command);
    ASSERT_TRUE(tmux_->wait_for_text("EXIT=", 120s));
    auto lines = trimmed(tmux_->capture());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "Thank you for previewing the Brixtanola library from");
    EXPECT_EQ(lines[lines.size() - 2], "Tamberlyn");
    EXPECT_EQ(lines[lines.size() - 1], "EXIT=0");
}

}  // namespace
}  // namespace host::terminal
