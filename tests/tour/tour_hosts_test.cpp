// brixtour in the other hosts, walked through by keys: a window
// under a virtual X server (its own pixels equal its PC's picture) and a
// terminal in tmux (the farewell line on the terminal once it is restored).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/render/png.h"
#include "sdl/xvfb_server.h"
#include "support/run_demo.h"
#include "support/temp_folder.h"
#include "terminal/tmux_session.h"
#include "tour_script.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class TourHosts : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(dir_ + "/tour.txt") << kKeyTour;
    }
    void TearDown() override { tmux_.reset(); }
    host::Image load(const std::string& name) {
        host::Image img;
        std::string error;
        EXPECT_TRUE(host::read_png(dir_ + "/" + name, img, error)) << error;
        return img;
    }

    const TempFolder folder_{"brixtour-hosts"};
    const std::string dir_ = folder_.path;
    std::unique_ptr<host::terminal::TmuxSession> tmux_;
};

TEST_F(TourHosts, WindowShowsEveryScreenAsItsPcHasIt) {
    sdl_test::XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.start(error)) << error;
    // Real time, twice the speed of life; a run that hangs must not hang
    // the test.
    const std::string cmd = "cd " + host::terminal::shell_quote(dir_) + " && timeout 60 " +
                            host::terminal::shell_quote(BRIXTOUR_PATH) +
                            " --host=sdl --scale=1 --mute --speed=2 --script=tour.txt --snap-dir=. >out.txt 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << read_file(dir_ + "/out.txt");
    EXPECT_NE(read_file(dir_ + "/out.txt").find("Thank you for taking the Brixtanola tour."), std::string::npos);
    for (const char* name : {"windows", "choices", "dialog"}) {
        const host::Image window = load(std::string(name) + ".window.png");
        const host::Image picture = load(std::string(name) + ".png");
        EXPECT_EQ(window.width, 640) << name;
        EXPECT_TRUE(window.pixels == picture.pixels) << name;
    }
}

TEST_F(TourHosts, TerminalRunsTheTourToItsFarewell) {
    if (!host::terminal::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    const std::string command = "cd " + host::terminal::shell_quote(dir_) + " && " +
                                host::terminal::shell_quote(BRIXTOUR_PATH) +
                                " --host=terminal --speed=2 --script=tour.txt --snap-dir=.; echo EXIT=$?; sleep 600";
    tmux_ = std::make_unique<host::terminal::TmuxSession>(80, 25, command);
    ASSERT_TRUE(tmux_->wait_for_text("EXIT=", 60s));
    std::vector<std::string> lines;
    for (const std::string& l : tmux_->capture())
        if (l.find_first_not_of(' ') != std::string::npos) lines.push_back(l.substr(0, l.find_last_not_of(' ') + 1));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Thank you for taking the Brixtanola tour.");
    EXPECT_EQ(lines[lines.size() - 1], "EXIT=0");
    EXPECT_TRUE(fs::exists(dir_ + "/dialog.png")) << "the script ran to its end";
}

}  // namespace
