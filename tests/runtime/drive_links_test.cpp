// Symbolic links in the data directory: followed while they stay inside it,
// refused as missing files when they lead out of it, for reading, writing
// and deleting alike.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "pc/machine.h"
#include "runtime/dosio.h"
#include "support/run_demo.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class DriveLinks : public ::testing::Test {
protected:
    DriveLinks() {
        std::ofstream(drive.path + "/REAL.TXT") << "inside";
        std::ofstream(outside.path + "/secret.txt") << "outside";
        fs::create_symlink("REAL.TXT", drive.path + "/alias.txt");
        fs::create_symlink(outside.path + "/secret.txt", drive.path + "/out.txt");
        fs::create_symlink(outside.path, drive.path + "/away");
        fs::create_symlink(outside.path + "/new.txt", drive.path + "/dangling.txt");
        pc::Config c;
        c.data_dir = drive.path;
        m = std::make_unique<pc::Machine>(c);
    }

    std::string read(const char* name) {
        std::FILE* f = dos_fopen(name, "rb");
        if (!f) return "(refused)";
        char buf[64] = {};
        std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        return std::string(buf, n);
    }

    TempFolder drive{"brix-drive"}, outside{"brix-outside"};
    std::unique_ptr<pc::Machine> m;
};

TEST_F(DriveLinks, ALinkInsideTheDriveIsFollowed) {
    EXPECT_EQ(read("ALIAS.TXT"), "inside");
    EXPECT_TRUE(dos_writefile("alias.txt", "new", 3));
    EXPECT_EQ(read("alias.txt"), "new");
}

TEST_F(DriveLinks, ALinkOutOfTheDriveIsAMissingFile) {
    for (const char* name : {"out.txt", "away/secret.txt", "dangling.txt"}) {
        errno = 0;
        EXPECT_EQ(read(name), "(refused)") << name;
        EXPECT_EQ(errno, ENOENT) << name;
        EXPECT_EQ(dos_fopen(name, "wb"), nullptr) << name;
        EXPECT_EQ(dos_fopen(name, "ab"), nullptr) << name;
        EXPECT_FALSE(dos_writefile(name, "overwritten", 11)) << name;
        EXPECT_EQ(dos_remove(name), -1) << name;
    }
    EXPECT_FALSE(dos_writefile("away/made.txt", "x", 1));
    // Nothing outside changed, and nothing was made there.
    EXPECT_EQ(read_file(outside.path + "/secret.txt"), "outside");
    EXPECT_FALSE(fs::exists(outside.path + "/new.txt"));
    EXPECT_FALSE(fs::exists(outside.path + "/made.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path), fs::directory_iterator()), 1);
}

}  // namespace
