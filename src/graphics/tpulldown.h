// Tpulldown: the menu that drops down under a menu-bar title: a white box
// with a dark grey drop shadow and its items, tracked while the left mouse
// button is held.
//
// Geometry with the top-left corner at (x, y) and h = 15 x count:
//   box     white bar (x, y)-(x + 100, y + h), a black frame on its corners;
//   shadow  dark grey bar (x + 10, y + 10)-(x + 110, y + h + 10);
//   item i  black text at (x + 5, y + 15(i-1) + 4), left and top justified;
//           its band is the rows strictly between y + 15(i-1) and y + 15i,
//           highlighted by a 99x14 white block XORed at (x + 1, y + 15(i-1) + 1).
// Only the first ten bands are tracked.
//
// run() saves the screen under the box and its shadow, draws the menu after
// a retrace wait, hides the pointer only while it draws or moves the
// highlight, and returns when the left button alone is no longer held (the
// right button ends it too): the item under the pointer, or 11 for none.
// The menu stays drawn. run() leaves changed: the fill style (solid white),
// the colour (black), the line style (solid, normal width), the write mode
// (copy), the text justification (left, top) and the active page (0).
//
// close() waits for a retrace, puts back what run() saved, with the pointer
// hidden meanwhile, and frees both images. run() and close() go in pairs.
//
// Both images come from the far heap. When the screen cannot be saved
// (the heap is too low), run() draws nothing, waits
// for the button's release and returns 11, and close() puts nothing back.
// Without memory for the highlight the items are still chosen, unhighlighted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

class Tpulldown {
public:
    static constexpr int kEntries = 80;    // entries of the item table
    static constexpr int kMaxItems = 79;   // entry 0 stays empty
    static constexpr int kItemChars = 9;   // an item's text without its terminator
    static constexpr int kTracked = 10;    // bands that can be highlighted
    static constexpr int16_t kNone = 11;   // run()'s answer when nothing was chosen
    static constexpr int16_t kWidth = 100;
    static constexpr int16_t kBand = 15;

    Tpulldown() = default;
    ~Tpulldown();
    Tpulldown(const Tpulldown&) = delete;
    Tpulldown& operator=(const Tpulldown&) = delete;

    // Items are the table's entries 1 to count (entry 0 is left empty), each
    // cut to 9 characters; count is kept within 0..79 and, for a table whose
    // size is known, within its entries. Draws nothing.
    template <class Table>
        requires std::is_convertible_v<Table&&, const char (*)[10]>
    void init(int16_t at_x, int16_t at_y, int16_t entry_count, Table&& table) {
        using T = std::remove_reference_t<Table>;
        std::size_t entries = kEntries;
        if constexpr (std::is_array_v<T>) entries = std::extent_v<T>;
        setup(at_x, at_y, entry_count, table, entries);
    }

    int16_t run();
    void close();
    int16_t isopen() const { return open; }

    // The menu's state, open to its owner as plain members: 1 from run()
    // until close(); the box's top-left pixel and size (100 by 15 x count);
    // the items (entries 1 to count); the highlighted item (11: none);
    // where the highlight is; the images that run() makes and close()
    // frees (far heap), the screen under the box and the highlight block.
    int16_t open = 0;
    int16_t x = 0, y = 0;
    int16_t width = kWidth;
    int16_t height = 0;
    int16_t count = 0;
    char items[kEntries][kItemChars + 1] = {};
    int16_t choice = kNone;
    int16_t barx = 0, bary = 0;
    void* under = nullptr;
    void* bar = nullptr;

private:
    void setup(int16_t x, int16_t y, int16_t count, const char (*table)[10], std::size_t entries);
    void makebar();
    void drawbox();
    void track();
    void movebar(int k);
    bool inbox(int px, int py) const;
    void freeimages();

    bool bardrawn = false;
};
