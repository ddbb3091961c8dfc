// Tmenutitle: one title of a menu bar, a text on a filled strip, drawn in
// its normal or its highlight colours, with a test whether the pointer is
// on it.
//
// The strip covers x .. x + textwidth(text) + 8 by y .. y + 10, edges
// included; the text stands at (x + 4, y + 2) in the current BGI font.
//
// show() and highlight() wait for the start of a vertical retrace, hide the
// pointer while they draw and show it afterwards. They leave the BGI fill
// style (solid, in the strip's colour), the colour (the text's) and the text
// justification (left, top) changed. inside() reads the mouse and draws
// nothing.
#pragma once
#include <cstdint>

class Tmenutitle {
public:
    Tmenutitle() = default;

    // Stores the place, the colours and the title (cut to 19 characters),
    // then show()s it.
    void init(int16_t x, int16_t y, int16_t fg, int16_t bg, int16_t hlfg, int16_t hlbg, const char* text);
    // The normal look: the strip in bg, the text in fg.
    void show();
    // The highlight look: the strip in hlbg, the text in hlfg.
    void highlight();
    // 1 when the pointer, read afresh, lies on the strip, edges included.
    int16_t inside();

    static constexpr int kMaxText = 19;

    // The title's state, open to its owner as plain members: 1 after
    // show(), 0 after highlight(); the strip's top-left pixel; the normal
    // and the highlight colours; the title.
    int16_t normal = 0;
    int16_t x = 0, y = 0;
    int16_t fg = 0, bg = 0;
    int16_t hlfg = 0, hlbg = 0;
    char text[kMaxText + 1] = {};

private:
    void paint(int16_t textcolour, int16_t stripcolour);
    int right() const;
};
