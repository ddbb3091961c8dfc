// Whole sessions of the editor on the headless host, driven by the
// keyboard as a script, and what the files they leave behind hold for the
// library's own objects and for brx-img.
#include <gtest/gtest.h>

#include "bgi/graphics.h"
#include "graphics/tgbutton.h"
#include "graphics/tgscreen.h"
#include "graphics/ticon.h"
#include "kelvorad/layout.h"
#include "kelvorad/paint.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "session.h"
#include "tools/brx_img/brx_img_command.h"
#include "tools/brx_img/png_picture.h"

using namespace kelvorad_test;
using kel::Picture;

namespace {

// What the session below draws, frame by frame.
std::vector<Picture> session_frames() {
    Picture f0(32, 32), f1(32, 32), f2(32, 32);
    kel::fill_rectangle(f0, 0, 0, 10, 10, 12);
    kel::draw_rectangle(f1, 10, 10, 15, 15, 14);
    kel::draw_line(f2, 15, 15, 20, 25, 10);
    Picture f3 = f2;
    kel::flood_fill(f3, 0, 0, 1);
    return {f0, f1, f2, f3};
}

Picture session_button() {
    Picture b(20, 20);
    kel::fill_rectangle(b, 0, 0, 5, 5, 9);
    b.at(19, 19) = 14;
    return b;
}

const std::string kSession =
    "wait 500ms\n"
    // frame 1: a filled rectangle in colour 12
    "key c\nkey s\nkey HOME\nkey SPACE\n" + keys("RIGHT", 10) + keys("DOWN", 10) + "key SPACE\n"
    // frame 2: a rectangle in 14
    "key n\nkey e\nkey r\nkey SPACE\n" + keys("RIGHT", 5) + keys("DOWN", 5) + "key SPACE\n"
    // frame 3: a line in 10
    "key n\nkey a\nkey l\nkey SPACE\n" + keys("RIGHT", 5) + keys("DOWN", 10) + "key SPACE\n"
    // frame 4: a copy of frame 3, the outside filled with 1
    "key =\nkey 1\nkey g\nkey HOME\nkey SPACE\n"
    "snap drawn\n"
    // the preview plays, 3 ticks a frame
    "key w\nwait 1s\nsnap play1\nwait 4t\nsnap play2\nkey w\n"
    "key F2\nwait 200ms\nsnap saved\n"
    // File menu from the keyboard: New btn
    "hold ALT\nkey f\nrelease ALT\nwait 100ms\nsnap menu\nkey DOWN\nkey ENTER\n"
    "key 9\nkey s\nkey HOME\nkey SPACE\n" + keys("RIGHT", 5) + keys("DOWN", 5) + "key SPACE\n"
    "key p\nkey END\nkey e\nkey SPACE\n"
    "key F2\nwait 200ms\nsnap asked\ntype \"face.btn\"\nkey ENTER\nwait 200ms\nsnap button\n"
    "key q\nuntil exit within 10s\n";

// A PC in 640x480x16 on the session's folder, for the library's objects.
struct ObjectsPc {
    explicit ObjectsPc(const std::string& dir) : m(config(dir)) {
        the_mouse.reset();
        Tgscreen().vgahi();
        setfillstyle(SOLID_FILL, 3);
        bar(0, 0, 639, 479);
    }
    ~ObjectsPc() { closegraph(); }
    static pc::Config config(const std::string& dir) {
        pc::Config c;
        c.data_dir = dir;
        return c;
    }
    Picture screen(int left, int top, int w, int h) {
        Picture p(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p.at(x, y) = m.vga.page(0)[(top + y) * 640 + left + x];
        return p;
    }
    pc::Machine m;
};

Picture decoded(const Folder& dir, const std::string& file) {
    std::string out, err;
    EXPECT_EQ(imgfile::run_brx_img({"decode", dir.file(file), dir.file(file + ".png")}, out, err), 0) << err;
    Picture p;
    std::string error;
    const Bytes png = dir.read(file + ".png");
    EXPECT_TRUE(imgfile::picture_from_png(png, p, error)) << error;
    return p;
}

}  // namespace

TEST(KelvoradSession, DrawsAnimatesSavesAndTheObjectsLoadIt) {
    Folder dir;
    ASSERT_EQ(run_kelvorad(dir, {"anim.icn"}, kSession), 0) << dir.read("err.txt").size();
    const std::vector<Picture> frames = session_frames();
    const Picture button = session_button();

    // The real-size picture beside the grid is the last frame drawn.
    const Picture drawn = snapshot(dir, "drawn");
    ASSERT_GT(drawn.width, 0);
    EXPECT_EQ(crop(drawn, kel::kRealX, kel::kRealY, 32, 32), frames[3]);
    // The preview moves on while it plays.
    EXPECT_NE(crop(snapshot(dir, "play1"), kel::kPreviewX, kel::kPreviewY, 32, 32),
              crop(snapshot(dir, "play2"), kel::kPreviewX, kel::kPreviewY, 32, 32));
    // The file name dialog stood over the grid.
    EXPECT_NE(crop(snapshot(dir, "asked"), 200, 200, 200, 50), crop(snapshot(dir, "button"), 200, 200, 200, 50));
    EXPECT_EQ(crop(snapshot(dir, "button"), kel::kRealX + 6, kel::kRealY + 6, 20, 20), button);

    // brx-img reads the same pictures.
    ASSERT_TRUE(dir.exists("anim.icn"));
    ASSERT_TRUE(dir.exists("face.btn"));
    EXPECT_EQ(decoded(dir, "anim.icn"), imgfile::side_by_side(frames));
    EXPECT_EQ(decoded(dir, "face.btn"), button);

    // So do Ticon, Tanimicon and Tgbutton.
    ObjectsPc pc(dir.path);
    Ticon icon;
    icon.init(100, 100, "anim");
    icon.show();
    EXPECT_EQ(pc.screen(100, 100, 32, 32), frames[0]);
    Tanimicon anim;
    anim.init(200, 100, "anim");
    ASSERT_EQ(anim.lastframe(), 3);
    for (int i = 0; i < 4; ++i) {
        anim.frame(int16_t(i));
        EXPECT_EQ(pc.screen(200, 100, 32, 32), frames[std::size_t(i)]) << "frame " << i;
    }
    Tgbutton face;
    face.init(300, 100, "face", 1);
    face.show();
    EXPECT_EQ(pc.screen(302, 102, 20, 20), button);
}

TEST(KelvoradSession, QuittingWithChangesAsksFirst) {
    Folder dir;
    const std::string script =
        "wait 300ms\nkey SPACE\nkey q\nwait 300ms\nsnap first\n"
        "key ESC\nwait 300ms\nsnap second\nkey ESC\nwait 300ms\nsnap stayed\n"  // neither save nor lose: stay
        "key q\nwait 200ms\nkey ESC\nwait 200ms\nkey ENTER\nuntil exit within 10s\n";  // lose the changes
    ASSERT_EQ(run_kelvorad(dir, {"new.icn"}, script), 0);
    const Picture first = snapshot(dir, "first"), second = snapshot(dir, "second"), stayed = snapshot(dir, "stayed");
    const auto dialog = [](const Picture& p) { return crop(p, 220, 200, 201, 61); };
    // Each question is a light-grey dialog over the black grid, and the two differ.
    int grey = 0;
    for (auto v : dialog(first).pixels) grey += v == 7;
    EXPECT_GT(grey, 201 * 61 / 2);
    EXPECT_NE(dialog(first), dialog(second));
    EXPECT_NE(dialog(second), dialog(stayed));
    EXPECT_EQ(stayed.at(kel::kRealX, kel::kRealY), 15);  // the pixel painted is still there
    EXPECT_FALSE(dir.exists("new.icn"));                // and nothing was saved
}

TEST(KelvoradSession, BrokenAndMissingFilesOpenWithAMessage) {
    Folder dir;
    Bytes broken(300, 0);  // a count word of 0, then a frame cut short
    dir.write("broken.icn", broken);
    const std::string script = "wait 300ms\nsnap opened\nkey SPACE\nkey q\nwait 200ms\nkey ESC\nwait 200ms\nkey ENTER\nuntil exit within 10s\n";
    ASSERT_EQ(run_kelvorad(dir, {"broken.icn"}, script), 0);
    EXPECT_EQ(dir.read("broken.icn"), broken);  // nothing lost
    const Picture opened = snapshot(dir, "opened");
    ASSERT_GT(opened.width, 0);
    const auto message_pixels = [](const Picture& p) {
        int n = 0;
        for (int y = kel::kStatusY + 3; y < kel::kStatusY + kel::kStatusH - 2; ++y)
            for (int x = kel::kStatusX + 3; x < kel::kStatusX + kel::kStatusW - 3; ++x) n += p.at(x, y) == 0;
        return n;
    };
    Folder other;
    ASSERT_EQ(run_kelvorad(other, {"gone.btn"}, "wait 300ms\nsnap opened\nkey q\nuntil exit within 10s\n"), 0);
    const Picture missing = snapshot(other, "opened");
    // Both say so on the message line, and differently; the missing button
    // opens as a new 20x20 picture.
    EXPECT_GT(message_pixels(opened), 200);
    EXPECT_GT(message_pixels(missing), 100);
    EXPECT_NE(crop(opened, 3, 455, 634, 21), crop(missing, 3, 455, 634, 21));
    EXPECT_NE(crop(opened, 10, 20, 390, 390), crop(missing, 10, 20, 390, 390));
}

// A name with a folder, as a shell gives it: that file, its folder the
// drive, saved where it was; a folder that is not there is said at once.
TEST(KelvoradSession, ANameWithAFolderOpensAndSavesThatFile) {
    namespace fs = std::filesystem;
    Folder pictures, work;
    fs::copy_file(std::string(DEMO_DATA_DIR) + "/icon.icn", pictures.file("mine.icn"));
    const Bytes original = pictures.read("mine.icn");
    const std::string relative = fs::relative(pictures.file("mine.icn"), work.path).string();
    for (const std::string& name : {relative, pictures.file("mine.icn")}) {
        ASSERT_EQ(run_kelvorad(work, {name}, "wait 300ms\nsnap opened\nkey v\nkey F2\nwait 100ms\nkey q\nuntil exit within 10s\n"), 0)
            << name << ": " << std::string(work.read("err.txt").begin(), work.read("err.txt").end());
        EXPECT_NE(pictures.read("mine.icn"), original) << name << ": saved where it was";
        EXPECT_FALSE(work.exists("mine.icn")) << name;
        fs::copy_file(std::string(DEMO_DATA_DIR) + "/icon.icn", pictures.file("mine.icn"), fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(run_kelvorad(work, {"nowhere/mine.icn"}, ""), 64);
    const Bytes said = work.read("err.txt");
    EXPECT_EQ(std::string(said.begin(), said.end()), "kelvorad: nowhere/mine.icn: there is no folder nowhere\n");
    EXPECT_EQ(run_kelvorad(work, {relative, "--data-dir=."}, ""), 64);
}

// The demonstration's five pictures, as the build makes them: opened and
// saved again they keep every byte, also after an edit that is undone; an
// edit that stays changes them.
TEST(KelvoradSession, DemoPicturesSurviveUnchanged) {
    for (const char* name : {"siren.btn", "telefone.btn", "draw.icn", "painter.icn", "icon.icn"}) {
        Folder dir;
        std::filesystem::copy_file(std::string(DEMO_DATA_DIR) + "/" + name, dir.file(name));
        const Bytes original = dir.read(name);
        ASSERT_FALSE(original.empty()) << name;
        ASSERT_EQ(run_kelvorad(dir, {name}, "wait 300ms\nkey F2\nkey m\nkey z\nkey F2\nwait 100ms\nkey q\nuntil exit within 10s\n"), 0)
            << name;
        EXPECT_EQ(dir.read(name), original) << name;
        ASSERT_EQ(run_kelvorad(dir, {name}, "wait 300ms\nkey v\nkey F2\nwait 100ms\nkey q\nuntil exit within 10s\n"), 0);
        EXPECT_NE(dir.read(name), original) << name;
    }
}

// The same editor with the mouse alone: swatches, a pencil stroke, the
// right button, a tool button and a pulldown menu.
TEST(KelvoradSession, TheMouseDoesItToo) {
    Folder dir;
    const kel::Grid g = kel::grid_for(32, 32);
    const auto cell = [&](int x, int y) {
        return std::to_string(g.cell_x(x) + g.zoom / 2) + " " + std::to_string(g.cell_y(y) + g.zoom / 2);
    };
    const std::string script =
        "wait 300ms\n"
        "click left 533 111\nwait 100ms\n"    // swatch 4 for the left button
        "click right 583 135\nwait 100ms\n"   // swatch 14 for the right
        "mouse " + cell(2, 2) + "\npress left\nwait 100ms\nmouse " + cell(8, 2) + "\nwait 100ms\nrelease left\nwait 100ms\n"
        "click right " + cell(0, 0) + "\nwait 100ms\nsnap painted\n"
        "click left 548 226\nwait 100ms\nsnap mirrored\n"  // the Mirror button
        "mouse 60 5\npress left\nwait 100ms\nmouse 70 18\nwait 100ms\nrelease left\nwait 200ms\nsnap undone\n"  // Edit, Undo
        "key q\nwait 200ms\nkey ESC\nwait 200ms\nkey ENTER\nuntil exit within 10s\n";
    ASSERT_EQ(run_kelvorad(dir, {}, script), 0);
    Picture painted(32, 32);
    kel::draw_line(painted, 2, 2, 8, 2, 4);
    painted.at(0, 0) = 14;
    Picture mirrored = painted;
    kel::mirror(mirrored);
    const auto real = [&](const std::string& snap) { return crop(snapshot(dir, snap), kel::kRealX, kel::kRealY, 32, 32); };
    EXPECT_EQ(real("painted"), painted);
    EXPECT_EQ(real("mirrored"), mirrored);
    EXPECT_EQ(real("undone"), painted);
}

// Fifty changes, a snapshot after each; fifty undos give back each earlier
// screen in turn, fifty redos each later one (the grid's squares, the
// picture at real size, the preview and the frame counter).
TEST(KelvoradSession, UndoAndRedoWalkFiftyStepsBothWays) {
    Folder dir;
    const std::string hex = "0123456789abcdef";
    std::string script = "wait 300ms\nsnap s0\n";
    for (int i = 1; i <= 50; ++i) {
        if (i % 7 == 0) script += "key m\n";
        else if (i % 11 == 0) script += "key >\n";
        else if (i % 13 == 0) script += "key =\n";
        else script += std::string("key ") + hex[std::size_t(1 + i % 15)] + "\nkey " + (i % 8 ? "RIGHT" : "DOWN") + "\nkey SPACE\n";
        script += "snap s" + std::to_string(i) + "\n";
    }
    for (int i = 49; i >= 0; --i) script += "key z\nsnap u" + std::to_string(i) + "\n";
    for (int i = 1; i <= 50; ++i) script += "key y\nsnap r" + std::to_string(i) + "\n";
    script += "key q\nwait 200ms\nkey ESC\nwait 200ms\nkey ENTER\nuntil exit within 10s\n";
    ASSERT_EQ(run_kelvorad(dir, {}, script), 0);

    const kel::Grid g = kel::grid_for(32, 32);
    // The squares of the grid (not its lines, where the cursor stands) and
    // the pictures beside it.
    const auto state = [&](const std::string& snap) {
        const Picture shot = snapshot(dir, snap);
        Picture squares(32 * (g.zoom - 1), 32 * (g.zoom - 1));
        if (shot.width == 0) return std::pair{squares, Picture{}};
        for (int y = 0; y < squares.height; ++y)
            for (int x = 0; x < squares.width; ++x)
                squares.at(x, y) = shot.at(g.left + 1 + x + x / (g.zoom - 1), g.top + 1 + y + y / (g.zoom - 1));
        return std::pair{squares, crop(shot, kel::kSideX + 4, kel::kPicturesFrameY + 4, kel::kSideW - 8, kel::kPicturesFrameH - 8)};
    };
    std::vector<std::pair<Picture, Picture>> steps;
    for (int i = 0; i <= 50; ++i) steps.push_back(state("s" + std::to_string(i)));
    for (int i = 1; i <= 50; ++i) ASSERT_NE(steps[std::size_t(i)], steps[std::size_t(i - 1)]) << "step " << i;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(state("u" + std::to_string(i)), steps[std::size_t(i)]) << "undo to " << i;
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(state("r" + std::to_string(i)), steps[std::size_t(i)]) << "redo to " << i;
}

// ALT alone opens the menus; LEFT and RIGHT go along the bar; ESC closes.
// Opening a broken file from the File menu keeps the picture on the screen.
TEST(KelvoradSession, MenusFromTheKeyboardAndABrokenOpen) {
    Folder dir;
    const Bytes broken{0, 0, 31, 0, 31, 0, 1, 2, 3};
    dir.write("broken.icn", broken);
    const std::string script =
        "wait 300ms\nsnap before\nhold ALT\nwait 100ms\nrelease ALT\nwait 200ms\nsnap file\n"
        "key RIGHT\nwait 100ms\nsnap edit\nkey ESC\nwait 100ms\nsnap closed\n"
        "key SPACE\nkey F2\nwait 100ms\nsnap painted\n"  // the new picture saved under its name
        "key F10\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nwait 200ms\n"  // File, Open
        + keys("BACKSPACE", 8) + "type \"broken.icn\"\nkey ENTER\nwait 200ms\nsnap refused\n"
        "key q\nuntil exit within 10s\n";
    ASSERT_EQ(run_kelvorad(dir, {"new.icn"}, script), 0);
    const auto white = [](const Picture& p, int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += p.at(x, y) == 15;
        return n;
    };
    const Picture before = snapshot(dir, "before"), file = snapshot(dir, "file"), edit = snapshot(dir, "edit"),
                  closed = snapshot(dir, "closed"), refused = snapshot(dir, "refused");
    // The File menu's box under its title, then the Edit menu's under its own.
    EXPECT_EQ(white(before, 20, 30, 90, 120), 0);
    EXPECT_GT(white(file, 20, 30, 90, 120), 3000);
    EXPECT_LT(white(edit, 20, 30, 50, 120), white(file, 20, 30, 50, 120) / 10);
    EXPECT_GT(white(edit, 70, 30, 140, 150), 3000);
    EXPECT_EQ(crop(closed, 0, 11, 400, 300), crop(before, 0, 11, 400, 300));
    // Refused: the picture stays as it was (the dialog gone without a
    // trace), the message says why, the file is untouched.
    EXPECT_EQ(crop(refused, 0, 11, 410, 410), crop(snapshot(dir, "painted"), 0, 11, 410, 410));
    EXPECT_EQ(refused.at(kel::kRealX, kel::kRealY), 15);
    EXPECT_NE(crop(refused, 3, 455, 634, 21), crop(closed, 3, 455, 634, 21));
    EXPECT_EQ(dir.read("broken.icn"), broken);
    EXPECT_TRUE(dir.exists("new.icn"));
}
