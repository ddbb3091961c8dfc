// Every kind of image file through the three that read it: brx-img, the
// icon editor and the graphics objects. Each must take exactly the files the
// others take, with the same pictures (the objects' as they show them on a
// 640-pixel screen).
#include <gtest/gtest.h>

#include "graphics/tbitmap.h"
#include "graphics/tgbutton.h"
#include "graphics/ticon.h"
#include "kelvorad/image_io.h"
#include "objects_fixture.h"
#include "tools/brx_img/image_file.h"

namespace {

using namespace objects_test;
using imgfile::Picture;

Picture pattern(int w, int h, int seed) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.at(x, y) = std::uint8_t((x * 3 + y * 5 + seed) % 15 + 1);
    return p;
}

Bytes encoded(const Picture& p, imgfile::Kind kind) {
    imgfile::Encoded e = imgfile::encode(p, kind);
    EXPECT_FALSE(e.bytes.empty()) << e.error;
    return e.bytes;
}

Bytes with_count(Bytes b, unsigned declared) {
    b[0] = std::uint8_t((declared - 1) & 0xFF), b[1] = std::uint8_t((declared - 1) >> 8);
    return b;
}

Bytes cut(Bytes b, std::size_t n) {
    b.resize(b.size() - n);
    return b;
}

class FileKindsWalk : public ObjectsScreen {
protected:
    static constexpr int kAt = 100;

    // What stands on the screen at the place the objects draw.
    Picture screen(int w, int h) {
        Picture p(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p.at(x, y) = std::uint8_t(pix(kAt + x, kAt + y));
        return p;
    }

    // The pictures the object of the file's kind shows, each drawn on a
    // cleared screen; none when it shows nothing (a button: its bare face).
    std::vector<Picture> shown(const std::string& name, imgfile::Kind kind, const Picture& like) {
        std::vector<Picture> out;
        const std::string base = name.substr(0, name.find('.'));
        cleardevice();
        if (kind == imgfile::Kind::Button) {
            Tgbutton b;
            b.init(kAt - 2, kAt - 2, base.c_str(), 1);
            b.show();
            out.push_back(screen(20, 20));
            cleardevice();
            Tgbutton bare;  // a face with no picture
            bare.init(kAt - 2, kAt - 2, "nofile", 1);
            bare.show();
            if (screen(20, 20) == out[0]) out.clear();
            return out;
        } else if (kind == imgfile::Kind::Icon) {
            Tanimicon a;
            a.init(kAt, kAt, base.c_str());
            for (int16_t i = 0; i <= a.lastframe(); ++i) {
                cleardevice();
                a.frame(i);
                out.push_back(screen(32, 32));
            }
        } else {
            Tbitmap b;
            b.init(kAt, kAt);
            b.load(name.c_str());
            b.show();
            out.push_back(screen(like.width, like.height));
        }
        // A picture of nothing but the cleared screen was not shown.
        if (out.size() == 1 && out[0] == Picture(out[0].width, out[0].height)) out.clear();
        return out;
    }
};

TEST_F(FileKindsWalk, BrxImgTheEditorAndTheObjectsTakeTheSameFiles) {
    const Picture face = pattern(20, 20, 1), strip = pattern(30, 7, 2), sheet = pattern(96, 32, 3);
    const Bytes anim = encoded(sheet, imgfile::Kind::Icon);
    std::vector<Picture> frames;
    for (int i = 0; i < 3; ++i) {
        Picture f(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) f.at(x, y) = sheet.at(i * 32 + x, y);
        frames.push_back(f);
    }
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<Picture> pictures;  // empty: refused by all three
    } cases[] = {
        {"face.btn", encoded(face, imgfile::Kind::Button), {face}},
        {"long.btn", encoded(face, imgfile::Kind::Button) + Bytes(7, 9), {face}},
        {"short.btn", cut(encoded(face, imgfile::Kind::Button), 1), {}},
        {"other.btn", encoded(pattern(20, 16, 1), imgfile::Kind::Bitmap), {}},
        {"anim.icn", anim, frames},
        {"many.icn", with_count(anim, 40), frames},
        {"fewer.icn", with_count(anim, 2), {frames[0], frames[1]}},
        {"cut.icn", cut(anim, 10), {frames[0], frames[1]}},
        {"broken.icn", cut(anim, anim.size() - 300), {}},
        {"strip.bmp", encoded(strip, imgfile::Kind::Bitmap), {strip}},
        {"short.bmp", cut(encoded(strip, imgfile::Kind::Bitmap), 1), {}},
        {"huge.bmp", objects_test::word(639) + objects_test::word(479) + Bytes(153602, 0), {}},
    };
    for (const Case& c : cases) {
        write_file(c.name, c.bytes);
        const imgfile::Kind kind = imgfile::kind_for_name(c.name);
        const imgfile::Parsed tool = imgfile::parse(c.bytes, kind);
        const kel::Opened editor = kel::decode_file(c.bytes, kel::format_for_name(c.name));
        const Picture like = c.pictures.empty() ? Picture(1, 1) : c.pictures[0];
        const std::vector<Picture> objects = shown(c.name, kind, like);
        EXPECT_EQ(objects, c.pictures) << c.name;
        if (c.pictures.empty()) {
            EXPECT_FALSE(tool.contents) << c.name;
            EXPECT_FALSE(editor.document) << c.name;
            continue;
        }
        ASSERT_TRUE(tool.contents) << c.name << ": " << tool.error;
        EXPECT_EQ(tool.contents->frames, c.pictures) << c.name;
        ASSERT_TRUE(editor.document) << c.name << ": " << editor.message;
        std::vector<Picture> edited;
        for (const kel::Frame& f : editor.document->frames) edited.push_back(f.pixels);
        EXPECT_EQ(edited, c.pictures) << c.name;
    }
}

// The narrow screens' icon, one 20x16 picture: brx-img and the editor make
// and read it alike, and a Ticon on a 640-pixel screen, which reads the
// wide form, shows nothing of it.
TEST_F(FileKindsWalk, TheSmallIconOfTheNarrowScreens) {
    const Picture face = pattern(20, 16, 4);
    const Bytes small = encoded(face, imgfile::Kind::Icon);
    EXPECT_EQ(small.size(), 198u);
    const imgfile::Parsed tool = imgfile::parse(small, imgfile::Kind::Icon);
    ASSERT_TRUE(tool.contents) << tool.error;
    EXPECT_EQ(tool.contents->kind, imgfile::Kind::SmallIcon);
    const kel::Opened editor = kel::decode_file(small, kel::Format::Icon);
    ASSERT_TRUE(editor.document) << editor.message;
    EXPECT_EQ(editor.document->format, kel::Format::SmallIcon);
    EXPECT_EQ(editor.document->frames[0].pixels, face);
    EXPECT_EQ(kel::encode_file(*editor.document), small);
    write_file("small.icn", small);
    Ticon icon;
    icon.init(kAt, kAt, "small");
    icon.show();
    EXPECT_EQ(screen(20, 16), Picture(20, 16)) << "a wide screen's Ticon reads a count word and 32x32 frames";
}

}  // namespace
