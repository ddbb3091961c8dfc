// Files written whole or not at all: the new contents in place after a
// commit, the old file untouched after a failure half-way, nothing left
// behind in the folder either way.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"
#include "pc/machine.h"
#include "runtime/dosio.h"

namespace {

namespace fs = std::filesystem;

class FileWriter : public ::testing::Test {
protected:
    FileWriter() {
        dir_ = make_temp_folder("brix_writer");
        pc::Config c;
        c.data_dir = dir_;
        m_ = std::make_unique<pc::Machine>(c);
    }
    ~FileWriter() override {
        m_.reset();
        fs::remove_all(dir_);
    }
    std::string contents(const std::string& name) {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int entries() { return int(std::distance(fs::directory_iterator(dir_), fs::directory_iterator())); }

    std::string dir_;
    std::unique_ptr<pc::Machine> m_;
};

TEST_F(FileWriter, ReplacesTheFileWholeAndLeavesNothingElse) {
    ASSERT_TRUE(dos_writefile("PIC.BMP", "old contents", 12));
    EXPECT_EQ(contents("PIC.BMP"), "old contents");
    chmod((dir_ + "/PIC.BMP").c_str(), 0640);
    ASSERT_TRUE(dos_writefile("pic.bmp", "new", 3)) << "DOS names have no case";
    EXPECT_EQ(contents("PIC.BMP"), "new");
    struct stat st;
    ASSERT_EQ(stat((dir_ + "/PIC.BMP").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the rights of the file it replaced";
    EXPECT_EQ(entries(), 1);
}

TEST_F(FileWriter, UncommittedOrRefusedWritesChangeNothing) {
    ASSERT_TRUE(dos_writefile("A.W", "kept", 4));
    {
        DosFileWriter w("A.W");
        ASSERT_TRUE(w.ok());
        EXPECT_TRUE(w.write("half", 4));
    }  // never committed
    EXPECT_EQ(contents("A.W"), "kept");
    EXPECT_FALSE(dos_writefile("../A.W", "x", 1));
    EXPECT_FALSE(dos_writefile("NODIR\\A.W", "x", 1));
    EXPECT_EQ(entries(), 1);
}

TEST_F(FileWriter, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
    std::string old(300, 'o'), fresh(300, 'n');
    ASSERT_TRUE(dos_writefile("BIG.W", old.data(), old.size()));
    // A disk that takes only 100 bytes of a file: the write fails part way.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = dos_writefile("BIG.W", fresh.data(), fresh.size());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(contents("BIG.W"), old);
    EXPECT_EQ(entries(), 1) << "the temporary file is gone";
}

}  // namespace
