// The one loader of image blocks from files: what it accepts and what it
// refuses before anything could be drawn from it.
#include "graphics/image_file.h"

#include "objects_fixture.h"

using namespace objects_test;

namespace {

TEST(ImageBlockCheck, LengthsAgreeWithTheModes) {
    EXPECT_EQ(image_block_length(20, 20, ImageLayout::Planes16), 246u);
    EXPECT_EQ(image_block_length(20, 16, ImageLayout::Planes16), 198u);
    EXPECT_EQ(image_block_length(32, 32, ImageLayout::Planes16), 518u);
    EXPECT_EQ(image_block_length(20, 20, ImageLayout::Bytes256), 406u);
    EXPECT_EQ(image_block_length(0, 5, ImageLayout::Planes16), 0u);
    EXPECT_EQ(image_block_length(65536, 65536, ImageLayout::Bytes256), 0u) << "no header length can say it";
    EXPECT_GT(image_block_length(65536, 65536, ImageLayout::Planes16), 0u);
}

TEST(ImageBlockCheck, AcceptsOnlyWhatTheBytesHold) {
    const Bytes good = solid_block(20, 20, 4);
    struct Case {
        const char* what;
        Bytes bytes;
        ImageShape want;
        std::size_t length;
    } cases[] = {
        {"whole block", good, {20, 20}, 246},
        {"any shape asked", good, {}, 246},
        {"bytes after the block", good + Bytes(10, 0xAA), {20, 20}, 246},
        {"nothing", {}, {}, 0},
        {"half a header", first(good, 3), {}, 0},
        {"header only", first(good, 4), {20, 20}, 0},
        {"one byte short", first(good, 245), {20, 20}, 0},
        {"header lies about its size", word(39) + word(39) + Bytes(good.begin() + 4, good.end()), {}, 0},
        {"wrong shape asked", good, {32, 32}, 0},
        {"smaller shape, any asked", word(9) + word(9) + Bytes(good.begin() + 4, good.end()), {}, 86},
        {"widest header", word(0xFFFF) + word(0xFFFF), {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check_image_block(c.bytes, ImageLayout::Planes16, c.want), c.length) << c.what;
        ImageBlock block = take_image_block(c.bytes, ImageLayout::Planes16, c.want);
        EXPECT_EQ(block != nullptr, c.length != 0) << c.what;
    }
    EXPECT_EQ(check_image_block(first(good, 246), ImageLayout::Bytes256, {20, 20}), 0u)
        << "a 16-colour face is too short for the 256-colour layout";
}

class ImageFile : public ObjectsScreen {};

TEST_F(ImageFile, LayoutFollowsTheMode) {
    EXPECT_EQ(current_image_layout(), ImageLayout::Planes16);
    for (auto [w, h] : {std::pair{1, 1}, {20, 20}, {33, 7}})
        EXPECT_EQ(image_block_length(w, h, current_image_layout()), imagesize(0, 0, w - 1, h - 1));
    Tgscreen().vga256();
    EXPECT_EQ(current_image_layout(), ImageLayout::Bytes256);
    for (auto [w, h] : {std::pair{1, 1}, {20, 20}, {33, 7}})
        EXPECT_EQ(image_block_length(w, h, current_image_layout()), imagesize(0, 0, w - 1, h - 1));
}

TEST_F(ImageFile, StoredBlockComesBackPixelForPixel) {
    setfillstyle(SOLID_FILL, 14);
    bar(10, 10, 29, 19);
    putpixel(12, 11, 1);
    Bytes block(imagesize(10, 10, 29, 19));
    getimage(10, 10, 29, 19, block.data());
    write_file("pic.img", block + Bytes{1, 2, 3});

    ImageBlock loaded = load_image_file("PIC.IMG");
    ASSERT_NE(loaded, nullptr);
    putimage(100, 100, loaded.get(), COPY_PUT);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(pix(100 + x, 100 + y), pix(10 + x, 10 + y)) << x << "," << y;
    EXPECT_NE(load_image_file("pic.img", {20, 10}), nullptr);
    EXPECT_EQ(load_image_file("pic.img", {10, 20}), nullptr);
}

TEST_F(ImageFile, BrokenFilesGiveNoBlock) {
    const Bytes good = solid_block(20, 20, 4);
    write_file("short.img", first(good, 100));
    write_file("empty.img", {});
    write_file("liar.img", word(639) + word(479) + Bytes(good.begin() + 4, good.end()));
    write_file("huge.img", word(0xFFFF) + word(0xFFFF) + Bytes(64, 0));
    for (const char* name : {"missing.img", "short.img", "empty.img", "liar.img", "huge.img", "../short.img", ""})
        EXPECT_EQ(load_image_file(name), nullptr) << name;
}

// Each kind read from a file as its object reads it: an icon's frames up
// to the first that is not whole, one block of the kind's shape for the
// others, and nothing of a shape the kind does not hold.
TEST_F(ImageFile, EachKindReadsWhatItHolds) {
    using formats::Kind;
    const Bytes frames = word(2) + solid_block(32, 32, 1) + solid_block(32, 32, 2) + first(solid_block(32, 32, 3), 300);
    struct Case {
        const char* what;
        Bytes bytes;
        Kind kind;
        std::size_t blocks;
    } cases[] = {
        {"icon: 3 declared, the third cut short", frames, Kind::Icon, 2},
        {"icon: 40 declared, 32 at most", word(39) + solid_block(32, 32, 1), Kind::Icon, 1},
        {"icon: a 20x16 picture", solid_block(20, 16, 5), Kind::Icon, 0},
        {"small icon", solid_block(20, 16, 5) + Bytes(9, 0), Kind::SmallIcon, 1},
        {"small icon: a wide icon", word(0) + solid_block(32, 32, 1), Kind::SmallIcon, 0},
        {"button", solid_block(20, 20, 4), Kind::Button, 1},
        {"button: 20x16", solid_block(20, 16, 4), Kind::Button, 0},
        {"button: cut short", first(solid_block(20, 20, 4), 245), Kind::Button, 0},
        {"bitmap of any shape", solid_block(33, 7, 4), Kind::Bitmap, 1},
        {"bitmap over 65535 bytes", word(639) + word(479) + Bytes(70000, 0), Kind::Bitmap, 0},
    };
    for (const Case& c : cases) {
        write_file("file", c.bytes);
        DosFile file = open_dos_file("file");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(read_image_file(file.get(), c.kind).size(), c.blocks) << c.what;
    }
    write_file("frames.icn", frames);
    DosFile file = open_dos_file("frames.icn");
    std::vector<ImageBlock> read = read_image_file(file.get(), Kind::Icon);
    ASSERT_EQ(read.size(), 2u);
    putimage(0, 0, read[1].get(), COPY_PUT);
    EXPECT_TRUE(all(0, 0, 31, 31, 2));
    EXPECT_EQ(open_dos_file("nothing"), nullptr);
}

}  // namespace
