// The demonstration from its start to its end, as a person runs it.
#include <gtest/gtest.h>

#include "support/demo_keys.h"
#include "support/run_demo.h"
#include "support/trace_reader.h"

namespace {

TEST(WholeDemo, RunsThroughEveryScreenToTheFarewell) {
    DemoRun r = run_demo(script_through_the_demo() + "until exit within 10s\n", {"--trace=trace.json"});
    EXPECT_EQ(r.status, 0) << r.err;
    // "Continue" is the only choice made in the sample menu: no bell.
    EXPECT_EQ(r.out, "Thank you for previewing the Brixtanola library from\nTamberlyn\n");
    const std::vector<TraceEvent> trace = read_trace(r.dir + "/trace.json");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().event, "exit");
    EXPECT_EQ(trace.back().value, 0);
}

}  // namespace
