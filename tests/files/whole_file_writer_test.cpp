// The writer of whole files: what it replaces and what it refuses, the mode
// it keeps, what a killed process leaves (nothing), and the same as an
// ordinary user, for whom write protection is real.
#include "files/whole_file_writer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using files::Failure;

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void make_file(const std::string& path, const std::string& text, mode_t mode) {
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), mode);
}

mode_t mode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Writes "new" to `path`; "ok" or the failure's description.
std::string write_new(const std::string& path) {
    files::FileError e;
    return files::write_whole_file(path, "new", 3, e) ? "ok" : files::describe(e);
}

class WholeFileWriterTest : public ::testing::Test {
protected:
    TempFolder folder_{"brix-files"};
    const std::string dir_ = folder_.path;
    std::string at(const std::string& name) const { return dir_ + "/" + name; }
};

TEST_F(WholeFileWriterTest, ReplacesRegularFilesAndKeepsTheirMode) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct Case {
        const char* name;
        mode_t before;  // 0: no file there yet
        mode_t after;
    } cases[] = {
        {"new.txt", 0, 0666 & ~mask},
        {"private.txt", 0600, 0600},
        {"shared.txt", 0664, 0664},
        {"script.sh", 0750, 0750},
    };
    for (const Case& c : cases) {
        if (c.before) make_file(at(c.name), "old contents", c.before);
        EXPECT_EQ(write_new(at(c.name)), "ok") << c.name;
        EXPECT_EQ(read_all(at(c.name)), "new") << c.name;
        EXPECT_EQ(mode_of(at(c.name)) & 07777, c.after) << c.name;
    }
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"new.txt", "private.txt", "script.sh", "shared.txt"}))
        << "no temporary file left beside them";
}

TEST_F(WholeFileWriterTest, RootKeepsTheOwnerOfWhatItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    make_file(at("theirs.txt"), "old", 0640);
    ASSERT_EQ(::chown(at("theirs.txt").c_str(), 65534, 65534), 0);
    EXPECT_EQ(write_new(at("theirs.txt")), "ok");
    struct stat st {};
    ASSERT_EQ(::stat(at("theirs.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(WholeFileWriterTest, AWriteThroughALinkChangesTheFileItLeadsTo) {
    make_file(at("real.txt"), "old", 0644);
    fs::create_symlink("real.txt", at("link.txt"));
    fs::create_symlink("nowhere.txt", at("dangling.txt"));
    EXPECT_EQ(write_new(at("link.txt")), "ok");
    EXPECT_EQ(read_all(at("real.txt")), "new");
    EXPECT_TRUE(S_ISLNK(mode_of(at("link.txt")))) << "the link stays a link";
    EXPECT_EQ(write_new(at("dangling.txt")), "not a regular file");
    EXPECT_FALSE(fs::exists(at("nowhere.txt")));
}

TEST_F(WholeFileWriterTest, RefusesWhatIsNotARegularFileBeforeWriting) {
    fs::create_directory(at("folder"));
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", at("socket").c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    struct Case {
        std::string path;
        Failure why;
    };
    std::vector<Case> cases = {
        {at("folder"), Failure::folder},
        {at("fifo"), Failure::no_reader},  // nobody reads it: refused, not waited on
        {at("socket"), Failure::not_regular},
        {at("missing/file.txt"), Failure::missing},
        {"", Failure::missing},
    };
    if (::mknod(at("block").c_str(), S_IFBLK | 0600, makedev(7, 200)) == 0) cases.push_back({at("block"), Failure::not_regular});
    for (const Case& c : cases) {
        files::WholeFileWriter w(c.path);
        EXPECT_FALSE(w.ok()) << c.path;
        EXPECT_EQ(w.error().kind, c.why) << c.path << ": " << files::describe(w.error());
        EXPECT_FALSE(w.write("x", 1));
        EXPECT_FALSE(w.commit());
    }
    ::close(sock);
    EXPECT_TRUE(fs::is_directory(at("folder")));
    EXPECT_TRUE(fs::is_fifo(at("fifo")));
    EXPECT_TRUE(fs::is_socket(at("socket")));
    EXPECT_TRUE(fs::is_empty(at("folder")));
}

TEST_F(WholeFileWriterTest, DevicesAndReadFifosAreWrittenStraightTo) {
    {
        files::WholeFileWriter w("/dev/null");
        ASSERT_TRUE(w.ok()) << files::describe(w.error());
        EXPECT_TRUE(w.streaming());
        EXPECT_TRUE(w.write("abc", 3));
        EXPECT_FALSE(w.write_at(0, "x", 1)) << "a stream is not rewound";
        EXPECT_FALSE(w.commit());
    }
    EXPECT_EQ(write_new("/dev/null"), "ok");
    EXPECT_TRUE(fs::is_character_file("/dev/null")) << "the device is still there";
    EXPECT_EQ(write_new("/dev/full"), "the disk is full");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    const int reader = ::open(at("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(write_new(at("fifo")), "ok");
    char got[8] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 3);
    EXPECT_STREQ(got, "new");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(at("fifo")));
}

TEST_F(WholeFileWriterTest, NothingTakesTheNameBeforeCommitAndAFailureKeepsTheOld) {
    make_file(at("keep.txt"), "old", 0644);
    {
        files::WholeFileWriter w(at("keep.txt"));
        ASSERT_TRUE(w.write("partial", 7));
        EXPECT_EQ(read_all(at("keep.txt")), "old");
    }
    EXPECT_EQ(read_all(at("keep.txt")), "old");
    {
        files::WholeFileWriter w(at("header.bin"));
        ASSERT_TRUE(w.write("....body", 8));
        ASSERT_TRUE(w.write_at(0, "HEAD", 4));
        ASSERT_TRUE(w.commit());
    }
    EXPECT_EQ(read_all(at("header.bin")), "HEADbody");
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"header.bin", "keep.txt"}));
}

// A file every run makes afresh skips only the wait for the disk: it is
// still written aside and named whole at the commit, over the old one.
TEST_F(WholeFileWriterTest, AFileNotWaitedOntoTheDiskIsStillNamedOnlyWhenWhole) {
    make_file(at("s1.txt"), "old", 0640);
    files::WholeFileWriter replaced(at("s1.txt"), files::Durability::none);
    files::WholeFileWriter fresh(at("trace"), files::Durability::none);
    ASSERT_TRUE(replaced.write("new", 3));
    ASSERT_TRUE(fresh.write("{}\n", 3));
    EXPECT_EQ(read_all(at("s1.txt")), "old");
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"s1.txt"}));
    ASSERT_TRUE(replaced.commit());
    ASSERT_TRUE(fresh.commit());
    EXPECT_EQ(read_all(at("s1.txt")), "new");
    EXPECT_EQ(mode_of(at("s1.txt")) & 07777, 0640u);
    EXPECT_EQ(read_all(at("trace")), "{}\n");
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"s1.txt", "trace"}));
}

TEST_F(WholeFileWriterTest, ALongNameIsNotTooLongBecauseOfTheTemporaryFile) {
    const std::string name(250, 'n');
    make_file(at(name), "old", 0644);
    EXPECT_EQ(write_new(at(name)), "ok");
    EXPECT_EQ(write_new(at(name + ".2")), "ok");
    EXPECT_EQ(read_all(at(name)), "new");
    EXPECT_EQ(write_new(at(std::string(256, 'n'))), "the name is too long");
}

// A process killed outright in the middle of a save leaves no file behind,
// and the old file whole.
TEST_F(WholeFileWriterTest, AKilledSaveLeavesNothingBehind) {
    make_file(at("icon.icn"), "old", 0644);
    for (const char* name : {"icon.icn", "new.icn"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            files::WholeFileWriter w(at(name));
            w.write("half of it", 10);
            ::kill(::getpid(), SIGKILL);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << name;
    }
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"icon.icn"});
    EXPECT_EQ(read_all(at("icon.icn")), "old");
}

// Write protection as an ordinary user sees it: what the user may not write
// is refused and left as it was; what they may is replaced and keeps its
// mode.
TEST_F(WholeFileWriterTest, AnOrdinaryUserCannotReplaceAProtectedFile) {
    make_file(at("locked.icn"), "old", 0444);
    make_file(at("mine.icn"), "old", 0600);
    fs::create_directory(at("shut"));
    make_file(at("shut/inside.txt"), "old", 0644);
    const auto got = run_unprivileged(
        [&] {
            std::string out = write_new(at("locked.icn")) + "|" + write_new(at("mine.icn")) + "|";
            ::chmod(at("shut").c_str(), 0555);
            return out + write_new(at("shut/inside.txt")) + "|" + write_new(at("shut/new.txt"));
        },
        {dir_, at("locked.icn"), at("mine.icn"), at("shut"), at("shut/inside.txt")});
    if (!got) GTEST_SKIP() << kNoOrdinaryUser;
    EXPECT_EQ(*got, "permission denied|ok|permission denied|permission denied");
    EXPECT_EQ(read_all(at("locked.icn")), "old");
    EXPECT_EQ(mode_of(at("locked.icn")) & 07777, 0444u);
    EXPECT_EQ(read_all(at("mine.icn")), "new");
    EXPECT_EQ(mode_of(at("mine.icn")) & 07777, 0600u);
    EXPECT_EQ(read_all(at("shut/inside.txt")), "old");
    EXPECT_EQ(entries(at("shut")), std::vector<std::string>{"inside.txt"});
    ::chmod(at("shut").c_str(), 0755);
}

}  // namespace
