// Classic programs that do what would have crashed a PC, or lean on DOS as
// programs of the period did, run headless case by case: each case is a key
// typed at the program's "Case?", the script lines after it, the status the
// run ends with, and what it writes on standard output and standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_demo.h"
#include "support/temp_folder.h"
#include "support/trace_reader.h"

namespace {

struct Case {
    const char* key;
    int status;
    std::string out;        // standard output after the "Case? k" line
    std::string err;        // standard error, its lines' ends left out ("{name}" for the program's)
    std::string script{};  // what the person does after typing the key
};

struct Build {
    const char* lang;
    const char* path;
};

std::string base_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Runs every case on each build, each on an empty drive of its own unless
// `extra` names one; `check` looks further at a run and its drive.
template <class Check>
void run_cases(const std::vector<Build>& builds, const std::vector<Case>& cases, const std::vector<std::string>& extra,
               Check check) {
    for (const Build& b : builds)
        for (const Case& c : cases) {
            SCOPED_TRACE(base_name(b.path) + ", case " + c.key);
            const std::string script =
                std::string("until text \"Case?\"\ntype \"") + c.key + "\"\n" + c.script + "until exit\n";
            TempFolder drive("brixdrive");
            std::vector<std::string> args = extra;
            if (extra.empty() || extra[0].rfind("--data-dir=", 0) != 0) args.push_back("--data-dir=" + drive.path);
            const DemoRun run = run_program_script(b.path, {}, script, args);
            EXPECT_EQ(run.status, c.status) << run.err;
            EXPECT_EQ(run.out, std::string("Case? ") + c.key + "\n" + c.out);
            std::string err = c.err;
            for (std::size_t at; (at = err.find("{name}")) != std::string::npos;) err.replace(at, 6, base_name(b.path));
            EXPECT_EQ(run.err, err.empty() ? "" : err + "\n");
            check(c, run, drive.path);
        }
}

void run_cases(const std::vector<Build>& builds, const std::vector<Case>& cases) {
    run_cases(builds, cases, {}, [](const Case&, const DemoRun&, const std::string&) {});
}

constexpr int kFault = 70;
// What a run that ends at a program's fault writes on standard error.
std::string fault(const std::string& what) { return "{name}: " + what + ": the run ends here"; }
const std::vector<Build> kVectors = {{"C", SAFETY_vectors_C}, {"C++", SAFETY_vectors_CPP}};

TEST(ClassicSafety, VectorsRoundTripWhicheverWayTheyAreReadAndSet) {
    run_cases(kVectors, {
                            {"r", 0, "vector 1Ch: 9 of 9 round trips\nvector 08h: 9 of 9 round trips\n", ""},
                            {"c", 0, "own handler 5 times, BIOS counted 5\n", ""},
                            {"k", 0, "click\n2 clicks\n", "", "click 8 8\nclick 8 8\n"},
                        });
}

TEST(ClassicSafety, AVectorThatIsNoRoutineEndsTheRunWhenItsInterruptComes) {
    run_cases(kVectors,
              {
                  {"b", kFault, "", fault("interrupt 1Ch came, and its vector B800:0000 is no routine")},
                  {"z", kFault, "", fault("interrupt 1Ch came, and its vector 0000:0000 is no routine")},
                  {"d", kFault, "vector 60h is FE010000\n",
                   fault("interrupt 60h came, and its vector FE01:0000 is no routine")},
                  {"s", kFault, "vector 61h is B8000000\n",
                   fault("the program called B800:0000 (vector 60h as it read it), which is no routine")},
                  {"m", kFault, "click\n",
                   fault("the mouse driver had an event for the routine at B800:0000 (function 0Ch), which is no "
                         "routine"),
                   "click 8 8\n"},
                  {"n", kFault, "",
                   fault("interrupt 60h came inside 64 interrupt handlers running one inside another (a handler "
                         "that raises its own interrupt?)")},
                  {"g", kFault, "", fault("the program waited for a key inside an interrupt handler, where none can come"),
                   "key a\n"},
                  {"h", kFault, "",
                   fault("the handler of interrupt 1Ch ran for 10 s of the PC's time without returning (nothing else "
                         "comes while it runs: does it wait for that?)"),
                   "key a\n"},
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
              {"--trace=trace.json"}, [](const Case& c, const DemoRun& run, const std::string&) {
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

const std::vector<Build> kStreams = {{"C", SAFETY_streams_C}, {"C++", SAFETY_streams_CPP}};

TEST(ClassicSafety, StandardStreamsReopenedClosedAndWrittenByHandle) {
    run_cases(kStreams,
              {
                  {"f", 0,
                   "freopen of stdout onto ..\\OUT.TXT: refused\nfreopen of a file onto A*B.TXT: refused\n", ""},
                  // Binary output: a line feed alone moves down a row, not back to the left,
                  // and the host is given a CR LF as it was written.
                  {"b", 0, "one\ntwo\r\nend\n\nthree\n5 bytes, CR LF at the end: yes\n", "",
                   "until text \"   two\"\ntype \"abc\"\nkey ENTER\n"},
                  {"r", 0, "on the screen again\nFIRST.TXT: first file\nSECOND.TXT: second file\n", ""},
                  {"c", 0, "closing stdout\n", "closed"},
              });
}

TEST(ClassicSafety, FilenoOfTheStandardStreamsWorksWithWriteAndRead) {
    run_cases({{"C", SAFETY_streams_C}},
              {{"w", 0, "fileno: 0 1 2\nwritten\nwrite gave 8\nread gave 4\n", "to standard error",
                "until text \"write gave\"\ntype \"abc\"\nkey ENTER\n"}});
    run_cases({{"C++", SAFETY_streams_CPP}}, {{"w", 0, "fileno: 0 1 2\n", ""}});
}

// setmode, as programs that write binary to standard output call it; a
// file opened with O_BINARY is a file as any other.
TEST(ClassicSafety, SetmodeTurnsTheStandardStreamsTextModeOffAndOn) {
    run_cases({{"C", SAFETY_streams_C}},
              {{"m", 0,
                "was text\none\r\nwas binary\nbad mode: -1\nCR LF at the end: yes\nopen with O_BINARY: opened, binary\n",
                "", "until text \"bad mode\"\ntype \"abc\"\nkey ENTER\n"}});
}

const std::vector<Build> kFiles = {{"C", SAFETY_files_C}, {"C++", SAFETY_files_CPP}};

TEST(ClassicSafety, DeviceNamesActAsDosDevicesAndMakeNoHostFiles) {
    const std::string devices =
        "NUL: written\nnul.txt: written\nPRN: written\nAUX.DAT: written\nNUL reads nothing\nto the console\n"
        "CON read: hello\n";
    const std::string typed = "until text \"to the console\"\ntype \"hello\"\nkey ENTER\n";
    const auto nothing_made = [](const Case&, const DemoRun&, const std::string& drive) {
        EXPECT_TRUE(std::filesystem::is_empty(drive));
    };
    run_cases({{"C", SAFETY_files_C}}, {{"d", 0, devices + "open NUL: written\nno files\n", "", typed}}, {},
              nothing_made);
    run_cases({{"C++", SAFETY_files_CPP}}, {{"d", 0, devices + "no files\n", "", typed}}, {}, nothing_made);
}

TEST(ClassicSafety, NamesDosRefusesAreNotMadeAndDotBackslashIsTheFolderItself) {
    std::string refused;
    for (const char* name : {"A*B.TXT", "A?B.TXT", "A;B.TXT", "A+B.TXT", "A|B", "A<B", "A=B.DAT", "A[1].DAT"})
        refused += std::string(name) + ": refused\n";
    run_cases(kFiles, {{"n", 0, refused + "OK1.TXT holds ok\nfound OK1.TXT\n", ""}});
}

TEST(ClassicSafety, AFindWalkSeesEachFileOnceAndEnds) {
    run_cases(kFiles, {{"w", 0, "300 files, 150 after the 150th, the last F299.DAT\nF1*.DAT: 100 files, then 18\n", ""}});
}

// What is no regular file is refused at once, however a program opens it:
// nothing waits for a writer of a FIFO that never comes.
TEST(ClassicSafety, AFifoOnTheDriveIsRefusedAtOnce) {
    TempFolder drive("brixdrive");
    ASSERT_EQ(mkfifo((drive.path + "/PIPE").c_str(), 0600), 0);
    const std::string both = "fopen: refused\nfreopen: refused\n";
    const auto none = [](const Case&, const DemoRun&, const std::string&) {};
    run_cases({{"C", SAFETY_files_C}}, {{"p", 0, both + "open: refused\n", ""}}, {"--data-dir=" + drive.path}, none);
    run_cases({{"C++", SAFETY_files_CPP}}, {{"p", 0, both + "ifstream: refused\n", ""}}, {"--data-dir=" + drive.path},
              none);
}

TEST(ClassicSafety, AHostFileWithATrailingDotIsFoundAndOpenedWithoutIt) {
    TempFolder drive("brixdrive");
    std::ofstream(drive.path + "/x.") << "the dotted one\n";
    run_cases(kFiles, {{"x", 0, "found X\nX holds the dotted one\n", ""}}, {"--data-dir=" + drive.path},
              [](const Case&, const DemoRun&, const std::string&) {});
}
