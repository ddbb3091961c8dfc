// Classic programs that do what would have crashed a PC, or lean on DOS as
// programs of the period did, run headless case by case: each case is a key
// typed at the program's "Case?", the script lines after it, the status the
// run ends with, and what it writes on standard output and standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_demo.h"
#include "support/trace_reader.h"

namespace {

struct Case {
    const char* key;
    int status;
    std::string out;        // standard output after the "Case? k" line
    std::string err;        // standard error after the program's name and ": "
    std::string script{};  // what the person does after typing the key
};

struct Build {
    const char* lang;
    const char* path;
};

std::string base_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Runs every case on each build; `check` looks further at a run (its folder).
template <class Check>
void run_cases(const std::vector<Build>& builds, const std::vector<Case>& cases, const std::vector<std::string>& extra,
               Check check) {
    for (const Build& b : builds)
        for (const Case& c : cases) {
            SCOPED_TRACE(base_name(b.path) + ", case " + c.key);
            const std::string script =
                std::string("until text \"Case?\"\ntype \"") + c.key + "\"\n" + c.script + "until exit\n";
            const DemoRun run = run_program_script(b.path, {}, script, extra);
            EXPECT_EQ(run.status, c.status) << run.err;
            EXPECT_EQ(run.out, std::string("Case? ") + c.key + "\n" + c.out);
            EXPECT_EQ(run.err, c.err.empty() ? "" : base_name(b.path) + ": " + c.err + "\n");
            check(c, run);
        }
}

void run_cases(const std::vector<Build>& builds, const std::vector<Case>& cases) {
    run_cases(builds, cases, {}, [](const Case&, const DemoRun&) {});
}

constexpr int kFault = 70;
const std::vector<Build> kVectors = {{"C", SAFETY_vectors_C}, {"C++", SAFETY_vectors_CPP}};

TEST(ClassicSafety, VectorsRoundTripWhicheverWayTheyAreReadAndSet) {
    run_cases(kVectors, {
                            {"r", 0, "vector 1Ch: 9 of 9 round trips\nvector 08h: 9 of 9 round trips\n", ""},
                            {"c", 0, "own handler 5 times, BIOS counted 5\n", ""},
                            {"k", 0, "click\n2 clicks\n", "", "click 8 8\nclick 8 8\n"},
                        });
}

TEST(ClassicSafety, AVectorThatIsNoRoutineEndsTheRunWhenItsInterruptComes) {
    const std::string ends = " is no routine: the run ends here";
    run_cases(kVectors,
              {
                  {"b", kFault, "", "interrupt 1Ch came, and its vector B800:0000" + ends},
                  {"z", kFault, "", "interrupt 1Ch came, and its vector 0000:0000" + ends},
                  {"d", kFault, "vector 60h is FE000000\n", "interrupt 60h came, and its vector FE00:0000" + ends},
                  {"s", kFault, "vector 61h is B8000000\n",
                   "the program called B800:0000 (vector 60h as it read it), which is no routine: the run ends here"},
                  {"m", kFault, "click\n",
                   "the mouse driver had an event for the routine at B800:0000 (function 0Ch), which is no routine: "
                   "the run ends here",
                   "click 8 8\n"},
                  {"n", kFault, "",
                   "interrupt 60h came inside 64 interrupt handlers running one inside another (a handler that "
                   "raises its own interrupt?): the run ends here"},
              });
}

TEST(ClassicSafety, WaitsInsideAHandlerTakeTheirTimeOnThePcClock) {
    run_cases(kVectors,
              {
                  {"t", 0, "the beep took 100 ms\n", ""},
                  {"w", 0,
                   "press a key\nsleep(1) in the handler took 1000 ms\nclick\ndelay(20) in the mouse routine took 20 "
                   "ms\n",
                   "", "until text \"press a key\"\nkey a\nuntil text \"click\"\nclick 8 8\n"},
              },
              {"--trace=trace.json"}, [](const Case& c, const DemoRun& run) {
                  if (std::string(c.key) != "t") return;
                  // The beep sounds its 100 ms, from the handler, on the PC's clock.
                  std::vector<TraceEvent> tones;
                  for (const TraceEvent& e : read_trace(run.dir + "/trace.json"))
                      if (e.event == "speaker") tones.push_back(e);
                  ASSERT_EQ(tones.size(), 2u);
                  EXPECT_EQ(tones[0].value, 880);
                  EXPECT_EQ(tones[1].value, 0);
                  EXPECT_NEAR(tones[1].t_ms - tones[0].t_ms, 100, 0.1);
              });
}

}  // namespace
