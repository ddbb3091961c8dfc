// brx-img's commands on real files: what they print, their exit statuses,
// and that a refused or failed command leaves no file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/run_demo.h"
#include "support/unprivileged.h"
#include "tools/brx_img/brx_img_command.h"
#include "tools/brx_img/image_file.h"
#include "tools/brx_img/png_picture.h"

namespace fs = std::filesystem;
using namespace imgfile;

namespace {

class BrxImg : public ::testing::Test {
protected:
    BrxImg() {
        dir = make_temp_folder("brximg");
    }
    ~BrxImg() override { fs::remove_all(dir); }

    int run(const std::vector<std::string>& args) {
        out.clear();
        err.clear();
        return run_brx_img(args, out, err);
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          std::streamsize(bytes.size()));
    }

    void write_png(const std::string& name, const Picture& p) {
        std::vector<std::uint8_t> png;
        std::string error;
        ASSERT_TRUE(png_from_picture(p, png, error)) << error;
        write(name, png);
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir, out, err;
};

Picture stripes(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.at(x, y) = std::uint8_t((x + y) % 16);
    return p;
}

TEST_F(BrxImg, EncodesDecodesAndDescribesEachKind) {
    write_png("ball.png", stripes(32 * 3, 32));
    write_png("face.png", stripes(20, 20));
    write_png("strip.png", stripes(50, 7));
    ASSERT_EQ(run({"encode", path("ball.png"), path("ball.icn")}), kOk) << err;
    ASSERT_EQ(run({"encode", path("face.png"), path("FACE.BTN")}), kOk) << err;
    ASSERT_EQ(run({"encode", path("strip.png"), path("strip.img")}), kOk) << err;
    ASSERT_EQ(run({"encode", "--kind=icon", path("ball.png"), path("ball.dat")}), kOk) << err;
    EXPECT_EQ(fs::file_size(path("ball.icn")), 2u + 3 * 518);
    EXPECT_EQ(fs::file_size(path("FACE.BTN")), 246u);

    EXPECT_EQ(run({"info", path("ball.icn"), path("FACE.BTN"), path("strip.img")}), kOk);
    EXPECT_EQ(out, path("ball.icn") + ": icon, 32x32, 3 frames\n" + path("FACE.BTN") + ": button, 20x20, 1 frame\n" +
                       path("strip.img") + ": bitmap, 50x7, 1 frame\n");
    EXPECT_EQ(run({"info", "--kind=icon", path("ball.dat")}), kOk);
    EXPECT_EQ(out, path("ball.dat") + ": icon, 32x32, 3 frames\n");

    ASSERT_EQ(run({"decode", path("ball.icn"), path("back.png")}), kOk) << err;
    ASSERT_EQ(run({"encode", path("back.png"), path("again.icn")}), kOk) << err;
    EXPECT_EQ(read_file(path("again.icn")), read_file(path("ball.icn")));
    EXPECT_TRUE(err.empty());
}

TEST_F(BrxImg, RefusesWithAMessageStatus65AndNoFile) {
    write_png("big.png", stripes(21, 20));
    write_png("odd.png", stripes(40, 32));
    write_png("many.png", stripes(32 * 33, 32));
    write("not.png", {'h', 'i'});
    write("kept.btn", {1, 2, 3});
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"encode", path("big.png"), path("big.btn")}, kDataError,
         "cannot make a button of it: the picture is 21x20; a button picture is 20x20"},
        {{"encode", path("odd.png"), path("odd.icn")}, kDataError, "not a whole number of 32-pixel frames"},
        {{"encode", path("many.png"), path("many.icn")}, kDataError, "an icon holds at most 32"},
        {{"encode", path("not.png"), path("kept.btn")}, kDataError, "not a PNG file"},
        {{"decode", path("kept.btn"), path("kept.png")}, kDataError,
         "not a good button file: too short for an image block header (3 bytes)"},
        {{"encode", path("missing.png"), path("x.btn")}, kNoInput, "missing.png: cannot read it"},
        {{"encode", path("big.png"), path("no/such/dir/x.img")}, kCannotCreate, "x.img"},
        {{"encode", path("big.png")}, kUsage, "encode takes a PNG picture and the file to make"},
        {{"squash", "a"}, kUsage, "unknown command 'squash'"},
        {{"info", "--kind=sprite", "a"}, kUsage, "unknown kind 'sprite'"},
        {{}, kUsage, "no command given"},
    };
    const auto before = files();
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), c.status) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(err.rfind("brx-img: ", 0), 0u) << err;
        EXPECT_EQ(files(), before) << c.message;  // nothing made, nothing left half written
    }
    EXPECT_EQ(read_file(path("kept.btn")), std::string("\1\2\3"));
}

// What stands where the output or the input is named: a device takes the
// bytes and stays a device; a folder or a socket ends the command before any
// work (73, even when the input is missing too); a FIFO as input is refused
// at once, not waited on.
TEST_F(BrxImg, OutputsAndInputsThatAreNotRegularFiles) {
    write_png("face.png", stripes(20, 20));
    fs::create_directory(path("folder.btn"));
    ASSERT_EQ(::mkfifo(path("fifo.png").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(path("unread.btn").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"encode", path("face.png"), "/dev/null", "--kind=button"}, kOk, ""},
        {{"encode", path("face.png"), path("folder.btn")}, kCannotCreate, "folder.btn: cannot write it: it is a folder"},
        {{"encode", path("missing.png"), path("folder.btn")}, kCannotCreate, "it is a folder"},
        {{"encode", path("face.png"), path("unread.btn")}, kCannotCreate, "unread.btn: cannot write it: no program reads it"},
        {{"decode", path("folder.btn"), path("x.png")}, kNoInput, "folder.btn: cannot read it: it is a folder"},
        {{"encode", path("fifo.png"), path("x.btn")}, kNoInput, "fifo.png: cannot read it: not a regular file"},
        {{"info", "/dev/zero", "--kind=button"}, kNoInput, "/dev/zero: cannot read it: not a regular file"},
    };
    const auto before = files();
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), c.status) << c.args[2];
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(files(), before) << c.args[2];
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// As an ordinary user: a file they may not write is refused (73) and left
// as it was; one of their own keeps its mode when it is replaced.
TEST_F(BrxImg, WriteProtectionHoldsForAnOrdinaryUser) {
    write_png("face.png", stripes(20, 20));
    write("locked.btn", {1, 2, 3});
    write("mine.btn", {1, 2, 3});
    ::chmod(path("locked.btn").c_str(), 0444);
    ::chmod(path("mine.btn").c_str(), 0600);
    const auto got = run_unprivileged(
        [&] {
            std::string statuses;
            for (const char* target : {"locked.btn", "mine.btn"}) {
                std::string o, e;
                statuses += std::to_string(run_brx_img({"encode", path("face.png"), path(target)}, o, e)) + " " + e;
            }
            return statuses;
        },
        {dir, path("face.png"), path("locked.btn"), path("mine.btn")});
    if (!got) GTEST_SKIP() << kNoOrdinaryUser;
    EXPECT_EQ(*got, "73 brx-img: " + path("locked.btn") + ": cannot write it: permission denied\n0 ");
    EXPECT_EQ(read_file(path("locked.btn")), std::string("\1\2\3"));
    struct stat st {};
    ASSERT_EQ(::stat(path("locked.btn").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    ASSERT_EQ(::stat(path("mine.btn").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(fs::file_size(path("mine.btn")), 246u);
}

TEST_F(BrxImg, InfoNamesWhatIsWrongAndGoesOnWithTheOtherFiles) {
    auto good = encode(stripes(20, 20), Kind::Button).bytes;
    write("good.btn", good);
    good.resize(100);
    write("short.btn", good);
    auto extra = encode(stripes(32, 32), Kind::Icon).bytes;
    extra.insert(extra.end(), 3, 0);
    write("extra.icn", extra);
    EXPECT_EQ(run({"info", path("short.btn"), path("good.btn"), path("extra.icn")}), kDataError);
    EXPECT_EQ(out, path("good.btn") + ": button, 20x20, 1 frame\n" + path("extra.icn") +
                       ": icon, 32x32, 1 frame\n  note: 3 bytes after the frame are ignored\n");
    EXPECT_EQ(err, "brx-img: " + path("short.btn") +
                       ": not a good button file: truncated: 100 bytes, a 20x20 button picture needs 246\n");
}

TEST_F(BrxImg, TheInstalledProgramExitsWithTheStatus) {
    write_png("big.png", stripes(21, 20));
    const std::string cmd = std::string(BRX_IMG_PATH) + " encode '" + path("big.png") + "' '" + path("big.btn") +
                            "' 2>'" + path("err.txt") + "'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 65);
    EXPECT_NE(read_file(path("err.txt")).find("a button picture is 20x20"), std::string::npos);
    EXPECT_FALSE(fs::exists(path("big.btn")));
}

}  // namespace
