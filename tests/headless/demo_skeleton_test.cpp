// The demo binary from the outside: its command line, the mouse check, the
// end of the sequence, and the script host's limits.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "support/run_demo.h"
#include "support/trace_reader.h"

namespace {

const char* kPrompt =
    "Mouse driver not found. If you have a mouse, press <ESC> now\n"
    "to exit and load your mouse driver. Press any other key to continue.\n";
const char* kFirstScreen = "Press any key to begin";

TEST(DemoSkeleton, EscAtTheMousePromptEndsWithStatusOne) {
    DemoRun r = run_demo("until text \"Mouse driver not found\"\nkey ESC\n", {"--no-mouse"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, kPrompt);
}

// The runs below stop at the first screen: the limit on virtual time ends them.
const std::string kStop = "--max-time=100s";

TEST(DemoSkeleton, AnyOtherKeyGoesOnAndTypedAheadKeysAreDiscarded) {
    // The ESC typed before the program looks is flushed, not taken as the answer.
    DemoRun r = run_demo(std::string("key ESC\nuntil text \"Press any other key\"\nkey x\nuntil text \"") +
                             kFirstScreen + "\"\nsnap first\n",
                         {"--no-mouse", kStop});
    EXPECT_EQ(r.status, 124) << r.err;
    EXPECT_EQ(r.out, kPrompt);
    EXPECT_NE(read_file(r.dir + "/first.txt").find(kFirstScreen), std::string::npos);
}

TEST(DemoSkeleton, AnExtendedKeyAtTheMousePromptIsReadWhole) {
    // Its scan code must not answer the first screen's prompt.
    for (const char* key : {"UP", "F1"}) {
        DemoRun r = run_demo(std::string("until text \"Press any other key\"\nkey ") + key + "\nuntil text \"" +
                                 kFirstScreen + "\"\nwait 2s\nsnap first\n",
                             {"--no-mouse", kStop});
        EXPECT_EQ(r.status, 124) << key << r.err;
        EXPECT_NE(read_file(r.dir + "/first.txt").find(kFirstScreen), std::string::npos) << key;
    }
}

TEST(DemoSkeleton, WithAMouseNothingIsWrittenAtStart) {
    DemoRun r = run_demo(std::string("until text \"") + kFirstScreen + "\"\n", {kStop});
    EXPECT_EQ(r.status, 124) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(DemoSkeleton, TraceRecordsTheExit) {
    DemoRun r = run_demo("until text \"Mouse driver\"\nkey ESC\n", {"--no-mouse", "--trace=trace.json"});
    EXPECT_EQ(r.status, 1);
    const std::vector<TraceEvent> trace = read_trace(r.dir + "/trace.json");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().event, "exit");
    EXPECT_EQ(trace.back().value, 1);
}

TEST(DemoSkeleton, SnapshotWritesTheTextScreen) {
    DemoRun r = run_demo("until text \"Mouse driver\"\nsnap prompt\nkey ESC\n", {"--no-mouse"});
    EXPECT_EQ(r.status, 1) << r.err;
    std::string text = read_file(r.dir + "/prompt.txt");
    EXPECT_EQ(text.rfind("Mouse driver not found.", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
}

TEST(DemoSkeleton, LostOutputIsSaidAndFailsTheRun) {
    const std::string script = "until text \"Mouse driver\"\nkey ESC\n";
    DemoRun trace = run_demo(script, {"--no-mouse", "--trace=/dev/full"});
    EXPECT_EQ(trace.status, 74) << trace.err;
    EXPECT_NE(trace.err.find("cannot write the trace /dev/full: the disk is full"), std::string::npos) << trace.err;

    DemoRun out = run_demo("", {"--no-mouse"});  // a folder with an empty script
    std::ofstream(out.dir + "/leave.txt") << script;
    const std::string cmd = "cd '" + out.dir + "' && '" + BRIXDEMO_PATH +
                            "' --no-mouse --script=leave.txt >/dev/full 2>err.txt </dev/null";
    const int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 74);
    EXPECT_NE(read_file(out.dir + "/err.txt").find("cannot write standard output: No space left on device"),
              std::string::npos)
        << read_file(out.dir + "/err.txt");
    EXPECT_EQ(std::system(("'" + std::string(BRIXDEMO_PATH) + "' --help >/dev/full 2>/dev/null").c_str()) >> 8, 74);
}

TEST(DemoSkeleton, CommandLineErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string script;
        int status;
        std::string message;
    };
    for (const Case& c : {
             Case{{"--frobnicate"}, "", 64, "unknown option '--frobnicate'"},
             Case{{"--host=amiga"}, "", 64, "bad option '--host=amiga'"},
             Case{{"--dos-version=six"}, "", 64, "bad option '--dos-version=six'"},
             Case{{"--max-time=soon"}, "", 64, "bad option '--max-time=soon'"},
             Case{{"--data-dir=/nonexistent"}, "", 64, "not a directory"},
             Case{{"--speed=1e-300"}, "", 64, "bad option '--speed=1e-300'"},
             Case{{"--speed=0x10"}, "", 64, "bad option '--speed=0x10'"},
             Case{{"--speed=0.001"}, "", 64, "a decimal factor from 0.01 to 100"},
             Case{{"--speed=101"}, "", 64, "a decimal factor from 0.01 to 100"},
             Case{{"--speed=-2"}, "", 64, "bad option '--speed=-2'"},
             Case{{"--scale=+2"}, "", 64, "bad option '--scale=+2'"},
             Case{{"--dos-version=6.22.1"}, "", 64, "bad option '--dos-version=6.22.1'"},
             Case{{}, "wait 1s\nkey NOPE\n", 64, "script.txt:2: unknown key 'NOPE'"},
             Case{{"--no-mouse", "--max-time=5s"}, "", 124, "--max-time"},
             Case{{"--no-mouse"}, "until text \"never there\" within 2s\n", 125, "line 1"},
         }) {
        DemoRun r = run_demo(c.script, c.args);
        EXPECT_EQ(r.status, c.status) << c.message << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
