// The editor's screen: the zoomed grid, the picture at real size and its
// animated preview, the palette with the two mouse colours, the tool and
// frame buttons, the line of facts and the message strip. It draws what
// the Editor holds and says where the pointer is; it decides nothing.
#pragma once
#include <string>

#include "graphics/tpanel.h"
#include "kelvorad/button_rows.h"
#include "kelvorad/editor.h"
#include "kelvorad/layout.h"
#include "kelvorad/live_pictures.h"
#include "kelvorad/menu_bar.h"

namespace kel {

class EditorScreen {
public:
    explicit EditorScreen(Editor& editor) : ed(editor) {}

    void init();  // builds the objects and draws everything
    void draw_all();
    // Draws again what a command's answer names (Redraw bits).
    void redraw(unsigned what);
    // One step of the preview while it plays (from the polling loop).
    void animate();

    const Grid& grid() const { return g; }
    // The colour of the swatch under (px, py), or -1.
    int swatch_at(int px, int py) const;
    MenuBar& menus() { return menu; }
    ButtonRows& tools() { return tool_buttons; }
    ButtonRows& frame_tools() { return frame_buttons; }
    // Shows a button's action pressed or released as its state says.
    void show_buttons();

private:
    void draw_frames();
    void draw_grid();
    void draw_cell(int x, int y);
    void draw_cursor(bool on);
    void draw_pictures();
    void draw_real_pixel(int x, int y);
    void draw_palette();
    void draw_mouse_colours();
    void draw_info();
    void draw_facts();
    void draw_status();
    bool lit(const Action& a) const;

    Editor& ed;
    Grid g;
    int cursor_x = -1, cursor_y = -1;  // where the cursor was last drawn
    MenuBar menu;
    Tframe grid_frame, pictures_frame, palette_frame, tools_frame, frames_frame;
    Tpanel facts, status;
    ButtonRows tool_buttons, frame_buttons;
    LiveIcon real_icon;
    LiveButton real_button;
    PreviewIcon preview;
    bool preview_stale = true;
};

}  // namespace kel
