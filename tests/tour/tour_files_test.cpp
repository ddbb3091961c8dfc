// The tour never touches a person's files: it works in a folder of its own,
// and in a folder named with --data-dir only when its two files are not
// there already. What it made it removes, and nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/run_demo.h"
#include "support/temp_folder.h"
#include "tour_script.h"

namespace {

namespace fs = std::filesystem;

struct TourRun {
    int status;
    std::string out;
};

TourRun tour_in(const std::string& dir, const std::string& options, const char* script) {
    std::ofstream(dir + "/script.txt") << script;
    const std::string cmd = "cd '" + dir + "' && '" + BRIXTOUR_PATH + "' --script=script.txt --snap-dir=snaps " + options +
                            " >out.txt 2>err.txt </dev/null";
    fs::create_directory(dir + "/snaps");
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, read_file(dir + "/out.txt")};
}

TEST(TourFiles, APersonsFilesOfTheSameNamesStayAsTheyAre) {
    const struct {
        const char* what;
        const char* options;
        bool own_files;  // the folder holds a TOUR.BMP and a Music.w of its own
        int status;
        const char* says;
    } cases[] = {
        {"in its own folder", "", true, 0, "Thank you for taking the Brixtanola tour."},
        {"in the folder named, which has them", "--data-dir=.", true, 1, "this folder has one already"},
        {"in the folder named, which has none", "--data-dir=.", false, 0, "Thank you for taking the Brixtanola tour."},
    };
    for (const auto& c : cases) {
        TempFolder dir("brix-tour-files");
        if (c.own_files) {
            std::ofstream(dir.path + "/tour.bmp") << "my own picture";
            std::ofstream(dir.path + "/music.w") << "my own tune";
        }
        // A tour that refuses to start plays nothing of the script.
        const TourRun run = tour_in(dir.path, c.options, c.status == 0 ? kWholeTour : "");
        EXPECT_EQ(run.status, c.status) << c.what << ": " << read_file(dir.path + "/err.txt");
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.what << ": " << run.out;
        if (c.own_files) {
            EXPECT_EQ(read_file(dir.path + "/tour.bmp"), "my own picture") << c.what;
            EXPECT_EQ(read_file(dir.path + "/music.w"), "my own tune") << c.what;
        }
        for (const char* made : {"TOUR.BMP", "Music.w"})
            if (!c.own_files) EXPECT_FALSE(fs::exists(dir.path + "/" + made)) << c.what << ": " << made;
    }
}

}  // namespace
