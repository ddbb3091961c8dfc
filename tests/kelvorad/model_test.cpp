// The editor's model without a screen: drawing operations, frames, the
// undo history and the keyboard's commands.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "kelvorad/actions.h"
#include "kelvorad/editor.h"
#include "kelvorad/layout.h"
#include "kelvorad/paint.h"

using namespace kel;

namespace {

int count_colour(const Picture& p, int c) {
    int n = 0;
    for (auto v : p.pixels) n += v == c;
    return n;
}

}  // namespace

TEST(KelvoradPaint, ShapesCoverTheirPixels) {
    Picture p(8, 8);
    draw_line(p, 6, 1, 1, 6, 3);  // a diagonal, drawn from its far end
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.at(7 - i, i), 3) << i;
    EXPECT_EQ(count_colour(p, 3), 6);

    Picture r(8, 8);
    draw_rectangle(r, 5, 5, 1, 2, 4);  // corners in any order
    EXPECT_EQ(count_colour(r, 4), 2 * 5 + 2 * 2);
    EXPECT_EQ(r.at(3, 3), 0);
    fill_rectangle(r, 1, 2, 5, 5, 4);
    EXPECT_EQ(count_colour(r, 4), 5 * 4);

    Picture edge(4, 4);
    draw_line(edge, -3, 1, 10, 1, 9);  // clipped at the picture's edges
    EXPECT_EQ(count_colour(edge, 9), 4);
}

TEST(KelvoradPaint, FloodFillStopsAtOtherColours) {
    Picture p(6, 6);
    draw_rectangle(p, 1, 1, 4, 4, 15);
    flood_fill(p, 2, 2, 12);  // the inside only
    EXPECT_EQ(count_colour(p, 12), 4);
    EXPECT_EQ(p.at(0, 0), 0);
    flood_fill(p, 0, 0, 1);  // the outside, around the corners' gaps too
    EXPECT_EQ(count_colour(p, 1), 36 - 16);
    flood_fill(p, 0, 0, 1);  // the same colour: nothing
    EXPECT_EQ(count_colour(p, 1), 20);
}

TEST(KelvoradPaint, MirrorFlipShiftAndClear) {
    Picture p(3, 2);
    p.pixels = {1, 2, 3, 4, 5, 6};
    Picture m = p;
    mirror(m);
    EXPECT_EQ(m.pixels, (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4}));
    Picture f = p;
    flip(f);
    EXPECT_EQ(f.pixels, (std::vector<std::uint8_t>{4, 5, 6, 1, 2, 3}));
    Picture s = p;
    shift(s, 1, 0);  // what leaves the right edge comes in at the left
    EXPECT_EQ(s.pixels, (std::vector<std::uint8_t>{3, 1, 2, 6, 4, 5}));
    shift(s, -1, 1);
    EXPECT_EQ(s.pixels, (std::vector<std::uint8_t>{4, 5, 6, 1, 2, 3}));
    clear(s, 7);
    EXPECT_EQ(count_colour(s, 7), 6);
}

TEST(KelvoradDocument, FramesUpTo32) {
    Document d = new_document(Format::Icon);
    d.picture().at(0, 0) = 5;
    EXPECT_TRUE(d.duplicate_frame());
    EXPECT_EQ(d.current, 1);
    EXPECT_EQ(d.picture().at(0, 0), 5);
    EXPECT_TRUE(d.add_frame());  // blank, after the current
    EXPECT_EQ(d.current, 2);
    EXPECT_EQ(d.picture().at(0, 0), 0);
    EXPECT_EQ(d.previous()->at(0, 0), 5);
    EXPECT_TRUE(d.move_frame(-1));
    EXPECT_EQ(d.current, 1);
    EXPECT_EQ(d.frames[2].pixels.at(0, 0), 5);
    EXPECT_FALSE(d.move_frame(-2));
    while (d.count() < kMaxFrames) ASSERT_TRUE(d.add_frame());
    EXPECT_FALSE(d.add_frame());
    EXPECT_FALSE(d.duplicate_frame());
    d.current = 31;
    d.step(1);
    EXPECT_EQ(d.current, 0);
    d.step(-1);
    EXPECT_EQ(d.current, 31);
    EXPECT_TRUE(d.delete_frame());
    EXPECT_EQ(d.current, 30);

    Document b = new_document(Format::Button);
    EXPECT_EQ(b.width(), 20);
    EXPECT_FALSE(b.add_frame());
    EXPECT_FALSE(b.delete_frame());
    EXPECT_EQ(new_document(Format::SmallIcon).height(), 16);
}

TEST(KelvoradEditor, KeyboardDrawsWithTheTools) {
    Editor ed;
    auto key = [&](int c) { return ed.run(action_for_key(c, false).cmd); };
    ed.pick_colour(0, 12);
    EXPECT_EQ(key(' '), unsigned(kCell));
    EXPECT_EQ(ed.document().picture().at(0, 0), 12);
    EXPECT_EQ(ed.run(Cmd::Right), unsigned(kCursor));
    key('s');              // filled rectangle
    key(' ');              // its first corner
    EXPECT_TRUE(ed.drawing());
    ed.run(Cmd::Down), ed.run(Cmd::Down), ed.run(Cmd::Right);
    EXPECT_EQ(count_colour(ed.shown(), 12), 1 + 6);          // shown while under way
    EXPECT_EQ(count_colour(ed.document().picture(), 12), 1);  // but not yet drawn
    key(13);  // ENTER ends it too (the colour stays the one it began with)
    EXPECT_EQ(count_colour(ed.document().picture(), 12), 7);
    key('i');
    ed.run(Cmd::Home);
    ed.run(Cmd::PaintRight);  // the picker takes the colour for the right button
    EXPECT_EQ(ed.colour(1), 12);
    EXPECT_TRUE(ed.modified());
    ed.mark_saved();
    EXPECT_FALSE(ed.modified());
    ed.run(Cmd::Undo);
    EXPECT_TRUE(ed.modified());
    ed.run(Cmd::Redo);
    EXPECT_FALSE(ed.modified());
}

TEST(KelvoradEditor, KeysForEveryColourAndTool) {
    struct Case {
        int code;
        bool extended;
        Action::Kind kind;
        int value;  // colour, or the command
        int button;
    };
    const Case cases[] = {
        {'0', false, Action::Colour, 0, 0},   {'9', false, Action::Colour, 9, 0},
        {'a', false, Action::Colour, 10, 0},  {'f', false, Action::Colour, 15, 0},
        {'F', false, Action::Colour, 15, 1},  {')', false, Action::Colour, 0, 1},
        {'(', false, Action::Colour, 9, 1},   {'p', false, Action::Edit, int(Cmd::Pencil), 0},
        {'g', false, Action::Edit, int(Cmd::Fill), 0}, {72, true, Action::Edit, int(Cmd::Up), 0},
        {83, true, Action::Edit, int(Cmd::Clear), 0},  {'z', false, Action::Edit, int(Cmd::Undo), 0},
        {',', false, Action::Edit, int(Cmd::PreviousFrame), 0}, {'n', false, Action::Edit, int(Cmd::AddFrame), 0},
    };
    for (const Case& c : cases) {
        const Action a = action_for_key(c.code, c.extended);
        ASSERT_EQ(a.kind, c.kind) << c.code;
        if (c.kind == Action::Colour) {
            EXPECT_EQ(a.value, c.value) << c.code;
            EXPECT_EQ(a.button, c.button) << c.code;
        } else {
            EXPECT_EQ(int(a.cmd), c.value) << c.code;
        }
    }
    EXPECT_EQ(action_for_key(33, true).app, AppCmd::Menu);  // ALT+F
    EXPECT_EQ(action_for_key(45, true).app, AppCmd::Quit);  // ALT+X
    EXPECT_EQ(action_for_key('#' + 100, false).kind, Action::None);
}

TEST(KelvoradEditor, MouseStrokeIsOneStep) {
    Editor ed;
    ed.press(1, 1, 0);
    ed.drag(5, 1);
    ed.drag(5, 4);
    ed.release(5, 4);
    EXPECT_EQ(count_colour(ed.document().picture(), 15), 5 + 3);
    EXPECT_EQ(ed.undoable(), 1u);
    ed.run(Cmd::Line);
    ed.press(0, 10, 1);  // the right colour (0) on black: a line that changes nothing is still a step
    ed.drag(9, 10);
    ed.release(40, 10);  // released off the grid: the end is clamped
    EXPECT_EQ(ed.undoable(), 2u);
    ed.run(Cmd::Undo);
    ed.run(Cmd::Undo);
    EXPECT_EQ(count_colour(ed.document().picture(), 15), 0);
}

// Fifty and more changes of every kind, then every state back and forth.
TEST(KelvoradEditor, UndoAndRedoGiveBackEveryState) {
    Editor ed;
    std::mt19937 rng(7);
    const Cmd changes[] = {Cmd::Mirror, Cmd::Flip, Cmd::ShiftLeft, Cmd::ShiftDown, Cmd::AddFrame,
                           Cmd::DuplicateFrame, Cmd::FrameEarlier, Cmd::DeleteFrame, Cmd::Clear};
    std::vector<Document> states{ed.document()};
    while (states.size() < 61) {
        const int what = int(rng() % 12);
        const std::size_t before = ed.undoable();
        if (what < 3) {
            ed.move_cursor_to(int(rng() % 32), int(rng() % 32));
            ed.pick_colour(0, int(rng() % 16));
            ed.run(Cmd::PaintLeft);
        } else {
            ed.run(changes[std::size_t(what - 3)]);
        }
        if (ed.undoable() != before) states.push_back(ed.document());
    }
    for (std::size_t i = states.size() - 1; i > states.size() - 51; --i) {
        ASSERT_EQ(ed.document(), states[i]) << i;
        ed.run(Cmd::Undo);
    }
    for (std::size_t i = states.size() - 51; i < states.size(); ++i) {
        ASSERT_EQ(ed.document(), states[i]) << i;
        ed.run(Cmd::Redo);
    }
    EXPECT_EQ(ed.run(Cmd::Redo), unsigned(kStatus));  // nothing more
    // A change after an undo forgets what could be redone.
    ed.run(Cmd::Undo);
    ed.run(Cmd::Mirror);
    EXPECT_EQ(ed.redoable(), 0u);
}

TEST(KelvoradLayout, GridFitsItsRoom) {
    for (auto [w, h, zoom] : {std::tuple{32, 32, 12}, {20, 20, 19}, {20, 16, 19}, {1, 1, 390}}) {
        Grid g = grid_for(w, h);
        EXPECT_EQ(g.zoom, zoom) << w << "x" << h;
        EXPECT_GE(g.left, kGridRoomX);
        EXPECT_LE(g.right(), kGridRoomX + kGridRoom - 1);
        EXPECT_LE(g.bottom(), kGridRoomY + kGridRoom - 1);
        int x = -1, y = -1;
        EXPECT_TRUE(g.pixel_at(g.cell_x(w - 1) + 1, g.cell_y(h - 1) + 1, x, y));
        EXPECT_EQ(x, w - 1);
        EXPECT_EQ(y, h - 1);
        EXPECT_FALSE(g.pixel_at(g.left, g.top + 1, x, y));  // a grid line of the edge
    }
}
