// Where the editor's parts stand on the 640x480 screen.
#pragma once

namespace kel {

// The grid's framed area, and the room inside it for the cells.
constexpr int kGridFrameX = 6, kGridFrameY = 16, kGridFrameSide = 404;
constexpr int kGridRoomX = 13, kGridRoomY = 23, kGridRoom = 391;
// The picture at real size, the animated preview, the frame counter.
constexpr int kPicturesFrameY = 16, kPicturesFrameH = 76;
constexpr int kRealX = 436, kRealY = 30;
constexpr int kPreviewX = 504, kPreviewY = 30;
constexpr int kInfoX = 556;
// The sixteen colours: two rows of eight swatches, then the mouse colours.
constexpr int kPaletteFrameY = 98, kPaletteFrameH = 78;
constexpr int kSwatchX = 428, kSwatchY = 106, kSwatchStep = 25, kSwatchSide = 22;
constexpr int kMouseColoursY = 156;
// Tool buttons and frame buttons, laid out in rows from the top left.
constexpr int kSideX = 418, kSideW = 216;
constexpr int kToolsFrameY = 182, kToolsFrameH = 146;
constexpr int kFramesFrameY = 334, kFramesFrameH = 116;
constexpr int kButtonsLeft = 428, kButtonsRight = 626, kButtonRow = 24;
// The line of facts under the grid, and the message strip at the bottom.
constexpr int kFactsY = 426;
constexpr int kStatusX = 3, kStatusY = 455, kStatusW = 634, kStatusH = 21;
constexpr int kScreenBackground = 3;  // cyan
constexpr int kGridLine = 8;          // dark grey
constexpr int kCursorColour = 14;     // yellow

// The cells of a picture of width x height: each pixel a square of `zoom`
// pixels on the screen, its grid line included, the lines at left + x*zoom
// and top + y*zoom.
struct Grid {
    int left = 0, top = 0, zoom = 1, width = 1, height = 1;

    int right() const { return left + width * zoom; }    // the last grid line
    int bottom() const { return top + height * zoom; }
    int cell_x(int x) const { return left + x * zoom; }  // the cell's left grid line
    int cell_y(int y) const { return top + y * zoom; }
    // The pixel under screen point (px, py); false off the grid.
    bool pixel_at(int px, int py, int& x, int& y) const {
        if (px <= left || py <= top || px >= right() || py >= bottom()) return false;
        x = (px - left) / zoom, y = (py - top) / zoom;
        return true;
    }
};

inline Grid grid_for(int width, int height) {
    Grid g;
    g.width = width > 0 ? width : 1;
    g.height = height > 0 ? height : 1;
    const int zw = (kGridRoom - 1) / g.width, zh = (kGridRoom - 1) / g.height;
    g.zoom = zw < zh ? zw : zh;
    g.left = kGridRoomX + (kGridRoom - (g.width * g.zoom + 1)) / 2;
    g.top = kGridRoomY + (kGridRoom - (g.height * g.zoom + 1)) / 2;
    return g;
}

}  // namespace kel
