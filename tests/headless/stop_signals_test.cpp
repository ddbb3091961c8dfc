// The signals that end a run in order: one the run was started to ignore
// stays ignored (a hang-up under nohup does not end it).
#include "host/launcher/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(StopSignals, AnIgnoredSignalStaysIgnoredAndTheOthersAreCaught) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGHUP, SIG_IGN);  // as nohup starts a program
        int status = 1;
        {
            host::StopSignals stops;
            raise(SIGHUP);
            const bool hang_up_ignored = host::StopSignals::caught() == 0;
            raise(SIGTERM);
            if (hang_up_ignored && host::StopSignals::caught() == SIGTERM) status = 0;
        }
        _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
