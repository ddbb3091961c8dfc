// Reading only regular files, and never blocking on the way.
#include "files/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using files::Failure;

TEST(RegularFileTest, ReadsARegularFileAndRefusesAnythingElseAtOnce) {
    TempFolder folder("brix-read");
    const std::string dir = folder.path;
    std::ofstream(dir + "/picture.btn", std::ios::binary) << "bytes";
    std::ofstream(dir + "/empty.btn", std::ios::binary);
    fs::create_directory(dir + "/folder.btn");
    ASSERT_EQ(::mkfifo((dir + "/fifo.btn").c_str(), 0600), 0);  // nobody writes it
    fs::create_symlink("picture.btn", dir + "/link.btn");
    struct Case {
        std::string path;
        Failure why;
        const char* bytes;
    } cases[] = {
        {dir + "/picture.btn", Failure::none, "bytes"},
        {dir + "/link.btn", Failure::none, "bytes"},
        {dir + "/empty.btn", Failure::none, ""},
        {dir + "/folder.btn", Failure::folder, nullptr},
        {dir + "/fifo.btn", Failure::not_regular, nullptr},
        {"/dev/zero", Failure::not_regular, nullptr},
        {dir + "/missing.btn", Failure::missing, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes{1, 2, 3};
        files::FileError e;
        const bool read = files::read_regular_file(c.path, bytes, 1000, e);
        EXPECT_EQ(e.kind, c.why) << c.path;
        EXPECT_EQ(files::check_regular(c.path).kind, c.why) << c.path;
        if (c.bytes) {
            EXPECT_TRUE(read) << c.path;
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.path;
        } else {
            EXPECT_FALSE(read) << c.path;
            EXPECT_EQ(bytes.size(), 3u) << "untouched: " << c.path;
        }
    }
}

// Opened to be written: a new file is made, a regular one emptied, and what
// is no regular file refused at once and left as it was.
TEST(RegularFileTest, OpenedForWritingOnlyARegularFileIsMadeOrEmptied) {
    TempFolder folder("brix-open");
    const std::string dir = folder.path;
    std::ofstream(dir + "/old.dat", std::ios::binary) << "old bytes";
    ASSERT_EQ(::mkfifo((dir + "/fifo.dat").c_str(), 0600), 0);  // nobody reads it
    ASSERT_EQ(::mkfifo((dir + "/read.dat").c_str(), 0600), 0);
    const int reader = ::open((dir + "/read.dat").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const struct {
        std::string path;
        Failure why;
    } cases[] = {
        {dir + "/new.dat", Failure::none},       {dir + "/old.dat", Failure::none},
        {dir + "/fifo.dat", Failure::no_reader}, {dir + "/read.dat", Failure::not_regular},
        {dir, Failure::folder},
    };
    for (const auto& c : cases) {
        files::FileError e;
        const int fd = files::open_regular(c.path, O_WRONLY | O_CREAT | O_TRUNC, e, 0600);
        EXPECT_EQ(e.kind, c.why) << c.path;
        EXPECT_EQ(fd >= 0, c.why == Failure::none) << c.path;
        if (fd >= 0) {
            EXPECT_EQ(fs::file_size(c.path), 0u) << c.path;
            ::close(fd);
        }
    }
    EXPECT_EQ(fs::status(dir + "/new.dat").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    ::close(reader);
}

TEST(RegularFileTest, AFileOverTheLimitIsRefusedAndOneAtItIsRead) {
    TempFolder folder("brix-read");
    const std::string path = folder.path + "/big";
    std::ofstream(path, std::ios::binary) << std::string(100, 'x');
    std::vector<std::uint8_t> bytes;
    files::FileError e;
    EXPECT_TRUE(files::read_regular_file(path, bytes, 100, e));
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_FALSE(files::read_regular_file(path, bytes, 99, e));
    EXPECT_EQ(e.kind, Failure::too_large);
}

TEST(RegularFileTest, AnOrdinaryUserIsRefusedAFileTheyMayNotRead) {
    TempFolder folder("brix-read");
    const std::string path = folder.path + "/secret";
    std::ofstream(path) << "x";
    ::chmod(path.c_str(), 0000);
    const auto got = run_unprivileged([&] { return files::describe(files::check_regular(path)); }, {folder.path});
    if (!got) GTEST_SKIP() << kNoOrdinaryUser;
    EXPECT_EQ(*got, "permission denied");
}

}  // namespace
