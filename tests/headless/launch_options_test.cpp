// The emulated PC's command line, parsed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/launcher/options.h"

namespace {

std::optional<host::LaunchOptions> parse(const std::string& arg, std::string& error) {
    std::vector<std::string> args{"prog", arg};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return host::parse_options(int(argv.size()), argv.data(), error);
}

TEST(LaunchOptions, DosVersionAsDosWritesIt) {
    struct Case {
        const char* value;
        bool ok;
        int major, minor;
    };
    const Case cases[] = {
        {"6.22", true, 6, 22}, {"3.3", true, 3, 30}, {"3.30", true, 3, 30}, {"5.0", true, 5, 0},
        {"2.11", true, 2, 11}, {"6.02", true, 6, 2}, {"4.01", true, 4, 1},  {"6.220", false, 0, 0},
        {"6.", false, 0, 0},   {".22", false, 0, 0}, {"0.5", false, 0, 0},  {"10.1", false, 0, 0},
        {"6", false, 0, 0},    {"6.2x", false, 0, 0}, {"+6.2", false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = parse(std::string("--dos-version=") + c.value, error);
        ASSERT_EQ(o.has_value(), c.ok) << c.value << ": " << error;
        if (!o) {
            EXPECT_NE(error.find("bad option"), std::string::npos) << c.value;
            continue;
        }
        EXPECT_EQ(o->pc.dos_major, c.major) << c.value;
        EXPECT_EQ(o->pc.dos_minor, c.minor) << c.value;
    }
}

}  // namespace
