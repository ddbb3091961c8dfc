// The editor without its screen: the document, its undo history, the pixel
// cursor, the two mouse colours, the tool and the preview settings. Every
// action of the keyboard, the mouse and the menus comes here as a command;
// the answer says what the screen has to draw again.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "kelvorad/document.h"
#include "kelvorad/history.h"

namespace kel {

enum class Tool { Pencil, Line, Rectangle, Bar, Fill, Picker };
const char* tool_name(Tool t);

enum class Playing { Cycle, Bounce };

enum class Cmd {
    Up, Down, Left, Right, Home, End,  // the pixel cursor (HOME the top left, END the bottom right)
    PaintLeft, PaintRight,          // the tool at the cursor, in the left or right colour
    Cancel,                         // drops a line or rectangle begun
    Pencil, Line, Rectangle, Bar, Fill, Picker,
    Mirror, Flip, ShiftLeft, ShiftRight, ShiftUp, ShiftDown, Clear, SwapColours,
    Undo, Redo,
    AddFrame, DuplicateFrame, DeleteFrame, FrameEarlier, FrameLater, PreviousFrame, NextFrame,
    Onion, Play, Cycle, Bounce, Faster, Slower,
};

// What to draw again after a command (bits).
enum Redraw : unsigned {
    kNothing = 0,
    kCell = 1,       // the one cell at changed_x, changed_y (and its real-size pixel)
    kPicture = 2,    // the whole grid and the pictures beside it
    kCursor = 4,
    kColours = 8,
    kTools = 16,
    kFrames = 32,    // the frame counter and the preview
    kStatus = 64,    // the message line
    kLayout = 128,   // the picture's size changed: everything
};

class Editor {
public:
    Editor();

    // A fresh document (a new picture or one just opened), its name and
    // whether it is already saved as it stands; the history starts again.
    void load(Document doc, std::string name, bool saved);
    const Document& document() const { return now_.doc; }
    const std::string& name() const { return name_; }
    void rename(std::string name) { name_ = std::move(name); }
    bool modified() const { return now_.id != saved_id_; }
    void mark_saved() { saved_id_ = now_.id; }
    // The format the document was just saved in (the same pictures).
    void adopt_format(Format f) { now_.doc.format = f; }

    unsigned run(Cmd cmd);
    // Colour c (0-15) for the left (button 0) or right (button 1) mouse button.
    unsigned pick_colour(int button, int colour);
    // The mouse on the grid: a press at a pixel with button 0 or 1, the
    // moves while it is held, the release.
    unsigned press(int x, int y, int button);
    unsigned drag(int x, int y);
    unsigned release(int x, int y);
    unsigned move_cursor_to(int x, int y);

    // The picture as the grid shows it: the frame in front, with a line or
    // rectangle being drawn laid over it.
    const Picture& shown() const { return pending_ ? preview_ : now_.doc.picture(); }
    int cursor_x() const { return cx_; }
    int cursor_y() const { return cy_; }
    int colour(int button) const { return colours_[button & 1]; }
    Tool tool() const { return tool_; }
    bool drawing() const { return pending_; }  // a line or rectangle is under way
    bool onion() const { return onion_; }
    bool playing() const { return playing_; }
    Playing play_mode() const { return mode_; }
    int delay() const { return delay_; }        // clock ticks between preview frames
    int changed_x() const { return changed_x_; }
    int changed_y() const { return changed_y_; }
    const std::string& message() const { return message_; }
    void say(std::string m) { message_ = std::move(m); }
    std::size_t undoable() const { return history_.undoable(); }
    std::size_t redoable() const { return history_.redoable(); }

private:
    unsigned apply(Tool tool, int x, int y, int button);
    unsigned change_picture(void (*op)(Picture&, int, int), int a, int b, const char* what);
    unsigned change_frames(bool (Document::*op)(), const char* done, const char* refused);
    unsigned commit_shape(int x, int y);
    void update_preview(int x, int y);
    void begin_change();
    unsigned clamp_cursor();
    unsigned refuse(const char* why);

    Version now_;
    std::uint64_t next_id_ = 1, saved_id_ = 0;
    History history_;
    std::string name_, message_;
    int cx_ = 0, cy_ = 0;
    int colours_[2] = {15, 0};
    Tool tool_ = Tool::Pencil;
    bool onion_ = false, playing_ = false;
    Playing mode_ = Playing::Cycle;
    int delay_ = 3;
    // A line or rectangle begun at (ax_, ay_) in colour button_.
    bool pending_ = false;
    int ax_ = 0, ay_ = 0, button_ = 0;
    Picture preview_;
    // A pencil stroke of the mouse, and where it last painted.
    bool stroke_ = false, stroke_changed_ = false;
    int lx_ = 0, ly_ = 0;
    int changed_x_ = 0, changed_y_ = 0;
};

}  // namespace kel
