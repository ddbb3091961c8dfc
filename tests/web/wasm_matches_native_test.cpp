// The whole demonstration, compiled to WebAssembly and run under node,
// gives the native build's trace, standard output, text snapshots and WAV
// byte for byte, and its pictures pixel for pixel (the web build writes its
// PNG files uncompressed, as it has no zlib), all with the same file modes.
// A classic example, from its unchanged source, gives the screens its
// native build gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "host/render/png.h"
#include "support/demo_keys.h"
#include "support/run_demo.h"

namespace {

namespace fs = std::filesystem;

// The whole demo with a snapshot after every wait for a screen.
std::string demo_with_snapshots() {
    std::istringstream in(script_through_the_demo());
    std::string script, line;
    int n = 0;
    while (std::getline(in, line)) {
        script += line + "\n";
        if (line.rfind("until ", 0) == 0) script += "snap s" + std::to_string(++n) + "\n";
    }
    return script + "until exit within 10s\n";
}

std::set<std::string> files_in(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Why the web build cannot be tested here ("" when it can). CI sets
// BRIX_WEB_REQUIRED, which turns that into a failure.
std::string missing_web_build(const std::string& wasm) {
    if (std::string(BRIX_NODE).find("NOTFOUND") != std::string::npos) return "no node on PATH";
    if (!fs::exists(wasm)) return "no web build at " + std::string(BRIX_WEB_BUILD) + " (scripts/web makes it)";
    return "";
}

// Two pictures with the same pixels ("" when they are), or why not.
std::string picture_difference(const std::string& a, const std::string& b) {
    host::Image pa, pb;
    std::string error;
    if (!host::read_png(a, pa, error) || !host::read_png(b, pb, error)) return error;
    return pa.width == pb.width && pa.height == pb.height && pa.pixels == pb.pixels ? "" : b + " differs from " + a;
}

TEST(WebBuild, WholeDemoUnderNodeGivesTheNativeRun) {
    const std::string wasm = std::string(BRIX_WEB_BUILD) + "/src/demo/brixdemo.js";
    if (const std::string why = missing_web_build(wasm); !why.empty()) {
        if (std::getenv("BRIX_WEB_REQUIRED")) FAIL() << why;
        GTEST_SKIP() << why;
    }

    const std::string script = demo_with_snapshots();
    const std::vector<std::string> options{"--trace=trace.json", "--audio-out=speaker.wav",
                                           std::string("--data-dir=") + BRIXDEMO_DATA};
    const DemoRun native = run_program_script(BRIXDEMO_PATH, {}, script, options);
    const DemoRun web = run_program_script(BRIX_NODE, {wasm}, script, options);
    ASSERT_EQ(native.status, 0) << native.err;
    SCOPED_TRACE("a web build older than the sources differs too: scripts/web brings it up to date");
    EXPECT_EQ(web.status, native.status) << web.err;
    EXPECT_EQ(web.out, native.out);
    EXPECT_EQ(web.err, native.err);

    const std::set<std::string> names = files_in(native.dir);
    ASSERT_EQ(files_in(web.dir), names);
    int pictures = 0;
    for (const std::string& name : names) {
        const std::string a = native.dir + "/" + name, b = web.dir + "/" + name;
        // Written with the mode a native program gives them (emscripten's
        // own mask would leave them unreadable).
        EXPECT_EQ(fs::status(b).permissions(), fs::status(a).permissions()) << name;
        if (fs::path(name).extension() != ".png") {
            EXPECT_TRUE(read_file(a) == read_file(b)) << name << " differs";
            continue;
        }
        EXPECT_EQ(picture_difference(a, b), "");
        ++pictures;
    }
    EXPECT_GE(pictures, 40);
}

// Each classic example, from its unchanged source, under node with its
// script: the exit, what it writes to standard output, and every snapshot
// its script takes, as examples/classic/snapshots keeps them (which the
// package's test checks natively). TEXTDEMO reads a name with scanf and
// prints with printf and puts; TICKER hooks the timer and reads its ports;
// TITLES draws with the BGI.
TEST(WebBuild, ClassicExamplesUnderNodeGiveTheNativeScreens) {
    struct Example {
        const char* program;
        const char* said;
        std::vector<std::string> snaps;
    };
    const Example examples[] = {
        {"textdemo", "TEXTDEMO done: 3 characters in the name.\nPress a key.\n", {"textdemo.txt", "textdemo.png"}},
        {"ticker", "TICKER done after 91 ticks. Press a key.\n", {"ticker.txt", "ticker.png"}},
        {"titles", "TITLES done. Press a key.\n", {"titles.png"}},
    };
    const std::string dir = BRIX_CLASSIC_EXAMPLES;
    for (const Example& e : examples) {
        SCOPED_TRACE(e.program);
        const std::string wasm = std::string(BRIX_WEB_BUILD) + "/src/" + e.program + ".js";
        if (const std::string why = missing_web_build(wasm); !why.empty()) {
            if (std::getenv("BRIX_WEB_REQUIRED")) FAIL() << why;
            GTEST_SKIP() << why;
        }
        const DemoRun web =
            run_program_script(BRIX_NODE, {wasm}, read_file(dir + "/scripts/" + e.program + ".txt"));
        SCOPED_TRACE("a web build older than the sources differs too: scripts/web brings it up to date");
        EXPECT_EQ(web.status, 0) << web.err;
        EXPECT_EQ(web.out, e.said);
        for (const std::string& snap : e.snaps) {
            const std::string want = dir + "/snapshots/" + snap, got = web.dir + "/" + snap;
            if (fs::path(snap).extension() == ".png")
                EXPECT_EQ(picture_difference(want, got), "");
            else
                EXPECT_EQ(read_file(got), read_file(want)) << snap;
        }
    }
}

}  // namespace
