// Waiting on the BIOS data area, and the time limit of a run that never
// reaches a poll point.
#include <gtest/gtest.h>

#include "support/run_demo.h"
#include "support/trace_reader.h"

namespace {

TEST(TimeLimit, PeekAtTheTickCounterSeesItMove) {
    DemoRun r = run_program_script(WAIT_PROGRAM, {"peek"}, "", {"--max-time=10s"});
    EXPECT_EQ(r.status, 0) << r.err;
    unsigned from = 0, to = 0;
    ASSERT_EQ(std::sscanf(r.out.c_str(), "the tick moved from %u to %u", &from, &to), 2) << r.out;
    EXPECT_EQ(to, from + 1);
}

TEST(TimeLimit, PeekbAtTheShiftStateSeesAltGoDown) {
    DemoRun r = run_program_script(WAIT_PROGRAM, {"shift"}, "wait 2s\nhold ALT\n", {"--max-time=10s"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "ALT is down\n");
}

TEST(TimeLimit, AProgramThatNeverReachesAPollPointEndsAtMaxTime) {
    DemoRun r = run_program_script(WAIT_PROGRAM, {"pointer"}, "", {"--max-time=1s", "--trace=trace.json"});
    EXPECT_EQ(r.status, 124) << r.err;
    EXPECT_NE(r.err.find("still running after 1 s (--max-time)"), std::string::npos) << r.err;
    const std::vector<TraceEvent> trace = read_trace(r.dir + "/trace.json");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().event, "exit");
    EXPECT_EQ(trace.back().value, 124);
}

}  // namespace
