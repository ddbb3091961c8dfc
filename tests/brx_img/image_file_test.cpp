// The image file formats: every picture of the demo through them and back,
// their blocks as the graphics library draws them, and broken files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "pc/machine.h"
#include "support/run_demo.h"
#include "tools/brx_img/image_file.h"
#include "tools/brx_img/png_picture.h"
#include "tools/brx_img/vga_palette.h"

using namespace imgfile;

namespace {

std::vector<std::uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

Picture source_picture(const std::string& base) {
    Picture p;
    std::string error;
    const auto png = bytes_of(read_file(std::string(BRIX_SOURCE_DIR) + "/src/demo/pictures/" + base + ".png"));
    EXPECT_TRUE(picture_from_png(png, p, error)) << base << ": " << error;
    return p;
}

struct DemoPicture {
    const char* base;
    const char* file;
    Kind kind;
    int frames;
};

const DemoPicture kDemoPictures[] = {
    {"siren", "siren.btn", Kind::Button, 1},   {"telefone", "telefone.btn", Kind::Button, 1},
    {"draw", "draw.icn", Kind::Icon, 1},       {"painter", "painter.icn", Kind::Icon, 1},
    {"icon", "icon.icn", Kind::Icon, 4},  // at least four
};

TEST(ImageFile, EveryDemoPictureRoundTripsByteAndPixelEqual) {
    for (const DemoPicture& d : kDemoPictures) {
        SCOPED_TRACE(d.base);
        const Picture picture = source_picture(d.base);
        const Encoded encoded = encode(picture, d.kind);
        ASSERT_FALSE(encoded.bytes.empty()) << encoded.error;
        // The build made the same file with the tool.
        EXPECT_EQ(bytes_of(read_file(std::string(DEMO_DATA_DIR) + "/" + d.file)), encoded.bytes);

        const Parsed parsed = parse(encoded.bytes, d.kind);
        ASSERT_TRUE(parsed.contents) << parsed.error;
        EXPECT_TRUE(parsed.contents->notes.empty());
        if (d.kind == Kind::Button) {
            EXPECT_EQ(encoded.bytes.size(), 246u);
            EXPECT_EQ(parsed.contents->frames.size(), 1u);
        } else {
            EXPECT_GE(int(parsed.contents->frames.size()), d.frames);
            EXPECT_EQ(encoded.bytes.size(), 2 + 518 * parsed.contents->frames.size());
        }
        EXPECT_EQ(side_by_side(parsed.contents->frames), picture);

        std::vector<std::uint8_t> png;
        std::string error;
        ASSERT_TRUE(png_from_picture(side_by_side(parsed.contents->frames), png, error)) << error;
        Picture again;
        ASSERT_TRUE(picture_from_png(png, again, error)) << error;
        EXPECT_EQ(again, picture);
        EXPECT_EQ(encode(again, d.kind).bytes, encoded.bytes);
    }
}

TEST(ImageFile, BlocksAreWhatTheGraphicsLibraryDrawsAndCaptures) {
    pc::Machine m{pc::Config{}};
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    // A picture of odd width, every colour, so the planes and the row ends show.
    Picture p(13, 5);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.at(x, y) = std::uint8_t((x * 3 + y * 7) % 16);
    const Encoded e = encode(p, Kind::Bitmap);
    ASSERT_EQ(e.bytes.size(), imagesize(0, 0, 12, 4));
    putimage(100, 50, e.bytes.data(), COPY_PUT);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) ASSERT_EQ(getpixel(100 + x, 50 + y), p.at(x, y)) << x << "," << y;
    std::vector<std::uint8_t> captured(imagesize(100, 50, 112, 54));
    getimage(100, 50, 112, 54, captured.data());
    EXPECT_EQ(captured, e.bytes);
    closegraph();
}

std::vector<std::uint8_t> icon_file(int frames) {
    Picture sheet(32 * frames, 32);
    return encode(sheet, Kind::Icon).bytes;
}

std::vector<std::uint8_t> with_word(std::vector<std::uint8_t> b, std::size_t at, unsigned v) {
    b[at] = std::uint8_t(v & 0xFF);
    b[at + 1] = std::uint8_t(v >> 8);
    return b;
}

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> b, std::size_t n) {
    b.resize(b.size() - n);
    return b;
}

// Files read as the graphics objects read them: refused when the objects
// would show nothing of it, else the frames they show, with a note for what
// they leave aside (an icon's frames end at the first that is not whole).
TEST(ImageFile, BrokenFilesSayWhatIsWrong) {
    const auto button = encode(Picture(20, 20), Kind::Button).bytes;
    const auto bitmap = encode(Picture(40, 3), Kind::Bitmap).bytes;
    struct Case {
        const char* what;
        Kind kind;
        std::vector<std::uint8_t> bytes;
        std::size_t frames;   // 0: refused
        const char* message;  // the error, or one of the notes
    } cases[] = {
        {"empty", Kind::Button, {}, 0, "empty file"},
        {"button header cut", Kind::Button, {19, 0}, 0, "too short for an image block header (2 bytes)"},
        {"button of another size", Kind::Button, encode(Picture(32, 32), Kind::Bitmap).bytes, 0,
         "holds a 32x32 picture; a button picture is 20x20"},
        {"button cut short", Kind::Button, cut(button, 10), 0, "truncated: 236 bytes, a 20x20 button picture needs 246"},
        {"icon count cut", Kind::Icon, {0}, 0, "too short for the frame count (1 byte)"},
        {"icon first frame cut short", Kind::Icon, cut(icon_file(1), 1), 0,
         "truncated in frame 1 of 1: 519 bytes, 1 frame of 32x32 need 520"},
        {"icon first frame of 20x20", Kind::Icon, with_word(with_word(icon_file(1), 2, 19), 4, 19), 0,
         "frame 1 of 1 holds a 20x20 picture; icon frames are 32x32"},
        {"small icon cut short", Kind::Icon, cut(encode(Picture(20, 16), Kind::Icon).bytes, 1), 0,
         "truncated: 197 bytes, a 20x16 small icon picture needs 198"},
        {"icon of 33 frames", Kind::Icon, with_word(icon_file(1), 0, 32), 1, "declares 33 frames; an icon holds at most 32"},
        {"icon count of 65536", Kind::Icon, with_word(icon_file(1), 0, 0xFFFF), 1, "declares 65536 frames"},
        {"icon missing a frame", Kind::Icon, with_word(icon_file(2), 0, 2), 2,
         "truncated in frame 3 of 3: 1038 bytes, 3 frames of 32x32 need 1556; the first 2 frames are read"},
        {"icon frame cut short", Kind::Icon, cut(icon_file(2), 1), 1,
         "truncated in frame 2 of 2: 1037 bytes, 2 frames of 32x32 need 1038; the first frame is read"},
        {"icon frame of 20x20", Kind::Icon, with_word(with_word(icon_file(2), 520, 19), 522, 19), 1,
         "frame 2 of 2 holds a 20x20 picture; icon frames are 32x32"},
        {"bitmap cut short", Kind::Bitmap, cut(bitmap, 1), 0, "truncated: 65 bytes, a 40x3 image block needs 66"},
        {"bitmap too large", Kind::Bitmap, with_word(with_word(bitmap, 0, 639), 2, 479), 0,
         "a 640x480 picture needs 153606 bytes, more than the 65535 an image block can hold"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.bytes, c.kind);
        if (c.frames == 0) {
            EXPECT_FALSE(parsed.contents) << c.what;
            EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.what << ": " << parsed.error;
            continue;
        }
        ASSERT_TRUE(parsed.contents) << c.what << ": " << parsed.error;
        EXPECT_EQ(parsed.contents->frames.size(), c.frames) << c.what;
        std::string notes;
        for (const std::string& n : parsed.contents->notes) notes += n + "\n";
        EXPECT_NE(notes.find(c.message), std::string::npos) << c.what << ": " << notes;
    }
}

// An ".icn" of the narrow screens: one 20x16 picture, no count word.
TEST(ImageFile, SmallIconsAreIconsOfTheNarrowScreens) {
    Picture face(20, 16);
    face.at(3, 4) = 12;
    const Encoded e = encode(face, Kind::Icon);
    ASSERT_EQ(e.bytes.size(), 198u) << e.error;
    const Parsed parsed = parse(e.bytes, Kind::Icon);
    ASSERT_TRUE(parsed.contents) << parsed.error;
    EXPECT_EQ(parsed.contents->kind, Kind::SmallIcon);
    ASSERT_EQ(parsed.contents->frames.size(), 1u);
    EXPECT_EQ(parsed.contents->frames[0], face);
}

TEST(ImageFile, BytesAfterThePicturesAreNotedAndIgnored) {
    auto b = icon_file(2);
    b.push_back(7);
    const Parsed parsed = parse(b, Kind::Icon);
    ASSERT_TRUE(parsed.contents) << parsed.error;
    EXPECT_EQ(parsed.contents->frames.size(), 2u);
    ASSERT_EQ(parsed.contents->notes.size(), 1u);
    EXPECT_EQ(parsed.contents->notes[0], "1 byte after the last frame are ignored");
}

TEST(ImageFile, PicturesThatDoNotFitTheirKindAreRefused) {
    struct Case {
        Picture picture;
        Kind kind;
        const char* message;
    } cases[] = {
        {Picture(20, 21), Kind::Button, "the picture is 20x21; a button picture is 20x20"},
        {Picture(32, 20), Kind::Icon,
         "the picture is 32x20; an icon is 32 pixels high, its frames side by side (or one 20x16 picture)"},
        {Picture(48, 32), Kind::Icon, "the picture is 48 pixels wide, not a whole number of 32-pixel frames"},
        {Picture(32 * 33, 32), Kind::Icon, "the picture holds 33 frames; an icon holds at most 32"},
        {Picture(640, 480), Kind::Bitmap, "the picture is 640x480, more than the 65535 bytes an image block can hold"},
    };
    for (const Case& c : cases) {
        const Encoded e = encode(c.picture, c.kind);
        EXPECT_TRUE(e.bytes.empty()) << c.message;
        EXPECT_EQ(e.error, c.message);
    }
    EXPECT_EQ(encode(Picture(32 * 32, 32), Kind::Icon).bytes.size(), 2u + 32 * 518);
}

// A true-colour PNG with an alpha channel, pixels as 0xRRGGBBAA.
std::vector<std::uint8_t> rgba_png(int w, int h, const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint8_t> raw;
    for (std::uint32_t p : pixels)
        for (int shift : {24, 16, 8, 0}) raw.push_back(std::uint8_t(p >> shift));
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(w);
    png.height = png_uint_32(h);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&png, nullptr, &size, 0, raw.data(), 0, nullptr);
    std::vector<std::uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, out.data(), &size, 0, raw.data(), 0, nullptr)) << png.message;
    out.resize(size);
    return out;
}

TEST(ImageFile, OnlyOpaqueColoursOfTheVgaPaletteAreTaken) {
    const std::uint32_t grey = 0xAAAAAAFF, yellow = 0xFFFF55FF;
    struct Case {
        std::vector<std::uint32_t> pixels;
        const char* message;  // empty: taken
    } cases[] = {
        {{grey, yellow, grey, grey, grey, grey}, ""},
        {{grey, yellow, grey, grey, grey, 0x123456FF},
         "pixel (2, 1) is #123456, not one of the 16 colours of the standard VGA palette"},
        {{grey, 0xAAAAABFF, grey, 0xFFFF54FF, grey, grey},
         "pixel (1, 0) is #AAAAAB, not one of the 16 colours of the standard VGA palette (and 1 more such pixels)"},
        {{0xAAAAAA00, yellow, grey, grey, grey, grey},
         "pixel (0, 0) is not opaque, not one of the 16 colours of the standard VGA palette"},
    };
    for (const Case& c : cases) {
        Picture p;
        std::string error;
        const bool taken = picture_from_png(rgba_png(3, 2, c.pixels), p, error);
        EXPECT_EQ(taken, !*c.message) << error;
        EXPECT_EQ(error, c.message);
        if (taken) {
            EXPECT_EQ(p.pixels, (std::vector<std::uint8_t>{7, 14, 7, 7, 7, 7}));
        }
    }
    Picture p;
    std::string error;
    EXPECT_FALSE(picture_from_png(bytes_of("not a png"), p, error));
    EXPECT_NE(error.find("not a PNG file"), std::string::npos) << error;
}


// A PNG put together chunk by chunk, for what libpng's writer would not
// make: a palette of `entries` colours, rows of 8-bit indices as given.
std::vector<std::uint8_t> palette_png(std::uint32_t w, std::uint32_t h, int entries,
                                      const std::vector<std::vector<std::uint8_t>>& rows) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&out](const char* type, const std::vector<std::uint8_t>& data) {
        for (int shift : {24, 16, 8, 0}) out.push_back(std::uint8_t(data.size() >> shift));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        const uLong crc = crc32(0, body.data(), uInt(body.size()));
        for (int shift : {24, 16, 8, 0}) out.push_back(std::uint8_t(crc >> shift));
    };
    std::vector<std::uint8_t> header;
    for (std::uint32_t v : {w, h})
        for (int shift : {24, 16, 8, 0}) header.push_back(std::uint8_t(v >> shift));
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette
    chunk("IHDR", header);
    std::vector<std::uint8_t> plte;
    for (int i = 0; i < entries; ++i)
        for (int shift : {16, 8, 0}) plte.push_back(std::uint8_t(kVgaColours[i % 16] >> shift));
    chunk("PLTE", plte);
    std::vector<std::uint8_t> raw;
    for (const auto& row : rows) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), row.begin(), row.end());
    }
    uLongf packed_size = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(packed_size);
    compress(packed.data(), &packed_size, raw.data(), uLong(raw.size()));
    packed.resize(packed_size);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return out;
}

// Refused by the header before any pixel is decoded (a small file that
// claims a huge picture), or for an index past the end of its palette;
// the largest pictures a file holds go both ways.
TEST(ImageFile, PngsAreRefusedByTheirHeaderAndPalette) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> png;
        const char* message;
    } cases[] = {
        {"16384x16384 in a few bytes", palette_png(16384, 16384, 16, {{0}}), "picture too large (16384x16384)"},
        {"wider than a header says", palette_png(65537, 1, 16, {{0}}), "picture too large (65537x1)"},
        {"more than 65535 bytes of block", palette_png(640, 480, 16, {{0}}), "picture too large (640x480)"},
        {"an index past the palette", palette_png(4, 1, 16, {{0, 1, 200, 3}}), "pixel (2, 0) is colour 200 of a palette of 16"},
        {"a good palette picture", palette_png(4, 1, 16, {{0, 1, 15, 3}}), ""},
    };
    for (const Case& c : cases) {
        Picture p;
        std::string error;
        const bool taken = picture_from_png(c.png, p, error);
        EXPECT_EQ(taken, !*c.message) << c.what << ": " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
    for (const Picture& widest : {Picture(65536, 1), Picture(1, 16382)}) {
        const Encoded bitmap = encode(widest, Kind::Bitmap);
        ASSERT_FALSE(bitmap.bytes.empty()) << bitmap.error;
        const Parsed parsed = parse(bitmap.bytes, Kind::Bitmap);
        ASSERT_TRUE(parsed.contents) << parsed.error;
        std::vector<std::uint8_t> png;
        std::string error;
        ASSERT_TRUE(png_from_picture(parsed.contents->frames[0], png, error)) << error;
        Picture back;
        EXPECT_TRUE(picture_from_png(png, back, error)) << widest.width << "x" << widest.height << ": " << error;
        EXPECT_EQ(encode(back, Kind::Bitmap).bytes, bitmap.bytes);
    }
}

TEST(ImageFile, KindsFollowTheFileName) {
    EXPECT_EQ(kind_for_name("dir.icn/SIREN.BTN"), Kind::Button);
    EXPECT_EQ(kind_for_name("icon.icn"), Kind::Icon);
    EXPECT_EQ(kind_for_name("screen.bin"), Kind::Bitmap);
    EXPECT_EQ(kind_for_name("dir.btn/picture"), Kind::Bitmap);
}

}  // namespace
