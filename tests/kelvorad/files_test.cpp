// The editor's files: what it opens, what it refuses and why, what it
// writes, and that a failed write leaves the old file alone.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "kelvorad/image_io.h"
#include "pc/machine.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"
#include "tools/brx_img/image_file.h"

using namespace kel;
using Bytes = std::vector<std::uint8_t>;

namespace {

Picture pattern(int w, int h, int seed) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.at(x, y) = std::uint8_t((x * 3 + y * 5 + seed) % 16);
    return p;
}

Bytes block(const Picture& p) { return imgfile::encode(p, imgfile::Kind::Bitmap).bytes; }

Bytes icon_file(const std::vector<Picture>& frames) {
    return imgfile::encode(imgfile::side_by_side(frames), imgfile::Kind::Icon).bytes;
}

// A PC whose emulated drive is a fresh folder, removed afterwards.
class KelvoradDrive : public ::testing::Test {
protected:
    KelvoradDrive() : dir(folder.path), m(config(dir)) {}
    static pc::Config config(const std::string& d) {
        pc::Config c;
        c.data_dir = d;
        return c;
    }
    void write(const std::string& name, const Bytes& b) {
        std::ofstream(dir + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
    Bytes read(const std::string& name) {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    TempFolder folder{"brix-kelvorad"};
    std::string dir;
    pc::Machine m;
};

}  // namespace

TEST(KelvoradFiles, FormatsFollowTheName) {
    EXPECT_EQ(format_for_name("SIREN.BTN"), Format::Button);
    EXPECT_EQ(format_for_name("draw.icn"), Format::Icon);
    EXPECT_EQ(format_for_name("picture"), Format::Bitmap);
    EXPECT_EQ(format_for_name("a.icn.bak"), Format::Bitmap);
}

TEST(KelvoradFiles, EncodedAsTheImageToolDoes) {
    Document d = new_document(Format::Icon);
    d.picture() = pattern(32, 32, 1);
    d.add_frame();
    d.picture() = pattern(32, 32, 2);
    EXPECT_EQ(encode_file(d), icon_file({pattern(32, 32, 1), pattern(32, 32, 2)}));
    Opened back = decode_file(encode_file(d), Format::Icon);
    ASSERT_TRUE(back.document) << back.message;
    EXPECT_EQ(back.document->count(), 2);
    EXPECT_EQ(back.document->frames[1].pixels, pattern(32, 32, 2));

    Document b = new_document(Format::Button);
    b.picture() = pattern(20, 20, 3);
    EXPECT_EQ(encode_file(b), imgfile::encode(pattern(20, 20, 3), imgfile::Kind::Button).bytes);
    EXPECT_EQ(encode_file(b).size(), 246u);

    Opened small = decode_file(block(pattern(20, 16, 4)), Format::Icon);
    ASSERT_TRUE(small.document);
    EXPECT_EQ(small.document->format, Format::SmallIcon);
    EXPECT_EQ(encode_file(*small.document).size(), 198u);  // no count word
}

// Bytes a reader never looks at (the pad bits of a row, the two spare
// bytes) are kept while the frame is not changed.
TEST(KelvoradFiles, UnchangedFramesKeepTheirBytes) {
    Bytes b = block(pattern(20, 20, 5));
    b[4 + 2] |= 0x0F;  // pad bits of the first row's first plane
    b[b.size() - 1] = 0xAA;
    Opened o = decode_file(b, Format::Button);
    ASSERT_TRUE(o.document);
    EXPECT_EQ(encode_file(*o.document), b);
    o.document->picture().at(0, 0) ^= 1;
    EXPECT_EQ(encode_file(*o.document), block(o.document->picture()));
    o.document->picture().at(0, 0) ^= 1;  // back as it was: the old bytes again
    EXPECT_EQ(encode_file(*o.document), b);
}

TEST(KelvoradFiles, BrokenFilesSayWhy) {
    const Bytes two = icon_file({pattern(32, 32, 1), pattern(32, 32, 2)});
    Bytes forty = two;
    forty[0] = 39;
    Bytes small_first = Bytes(two.begin(), two.begin() + 2);
    const Bytes small = block(pattern(20, 20, 0));
    small_first.insert(small_first.end(), small.begin(), small.end());
    Bytes wrong_frame = two;
    wrong_frame[2 + 518] = 15;  // the second frame's width word
    struct Case {
        const char* what;
        Bytes bytes;
        Format format;
        const char* says;
    };
    const Case cases[] = {
        {"empty", {}, Format::Icon, "empty"},
        {"truncated icon", Bytes(two.begin(), two.begin() + 2 + 500), Format::Icon, "truncated"},
        {"a first frame of another size", small_first, Format::Icon,
         "32x32"},
        {"a 32x32 button", block(pattern(32, 32, 0)), Format::Button, "20x20"},
        {"a short button", Bytes(246 - 1, 0x13), Format::Button, ""},
        {"a bitmap too large", block(pattern(40, 8, 0)), Format::Bitmap, "up to 32x32"},
        {"a bitmap header only", Bytes{3, 0}, Format::Bitmap, "too short"},
    };
    for (const Case& c : cases) {
        Opened o = decode_file(c.bytes, c.format);
        EXPECT_FALSE(o.document) << c.what;
        EXPECT_NE(o.message.find(c.says), std::string::npos) << c.what << ": " << o.message;
        EXPECT_FALSE(o.message.empty()) << c.what;
    }
    // What an animated icon would still show opens with a note: the frames
    // up to the first that is not whole, at most 32.
    const struct {
        const char* what;
        Bytes bytes;
        int frames;
        const char* says;
    } partial[] = {
        {"the second frame cut short", Bytes(two.begin(), two.end() - 10), 1, "truncated in frame 2 of 2"},
        {"forty declared, two there", forty, 2, "declares 40 frames; an icon holds at most 32"},
        {"the second frame of another size", wrong_frame, 1, "frame 2 of 2 holds a 16x32 picture"},
    };
    for (const auto& c : partial) {
        Opened o = decode_file(c.bytes, Format::Icon);
        ASSERT_TRUE(o.document) << c.what << ": " << o.message;
        EXPECT_EQ(o.document->count(), c.frames) << c.what;
        EXPECT_NE(o.message.find(c.says), std::string::npos) << c.what << ": " << o.message;
    }
}

TEST(KelvoradFiles, FormatForSaving) {
    std::string why;
    Document icon = new_document(Format::Icon);
    EXPECT_EQ(format_for_saving(icon, "x.icn", why), Format::Icon);
    EXPECT_EQ(format_for_saving(icon, "x.bmp", why), Format::Bitmap);
    EXPECT_FALSE(format_for_saving(icon, "x.btn", why));
    EXPECT_NE(why.find("20x20"), std::string::npos);
    icon.add_frame();
    EXPECT_FALSE(format_for_saving(icon, "x.bmp", why));
    EXPECT_NE(why.find("2 frames"), std::string::npos);
    Document button = new_document(Format::Button);
    EXPECT_EQ(format_for_saving(button, "x.btn", why), Format::Button);
    EXPECT_FALSE(format_for_saving(button, "x.icn", why));
    EXPECT_EQ(format_for_saving(new_document(Format::SmallIcon), "s.icn", why), Format::SmallIcon);
}

TEST_F(KelvoradDrive, OpensAndSavesOnTheDrive) {
    write("anim.icn", icon_file({pattern(32, 32, 1), pattern(32, 32, 9), pattern(32, 32, 3)}));
    Opened o = open_file("ANIM.ICN");  // DOS names match regardless of case
    ASSERT_TRUE(o.document) << o.message;
    EXPECT_EQ(o.document->count(), 3);
    std::string message;
    ASSERT_TRUE(save_file(*o.document, "copy.icn", message)) << message;
    EXPECT_EQ(read("copy.icn"), read("anim.icn"));

    Opened missing = open_file("nothere.btn");
    EXPECT_FALSE(missing.document);
    EXPECT_EQ(missing.message, "nothere.btn not found");
    EXPECT_FALSE(file_exists("nothere.btn"));
    EXPECT_FALSE(save_file(*o.document, "../outside.icn", message));  // names stay on the drive
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "outside.icn"));
}

// A write that fails half way (the disk is full: here the file size limit)
// leaves the old file as it was.
TEST_F(KelvoradDrive, FailedSaveKeepsTheOldFile) {
    const Bytes old = icon_file({pattern(32, 32, 1)});
    write("keep.icn", old);
    Document d = new_document(Format::Icon);
    for (int i = 0; i < 8; ++i) d.duplicate_frame();
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    const bool saved = save_file(d, "keep.icn", message);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_EQ(message, "Could not write keep.icn: the disk is full; the file on the disk is unchanged");
    EXPECT_EQ(read("keep.icn"), old);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);  // no temporary left behind
}

// Why an open or a save did not happen, said on the message line in a line
// of its own (a long name is cut to its end), and never a wait on a FIFO.
TEST_F(KelvoradDrive, OpensAndSavesThatFailSayWhy) {
    std::filesystem::create_directory(dir + "/folder.icn");
    ASSERT_EQ(::mkfifo((dir + "/pipe.icn").c_str(), 0600), 0);
    const std::string long_name = std::string(296, 'n') + ".icn";
    const Document doc = new_document(Format::Icon);
    const struct {
        std::string name;
        const char* opened;
        const char* saved;
    } cases[] = {
        {"folder.icn", "folder.icn: a folder, not a file",
         "Could not write folder.icn: a folder, not a file; the file on the disk is unchanged"},
        {"pipe.icn", "pipe.icn: not a file", "Could not write pipe.icn: not a file; the file on the disk is unchanged"},
        {"../outside.icn", "../outside.icn: outside the drive", "Could not write ../outside.icn: outside the drive"},
        {long_name, "...nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.icn: the name is too long",
         "Could not write ...nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.icn: the name is too long; the file on the disk is "
         "unchanged"},
    };
    for (const auto& c : cases) {
        const Opened o = open_file(c.name);
        EXPECT_FALSE(o.document) << c.name;
        EXPECT_EQ(o.message, c.opened);
        std::string message;
        EXPECT_FALSE(save_file(doc, c.name, message)) << c.name;
        EXPECT_EQ(message, c.saved);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/folder.icn"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir + "/pipe.icn"));
}

// As an ordinary user, a protected icon is neither read nor replaced.
TEST_F(KelvoradDrive, AProtectedFileIsNotReplaced) {
    const Bytes old = icon_file({pattern(32, 32, 1)});
    write("locked.icn", old);
    write("secret.icn", old);
    ::chmod((dir + "/locked.icn").c_str(), 0444);
    ::chmod((dir + "/secret.icn").c_str(), 0000);
    const auto got = run_unprivileged(
        [&] {
            std::string message;
            save_file(new_document(Format::Icon), "locked.icn", message);
            return message + "|" + open_file("secret.icn").message;
        },
        {dir});
    if (!got) GTEST_SKIP() << kNoOrdinaryUser;
    EXPECT_EQ(*got, "Could not write locked.icn: permission denied; the file on the disk is unchanged|"
                    "secret.icn: permission denied");
    EXPECT_EQ(read("locked.icn"), old);
    struct stat st {};
    ASSERT_EQ(::stat((dir + "/locked.icn").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}
