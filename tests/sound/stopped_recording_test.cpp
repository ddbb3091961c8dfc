// A recording stopped by SIGINT, SIGTERM or SIGHUP is finished and kept up to
// that instant, as one ended by its time limit, and leaves nothing else.
// The run's trace goes to a FIFO that the test reads: the run is surely
// under way when the signal is sent, with no clock to race.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_demo.h"
#include "support/temp_folder.h"
#include "wav_reader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Reads what is there of the FIFO within a second; false at its end.
bool read_some(int fd, std::string& into) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) return true;
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) into.append(buf, std::size_t(n));
    return n > 0;
}

TEST(StoppedRecording, ASignalFinishesTheRecordingUpToItsInstant) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        TempFolder dir("brix-stopped");
        const std::string fifo = dir.path + "/trace", wav = dir.path + "/m.wav", err = dir.path + "/err";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const int trace = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(trace, 0);
        std::vector<std::string> args = {TUNE_PROGRAM, "forever", "--host=headless", "--max-time=2h",
                                         "--audio-out=" + wav, "--trace=" + fifo};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t io;
        posix_spawn_file_actions_init(&io);
        posix_spawn_file_actions_addopen(&io, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, argv[0], &io, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&io);

        // Stopped once its second tone is heard, 10 ms into the run: by then
        // the recording holds samples (a signal that came with the first
        // tone, at the run's first microsecond, would rightly leave none).
        // The trace's reader holds it back meanwhile, as a full pipe does.
        std::string lines;
        while (lines.find("\"hz\":401}") == std::string::npos && read_some(trace, lines)) {
        }
        ASSERT_EQ(::kill(child, sig), 0);
        while (read_some(trace, lines)) {
        }
        ::close(trace);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by " << sig;
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        EXPECT_NE(read_file(err).find("stopped by signal " + std::to_string(sig)), std::string::npos) << read_file(err);

        const auto exit_at = lines.rfind("{\"t_ms\":");
        ASSERT_NE(lines.find("\"event\":\"exit\",\"code\":" + std::to_string(128 + sig), exit_at), std::string::npos)
            << lines.substr(exit_at);
        const double end_ms = std::stod(lines.substr(exit_at + 8));
        const wav::Wav w = wav::read_wav(read_file(wav));
        ASSERT_TRUE(w.ok) << w.why;
        EXPECT_GE(end_ms, 10);
        EXPECT_NEAR(double(w.samples.size()), end_ms * wav::kRate / 1000, 2) << "up to the instant it stopped";
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir.path)) left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"err", "m.wav", "trace"}));
    }
}

}  // namespace
