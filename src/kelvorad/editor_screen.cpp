/*
 * Draws the editor on a 16-colour graphics screen. init places the frames, buttons and pictures
 * and paints everything through draw_all; after that redraw takes the bits an Editor command
 * returned and repaints just the parts they name. The grid geometry g, the position of the drawn
 * cursor and preview_stale record what is on the screen now, so the drawing methods must keep them
 * in step. animate moves the preview on while it plays.
 */
#include "kelvorad/editor_screen.h"

#include <algorithm>
#include <cstdio>

#include "bgi/graphics.h"
#include "mouse/tmouse.h"

namespace kel {
namespace {

using A = Action;
const std::vector<ButtonSpec> kToolButtons = {
    {"Pen", A::edit(Cmd::Pencil)},  {"Line", A::edit(Cmd::Line)},     {"Rect", A::edit(Cmd::Rectangle)},
    {"Bar", A::edit(Cmd::Bar)},     {"Fill", A::edit(Cmd::Fill)},     {"Pick", A::edit(Cmd::Picker)},
    {"Mirror", A::edit(Cmd::Mirror)}, {"Flip", A::edit(Cmd::Flip)},   {"Clear", A::edit(Cmd::Clear)},
    {"Undo", A::edit(Cmd::Undo)},   {"Redo", A::edit(Cmd::Redo)},     {"<", A::edit(Cmd::ShiftLeft)},
    {">", A::edit(Cmd::ShiftRight)}, {"^", A::edit(Cmd::ShiftUp)},    {"v", A::edit(Cmd::ShiftDown)},
    {"Swap", A::edit(Cmd::SwapColours)}};
const std::vector<ButtonSpec> kFrameButtons = {
    {"Prev", A::edit(Cmd::PreviousFrame)}, {"Next", A::edit(Cmd::NextFrame)}, {"Add", A::edit(Cmd::AddFrame)},
    {"Copy", A::edit(Cmd::DuplicateFrame)}, {"Del", A::edit(Cmd::DeleteFrame)}, {"Earlier", A::edit(Cmd::FrameEarlier)},
    {"Later", A::edit(Cmd::FrameLater)},  {"Onion", A::edit(Cmd::Onion)},     {"Play", A::edit(Cmd::Play)},
    {"Cycle", A::edit(Cmd::Cycle)},       {"Bounce", A::edit(Cmd::Bounce)},   {"Slower", A::edit(Cmd::Slower)},
    {"Faster", A::edit(Cmd::Faster)}};

void text(int x, int y, int colour, const std::string& s, int justify = LEFT_TEXT) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(justify, TOP_TEXT);
    setcolor(colour);
    outtextxy(x, y, s.c_str());
}

void box(int left, int top, int right, int bottom, int colour) {
    setfillstyle(SOLID_FILL, colour);
    bar(left, top, right, bottom);
}

std::string cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

bool is_button(const Editor& ed) { return ed.document().format == Format::Button; }

}  // namespace

void EditorScreen::init() {
    grid_frame.init(kGridFrameX, kGridFrameY, kGridFrameSide, kGridFrameSide, THICK);
    pictures_frame.init(kSideX, kPicturesFrameY, kSideW, kPicturesFrameH, THICK);
    palette_frame.init(kSideX, kPaletteFrameY, kSideW, kPaletteFrameH, THICK);
    tools_frame.init(kSideX, kToolsFrameY, kSideW, kToolsFrameH, THICK);
    frames_frame.init(kSideX, kFramesFrameY, kSideW, kFramesFrameH, THICK);
    facts.init(kGridFrameX, kFactsY, kGridFrameSide, 24, SUNKEN, THIN);
    status.init(kStatusX, kStatusY, kStatusW, kStatusH, RAISED, THIN);
    tool_buttons.init(kToolButtons, kButtonsLeft, kToolsFrameY + 10, kButtonsRight);
    frame_buttons.init(kFrameButtons, kButtonsLeft, kFramesFrameY + 10, kButtonsRight);
    real_icon.place_at(kRealX, kRealY);
    real_button.place_at(kRealX + 4, kRealY + 4);
    preview.place_at(kPreviewX, kPreviewY);
    menu.init();
    draw_all();
}

void EditorScreen::draw_all() {
    the_mouse.hide();
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    // The fill starts at row 11 and leaves rows 0 to 10 alone; menu.show comes after it.
    box(0, 11, getmaxx(), getmaxy(), kScreenBackground);
    grid_frame.show();
    pictures_frame.show();
    palette_frame.show();
    tools_frame.show();
    frames_frame.show();
    facts.show();
    status.show();
    the_mouse.show();
    menu.show();
    // The cell size follows the picture's size, so g is set before a cell or the cursor is drawn.
    g = grid_for(ed.document().width(), ed.document().height());
    // The background has covered the old cursor; -1 tells draw_cursor there is none to erase.
    cursor_x = cursor_y = -1;
    draw_grid();
    preview_stale = true;
    draw_pictures();
    draw_info();
    draw_palette();
    show_buttons();
    draw_facts();
    draw_status();
}

// kLayout outranks the other bits and repaints everything. kPicture covers the work of kCell, so
// the single cell is drawn only without it.
void EditorScreen::redraw(unsigned what) {
    if (what & kLayout) return draw_all();
    the_mouse.hide();
    if (what & kPicture) {
        draw_grid();
        preview_stale = true;
        draw_pictures();
    } else if (what & kCell) {
        draw_cell(ed.changed_x(), ed.changed_y());
        draw_real_pixel(ed.changed_x(), ed.changed_y());
    }
    if (what & kCursor) draw_cursor(true);
    if (what & kFrames) {
        if (!(what & kPicture)) draw_pictures();
        draw_info();
    }
    if (what & kColours) draw_mouse_colours();
    // kFrames counts here because Play, Cycle and Bounce light up with the preview's state.
    if (what & (kTools | kFrames)) show_buttons();
    // The line shows the cursor, the tool and the modified mark, which these bits can change.
    if (what & (kCursor | kPicture | kCell | kTools)) draw_facts();
    if (what & kStatus) draw_status();
    the_mouse.show();
}

void EditorScreen::draw_grid() {
    the_mouse.hide();
    const Picture& pic = ed.shown();
    // Runs of one colour in a row are one bar; the grid lines go over them.
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width;) {
            int end = x;
            while (end + 1 < pic.width && pic.at(end + 1, y) == pic.at(x, y)) ++end;
            // The bar spans the run and stops one pixel inside its outer grid lines: cells 3 to 6
            // fill from cell_x(3) + 1 to cell_x(7) - 1.
            box(g.cell_x(x) + 1, g.cell_y(y) + 1, g.cell_x(end + 1) - 1, g.cell_y(y + 1) - 1, pic.at(x, y));
            x = end + 1;
        }
    setcolor(kGridLine);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    for (int x = 0; x <= pic.width; ++x) line(g.cell_x(x), g.top, g.cell_x(x), g.bottom());
    for (int y = 0; y <= pic.height; ++y) line(g.left, g.cell_y(y), g.right(), g.cell_y(y));
    // Done after the bars, which would cover the dots. draw_cell paints the dot itself, so only
    // cells that differ are drawn again.
    if (const Picture* before = ed.document().previous(); ed.onion() && before)
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x)
                if (before->at(x, y) != pic.at(x, y)) draw_cell(x, y);
    // The grid lines have painted over the old cursor outline.
    cursor_x = cursor_y = -1;
    draw_cursor(true);
    the_mouse.show();
}

void EditorScreen::draw_cell(int x, int y) {
    const Picture& pic = ed.shown();
    if (!contains(pic, x, y)) return;
    const int left = g.cell_x(x) + 1, top = g.cell_y(y) + 1, side = g.zoom - 1;
    box(left, top, left + side - 1, top + side - 1, pic.at(x, y));
    // Onion skin: the previous frame's colour as a dot where it differs.
    const Picture* before = ed.document().previous();
    if (ed.onion() && before && before->at(x, y) != pic.at(x, y)) {
        // A third of the cell, but at least 2 pixels, centred: side 9 gives a dot of 3 at offset
        // 3, side 4 a dot of 2 at offset 1.
        const int dot = std::max(2, side / 3), at = (side - dot) / 2;
        box(left + at, top + at, left + at + dot - 1, top + at + dot - 1, before->at(x, y));
    }
}

// The outline lies exactly on the grid lines, so the old one is erased by drawing it again in the
// grid colour; no pixels need saving. With on false it only erases.
void EditorScreen::draw_cursor(bool on) {
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    if (cursor_x >= 0) {
        setcolor(kGridLine);
        rectangle(g.cell_x(cursor_x), g.cell_y(cursor_y), g.cell_x(cursor_x + 1), g.cell_y(cursor_y + 1));
    }
    cursor_x = cursor_y = -1;
    if (!on) return;
    cursor_x = ed.cursor_x(), cursor_y = ed.cursor_y();
    setcolor(kCursorColour);
    rectangle(g.cell_x(cursor_x), g.cell_y(cursor_y), g.cell_x(cursor_x + 1), g.cell_y(cursor_y + 1));
}

// The real-size picture comes from shown() and includes a shape under way; the preview is set from
// the document and shows only what is committed.
void EditorScreen::draw_pictures() {
    const Document& doc = ed.document();
    const Picture& pic = ed.shown();
    the_mouse.hide();
    box(kRealX - 2, kRealY - 2, kRealX + 33, kRealY + 33, 7);
    if (is_button(ed)) {
        real_button.set(pic);
        real_button.show();
    } else {
        box(kRealX, kRealY, kRealX + 31, kRealY + 31, 0);
        real_icon.set(pic);
        real_icon.show();
    }
    if (preview_stale) preview.set(doc), preview_stale = false;
    box(kPreviewX, kPreviewY, kPreviewX + 31, kPreviewY + 31, 0);
    // Stopped, the preview shows the frame being edited; playing, it restarts at frame 0 and
    // animate takes it on.
    if (!ed.playing()) preview.frame(int16_t(doc.current));
    else preview.frame(0);
    text(kRealX + 16, kRealY + 40, 0, "Picture", CENTER_TEXT);
    text(kPreviewX + 16, kPreviewY + 40, 0, "Preview", CENTER_TEXT);
    the_mouse.show();
}

// Puts one painted pixel straight onto the screen instead of redrawing the pictures. The preview
// gets it only while stopped, since a playing one may be showing another frame; preview_stale
// makes the next load pick the change up.
void EditorScreen::draw_real_pixel(int x, int y) {
    const int c = ed.shown().at(x, y);
    // The button is placed 4 pixels in, and its picture lies 2 further, hence 6.
    if (is_button(ed)) putpixel(kRealX + 6 + x, kRealY + 6 + y, c);
    else putpixel(kRealX + x, kRealY + y, c);
    if (!ed.playing()) putpixel(kPreviewX + x, kPreviewY + y, c);
    preview_stale = true;
}

// Does nothing while stopped. Single-pixel edits only mark the preview stale, so it is loaded here
// before the next step.
void EditorScreen::animate() {
    if (!ed.playing() || ed.document().count() < 1) return;
    if (preview_stale) preview.set(ed.document()), preview_stale = false;
    if (ed.play_mode() == Playing::Cycle) preview.cycle(int16_t(ed.delay()));
    else preview.bounce(int16_t(ed.delay()));
}

void EditorScreen::draw_info() {
    const Document& doc = ed.document();
    box(kInfoX, kPicturesFrameY + 6, kSideX + kSideW - 7, kPicturesFrameY + kPicturesFrameH - 6, 7);
    char line[32];
    const int top = kPicturesFrameY + 10;
    text(kInfoX, top, 0, "Frame");
    std::snprintf(line, sizeof line, "%d of %d", doc.current + 1, doc.count());
    text(kInfoX, top + 10, 0, line);
    text(kInfoX, top + 22, 0, ed.play_mode() == Playing::Cycle ? "cycle" : "bounce");
    std::snprintf(line, sizeof line, "%d ticks", ed.delay());
    text(kInfoX, top + 32, 0, line);
    text(kInfoX, top + 44, ed.playing() ? 4 : 0, ed.playing() ? "playing" : "stopped");
}

// Two rows of eight: colour 10 is column 2 of row 1, both counted from 0. The rows are 2 pixels
// apart, and a point in that gap gives -1. draw_palette uses the same arithmetic and must change
// with it.
int EditorScreen::swatch_at(int px, int py) const {
    for (int c = 0; c < 16; ++c) {
        const int x = kSwatchX + (c % 8) * kSwatchStep, y = kSwatchY + (c / 8) * (kSwatchSide + 2);
        if (px >= x && px < x + kSwatchSide && py >= y && py < y + kSwatchSide) return c;
    }
    return -1;
}

void EditorScreen::draw_palette() {
    for (int c = 0; c < 16; ++c) {
        const int x = kSwatchX + (c % 8) * kSwatchStep, y = kSwatchY + (c / 8) * (kSwatchSide + 2);
        box(x, y, x + kSwatchSide - 1, y + kSwatchSide - 1, c);
        setcolor(0);
        rectangle(x - 1, y - 1, x + kSwatchSide, y + kSwatchSide);
    }
    draw_mouse_colours();
}

void EditorScreen::draw_mouse_colours() {
    const int y = kMouseColoursY;
    box(kSwatchX, y - 2, kButtonsRight, y + 13, 7);
    for (int b = 0; b < 2; ++b) {
        const int x = kSwatchX + b * 100;
        char label[16];
        std::snprintf(label, sizeof label, "%s %d", b ? "Right" : "Left", ed.colour(b));
        text(x, y + 2, 0, label);
        const int sx = x + 72;
        box(sx, y, sx + 20, y + 11, ed.colour(b));
        setcolor(0);
        rectangle(sx - 1, y - 1, sx + 21, y + 12);
    }
}

// Tells which buttons stay pressed. Exactly one tool is lit at a time; Cycle or Bounce is lit by
// the chosen mode even while the preview is stopped. Other commands act once and have no state to
// show.
bool EditorScreen::lit(const Action& a) const {
    if (a.kind != Action::Edit) return false;
    switch (a.cmd) {
        case Cmd::Pencil: return ed.tool() == Tool::Pencil;
        case Cmd::Line: return ed.tool() == Tool::Line;
        case Cmd::Rectangle: return ed.tool() == Tool::Rectangle;
        case Cmd::Bar: return ed.tool() == Tool::Bar;
        case Cmd::Fill: return ed.tool() == Tool::Fill;
        case Cmd::Picker: return ed.tool() == Tool::Picker;
        case Cmd::Onion: return ed.onion();
        case Cmd::Play: return ed.playing();
        case Cmd::Cycle: return ed.play_mode() == Playing::Cycle;
        case Cmd::Bounce: return ed.play_mode() == Playing::Bounce;
        default: return false;
    }
}

void EditorScreen::show_buttons() {
    auto on = [this](const Action& a) { return lit(a); };
    tool_buttons.show(on);
    frame_buttons.show(on);
}

void EditorScreen::draw_facts() {
    const Document& doc = ed.document();
    box(kGridFrameX + 2, kFactsY + 2, kGridFrameX + kGridFrameSide - 2, kFactsY + 22, 7);
    char line[96];
    std::snprintf(line, sizeof line, "%s%s  %s %dx%d  x%d y%d  %s", ed.name().empty() ? "(untitled)" : ed.name().c_str(),
                  ed.modified() ? "*" : "", format_name(doc.format), doc.width(), doc.height(), ed.cursor_x(),
                  ed.cursor_y(), tool_name(ed.tool()));
    // 49 characters of the 8-pixel font take 392 pixels; a long file name pushes the later facts
    // off the end.
    text(kGridFrameX + 6, kFactsY + 8, 0, cut(line, 49));
}

void EditorScreen::draw_status() {
    box(kStatusX + 1, kStatusY + 1, kStatusX + kStatusW - 1, kStatusY + kStatusH - 1, 7);
    // One line, or two when it is long, broken at a space.
    constexpr std::size_t kLine = 77;
    std::string first = ed.message(), second;
    if (first.size() > kLine) {
        // The search may land on index 77 itself, which leaves a first line of exactly 77
        // characters. Without a usable space the text is cut hard at 77.
        std::size_t at = first.rfind(' ', kLine);
        if (at == std::string::npos || at == 0) at = kLine;
        // Skips the space at the break; after a hard cut there is none to skip and no character is
        // lost.
        second = first.substr(at + (first[at] == ' '));
        first.resize(at);
    }
    if (second.empty()) return text(kStatusX + 7, kStatusY + 7, 0, first);
    text(kStatusX + 7, kStatusY + 2, 0, first);
    text(kStatusX + 7, kStatusY + 11, 0, cut(second, kLine));
}

}  // namespace kel
