/*
 * Turns commands and mouse events into changes of one current document, and answers with the bits
 * of what must be drawn again. A recorded change calls begin_change first, which puts the version
 * as it stands into the history and gives the next one a new id; comparing that id with the saved
 * one tells whether the document is modified. Lines, rectangles and bars stay in a preview picture
 * until they are committed, while a pencil stroke goes into the document as the mouse moves.
 */
#include "kelvorad/editor.h"

#include <algorithm>
#include <utility>

namespace kel {

const char* tool_name(Tool t) {
    switch (t) {
        case Tool::Pencil: return "Pencil";
        case Tool::Line: return "Line";
        case Tool::Rectangle: return "Rectangle";
        case Tool::Bar: return "Filled rectangle";
        case Tool::Fill: return "Flood fill";
        default: return "Colour picker";
    }
}

namespace {

bool is_shape(Tool t) { return t == Tool::Line || t == Tool::Rectangle || t == Tool::Bar; }

void draw_shape(Picture& p, Tool t, int x0, int y0, int x1, int y1, int colour) {
    if (t == Tool::Line) draw_line(p, x0, y0, x1, y1, colour);
    else if (t == Tool::Rectangle) draw_rectangle(p, x0, y0, x1, y1, colour);
    else fill_rectangle(p, x0, y0, x1, y1, colour);
}

void mirror_op(Picture& p, int, int) { mirror(p); }
void flip_op(Picture& p, int, int) { flip(p); }
void shift_op(Picture& p, int dx, int dy) { shift(p, dx, dy); }
void clear_op(Picture& p, int colour, int) { clear(p, colour); }

}  // namespace

Editor::Editor() { load(new_document(Format::Icon), "", true); }

void Editor::load(Document doc, std::string name, bool saved) {
    now_ = Version{std::move(doc), next_id_++};
    now_.doc.current = 0;
    // Ids start at 1, so a saved id of 0 matches no version and the document counts as modified
    // until mark_saved.
    saved_id_ = saved ? now_.id : 0;
    name_ = std::move(name);
    history_.clear();
    // A shape or stroke begun on the old document must not carry over into the new one.
    pending_ = stroke_ = playing_ = false;
    clamp_cursor();
}

unsigned Editor::clamp_cursor() {
    // The inner max keeps the upper bound at 0 when the document has no frames and its width is 0;
    // std::clamp requires the bounds in order.
    cx_ = std::clamp(cx_, 0, std::max(0, now_.doc.width() - 1));
    cy_ = std::clamp(cy_, 0, std::max(0, now_.doc.height() - 1));
    return kCursor;
}

unsigned Editor::refuse(const char* why) {
    message_ = why;
    return kStatus;
}

// Call it before the pixels change, since it records now_ as it is. The fresh id then makes
// modified() true until saved_id_ equals the current id again.
void Editor::begin_change() {
    history_.record(now_);
    now_.id = next_id_++;
}

// Takes positions outside the picture and stops at the edge: at 0, a step left asks for -1 and
// stays at 0. A shape under way stretches to the clamped cursor, so the picture is redrawn too.
unsigned Editor::move_cursor_to(int x, int y) {
    cx_ = x, cy_ = y;
    clamp_cursor();
    if (!pending_) return kCursor;
    update_preview(cx_, cy_);
    return kCursor | kPicture;
}

void Editor::update_preview(int x, int y) {
    // Starting again from the document's picture wipes the shape drawn for the previous position.
    preview_ = now_.doc.picture();
    draw_shape(preview_, tool_, ax_, ay_, x, y, colours_[button_]);
}

unsigned Editor::commit_shape(int x, int y) {
    pending_ = false;
    begin_change();
    draw_shape(now_.doc.picture(), tool_, ax_, ay_, x, y, colours_[button_]);
    message_ = tool_name(tool_);
    return kPicture | kStatus;
}

// Paints with the tool at one pixel. The shape tools need two calls: with the anchor at (2, 3), a
// second call at (9, 7) commits the shape between them, in the colour of the first call's button.
unsigned Editor::apply(Tool tool, int x, int y, int button) {
    Picture& pic = now_.doc.picture();
    if (!contains(pic, x, y)) return kNothing;
    const int c = colours_[button & 1];
    switch (tool) {
        case Tool::Pencil:
            // Painting a pixel in its own colour records no history step, so undo has no empty
            // steps from it.
            if (pic.at(x, y) == c) return kNothing;
            begin_change();
            now_.doc.picture().at(x, y) = std::uint8_t(c);
            changed_x_ = x, changed_y_ = y;
            return kCell;
        case Tool::Fill:
            if (pic.at(x, y) == c) return kNothing;
            begin_change();
            flood_fill(now_.doc.picture(), x, y, c);
            return kPicture;
        case Tool::Picker:
            colours_[button & 1] = pic.at(x, y);
            return kColours;
        default:
            if (pending_) return commit_shape(x, y);
            pending_ = true;
            ax_ = x, ay_ = y, button_ = button & 1;
            update_preview(x, y);
            message_ = std::string(tool_name(tool)) + " from " + std::to_string(x) + "," + std::to_string(y) +
                       ": move to its end and paint again (ESC drops it)";
            return kPicture | kStatus;
    }
}

unsigned Editor::change_picture(void (*op)(Picture&, int, int), int a, int b, const char* what) {
    pending_ = false;
    begin_change();
    op(now_.doc.picture(), a, b);
    message_ = what;
    return kPicture | kStatus;
}

unsigned Editor::change_frames(bool (Document::*op)(), const char* done, const char* refused) {
    // The operation is tried on a copy, because its success is known only after it has run; a
    // refusal must leave neither a history step nor a changed document.
    Document changed = now_.doc;
    if (!(changed.*op)()) return refuse(refused);
    pending_ = false;
    begin_change();
    now_.doc = std::move(changed);
    message_ = done;
    return kPicture | kFrames | kStatus;
}

unsigned Editor::run(Cmd cmd) {
    // Changing the tool drops a shape under way, hence kPicture: the grid may still show its
    // preview.
    auto select = [&](Tool t) {
        pending_ = false;
        tool_ = t;
        message_ = tool_name(t);
        return unsigned(kTools | kStatus | kPicture);
    };
    // add_frame and duplicate_frame fail for two reasons; the format tells them apart.
    auto frames_refusal = [&] {
        return now_.doc.has_frames() ? "An icon holds at most 32 frames" : "Only icons have frames";
    };
    switch (cmd) {
        case Cmd::Up: return move_cursor_to(cx_, cy_ - 1);
        case Cmd::Down: return move_cursor_to(cx_, cy_ + 1);
        case Cmd::Left: return move_cursor_to(cx_ - 1, cy_);
        case Cmd::Right: return move_cursor_to(cx_ + 1, cy_);
        case Cmd::Home: return move_cursor_to(0, 0);
        case Cmd::End: return move_cursor_to(now_.doc.width() - 1, now_.doc.height() - 1);
        case Cmd::PaintLeft: return apply(tool_, cx_, cy_, 0);
        case Cmd::PaintRight: return apply(tool_, cx_, cy_, 1);
        case Cmd::Cancel:
            if (!pending_) return kNothing;
            pending_ = false;
            message_ = "Dropped";
            return kPicture | kStatus;
        case Cmd::Pencil: return select(Tool::Pencil);
        case Cmd::Line: return select(Tool::Line);
        case Cmd::Rectangle: return select(Tool::Rectangle);
        case Cmd::Bar: return select(Tool::Bar);
        case Cmd::Fill: return select(Tool::Fill);
        case Cmd::Picker: return select(Tool::Picker);
        case Cmd::Mirror: return change_picture(mirror_op, 0, 0, "Mirrored");
        case Cmd::Flip: return change_picture(flip_op, 0, 0, "Flipped");
        case Cmd::ShiftLeft: return change_picture(shift_op, -1, 0, "Shifted left");
        case Cmd::ShiftRight: return change_picture(shift_op, 1, 0, "Shifted right");
        case Cmd::ShiftUp: return change_picture(shift_op, 0, -1, "Shifted up");
        case Cmd::ShiftDown: return change_picture(shift_op, 0, 1, "Shifted down");
        case Cmd::Clear: return change_picture(clear_op, colours_[1], 0, "Cleared to the right colour");
        case Cmd::SwapColours: std::swap(colours_[0], colours_[1]); return kColours;
        case Cmd::Undo:
            pending_ = false;
            if (!history_.undo(now_)) return refuse("Nothing to undo");
            message_ = "Undone; " + std::to_string(history_.undoable()) + " more can be undone";
            clamp_cursor();
            return kPicture | kFrames | kStatus;
        case Cmd::Redo:
            pending_ = false;
            if (!history_.redo(now_)) return refuse("Nothing to redo");
            message_ = "Redone; " + std::to_string(history_.redoable()) + " more can be redone";
            clamp_cursor();
            return kPicture | kFrames | kStatus;
        case Cmd::AddFrame: return change_frames(&Document::add_frame, "Frame added", frames_refusal());
        case Cmd::DuplicateFrame:
            return change_frames(&Document::duplicate_frame, "Frame duplicated", frames_refusal());
        case Cmd::DeleteFrame:
            return change_frames(&Document::delete_frame, "Frame deleted", "The only frame stays");
        case Cmd::FrameEarlier: {
            Document moved = now_.doc;
            if (!moved.move_frame(-1)) return refuse("The first frame cannot move earlier");
            begin_change();
            now_.doc = std::move(moved);
            message_ = "Frame moved earlier";
            return kPicture | kFrames | kStatus;
        }
        case Cmd::FrameLater: {
            Document moved = now_.doc;
            if (!moved.move_frame(1)) return refuse("The last frame cannot move later");
            begin_change();
            now_.doc = std::move(moved);
            message_ = "Frame moved later";
            return kPicture | kFrames | kStatus;
        }
        case Cmd::PreviousFrame:
        case Cmd::NextFrame:
            pending_ = false;
            // Stepping only changes which frame is in front, so it is not recorded and does not
            // make the document modified.
            now_.doc.step(cmd == Cmd::NextFrame ? 1 : -1);
            return kPicture | kFrames;
        case Cmd::Onion:
            onion_ = !onion_;
            message_ = onion_ ? "Onion skin on: the previous frame shows as dots" : "Onion skin off";
            return kPicture | kStatus;
        case Cmd::Play:
            playing_ = !playing_;
            message_ = playing_ ? "Preview playing" : "Preview stopped";
            return kFrames | kStatus;
        case Cmd::Cycle:
        case Cmd::Bounce:
            mode_ = cmd == Cmd::Cycle ? Playing::Cycle : Playing::Bounce;
            playing_ = true;
            message_ = mode_ == Playing::Cycle ? "Preview cycles" : "Preview bounces";
            return kFrames | kStatus;
        case Cmd::Faster:
        case Cmd::Slower:
            // Starting from 3 ticks, Slower gives 4; at 1 Faster stays at 1, and at 36 Slower
            // stays at 36.
            delay_ = std::clamp(delay_ + (cmd == Cmd::Slower ? 1 : -1), 1, 36);
            message_ = "Preview delay " + std::to_string(delay_) + " ticks";
            return kFrames | kStatus;
    }
    return kNothing;
}

unsigned Editor::pick_colour(int button, int colour) {
    // The masks keep both in range: colour 17 becomes 1, button 2 becomes 0.
    colours_[button & 1] = colour & 15;
    return kColours;
}

// A press outside the picture still moves the cursor, to the nearest pixel, but paints nothing.
// With the pencil it starts a stroke that drag continues and release ends; with a shape tool it
// sets the anchor.
unsigned Editor::press(int x, int y, int button) {
    unsigned r = move_cursor_to(x, y);
    if (!contains(now_.doc.picture(), x, y)) return r;
    if (tool_ == Tool::Pencil) {
        stroke_ = true;
        stroke_changed_ = false;
        lx_ = x, ly_ = y;
        const int c = colours_[button & 1];
        button_ = button & 1;
        // The stroke runs even when its first pixel already has the colour, so the history step
        // has to wait for the first pixel that differs.
        if (now_.doc.picture().at(x, y) == c) return r;
        begin_change();
        stroke_changed_ = true;
        now_.doc.picture().at(x, y) = std::uint8_t(c);
        changed_x_ = x, changed_y_ = y;
        return r | kCell;
    }
    if (is_shape(tool_)) {
        // Without this, apply would take the press as the end of a shape begun from the keyboard.
        pending_ = false;
        return r | apply(tool_, x, y, button);
    }
    return r | apply(tool_, x, y, button);
}

unsigned Editor::drag(int x, int y) {
    if (stroke_) {
        if (x == lx_ && y == ly_) return kNothing;
        Picture after = now_.doc.picture();
        // The mouse may jump several pixels between two calls; a line from the last position
        // leaves no gaps.
        draw_line(after, lx_, ly_, x, y, colours_[button_]);
        lx_ = x, ly_ = y;
        unsigned r = move_cursor_to(x, y);
        if (after == now_.doc.picture()) return r;
        // A stroke is one step of the history, recorded at its first change.
        if (!stroke_changed_) begin_change();
        now_.doc.picture() = std::move(after);
        stroke_changed_ = true;
        return r | kPicture;
    }
    if (pending_) return move_cursor_to(x, y);
    return kNothing;
}

unsigned Editor::release(int x, int y) {
    if (stroke_) {
        stroke_ = false;
        stroke_changed_ = false;
        return kNothing;
    }
    // Letting go beyond the edge ends the shape at the edge: x 40 in a picture 32 wide becomes 31.
    if (pending_) return commit_shape(std::clamp(x, 0, now_.doc.width() - 1), std::clamp(y, 0, now_.doc.height() - 1));
    return kNothing;
}

}  // namespace kel
