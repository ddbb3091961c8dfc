// The Debian packages as a user meets them: made by CPack from this build,
// unpacked with dpkg -x into a scratch root (no installation), the demo run
// from there headless through every screen, and a program of the user's own
// built with plain g++ and pkg-config against the development package.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/demo_keys.h"
#include "support/run_demo.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Runs a shell command; its output goes to `log`, and is returned with it.
int sh(const std::string& command, const std::string& log) {
    const int status = std::system((command + " >" + quoted(log) + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DebPackages : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string log = dir_ + "/cpack.txt";
        ASSERT_EQ(sh("cpack -G DEB --config " + quoted(std::string(BRIX_BUILD_DIR) + "/CPackConfig.cmake") +
                         " -B " + quoted(dir_ + "/debs"),
                     log),
                  0)
            << read_file(log);
        for (const char* name : {"brixtanola", "libbrixtanola-dev"}) {
            const std::string deb = dir_ + "/debs/" + name + "_" BRIX_VERSION "_amd64.deb";
            ASSERT_TRUE(fs::exists(deb)) << deb << "\n" << read_file(log);
            ASSERT_EQ(sh("dpkg -x " + quoted(deb) + " " + quoted(root_), log), 0) << read_file(log);
        }
    }

    const TempFolder folder_{"brix-debs"};
    const std::string dir_ = folder_.path;
    const std::string root_ = dir_ + "/root";
};

TEST_F(DebPackages, TheDemoRunsFromTheUnpackedTreeAndFindsItsPictures) {
    for (const char* program : {"brixdemo", "brixtour", "kelvorad", "brx-img", "brixcc"}) {
        EXPECT_TRUE(fs::exists(root_ + "/usr/bin/" + program)) << program;
        EXPECT_TRUE(fs::exists(root_ + "/usr/share/man/man1/" + std::string(program) + ".1")) << program;
    }
    const DemoRun r = run_program_script(root_ + "/usr/bin/brixdemo", {}, script_through_the_demo() + "until exit within 10s\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // No bell: the animation's pictures were found in the package's share folder.
    EXPECT_EQ(r.out, "Thank you for previewing the Brixtanola library from\nTamberlyn\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(DebPackages, AProgramBuildsWithPlainGppAndPkgConfig) {
    const std::string log = dir_ + "/build.txt";
    const std::string pc = "PKG_CONFIG_PATH=" + quoted(root_ + "/usr/lib/pkgconfig") + " pkg-config";
    for (const char* module : {"brixtanola", "brixtanola-headless"}) {
        const std::string program = dir_ + "/hello-" + module;
        ASSERT_EQ(sh("g++ " BRIX_CXX_FLAGS " -o " + quoted(program) + " " + quoted(BRIX_SOURCE_DIR "/examples/hello/hello.cpp") +
                         " $(" + pc + " --cflags --libs " + module + ")",
                     log),
                  0)
            << read_file(log);
        const DemoRun r = run_program_script(program, {}, "until text \"Hello from the emulated PC\"\nkey SPACE\nuntil exit\n");
        EXPECT_EQ(r.status, 0) << module << ": " << r.err;
        EXPECT_EQ(r.out, "Goodbye.\n") << module;
    }
}

}  // namespace
