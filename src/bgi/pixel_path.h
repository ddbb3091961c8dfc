// The way of a single pixel into the active page, as the inline putpixel
// and getpixel of a program's own loop take it (pixels.h): plain numbers
// and pointers, made by the library for the drawing state in force, and
// one word of the PC's that says whether a call has anything to note.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pc {
class PageMarks;
}

namespace bgi {

struct Surface;

// The way of a single pixel (putpixel, getpixel) into a surface, in as
// few steps as it can be: a viewport coordinate (x, y) is within the clip
// when x + dx and y + dy, taken unsigned, are below `columns` and `rows`;
// the pixel is then origin[(y + dy) * width + x + dx], and its row is
// marked already while rows_fresh[y + dy] is set.
struct PixelWay {
    std::int64_t dx = 0, dy = 0;          // from the viewport to the clip's top left
    std::uint64_t columns = 0, rows = 0;  // the clip's size (0 when it is empty)
    std::uint8_t* origin = nullptr;       // the clip's top left pixel
    std::size_t width = 0;                // of a row of the page
    const std::uint8_t* rows_fresh = nullptr;  // the page's marks', from the clip's top row on
    pc::PageMarks* marks = nullptr;       // the page's (out of line only)
    int top = 0;                          // the clip's top row on the screen
    std::uint8_t mask = 15;               // colour bits of the mode

    PixelWay() = default;
    explicit PixelWay(const Surface& s);
};

// A gate that is never open: the pixel path stands closed while it points
// here, until the library makes its ways for the drawing state in force.
inline constexpr std::uint64_t kClosedGate = ~std::uint64_t(0);

struct PixelPath {
    // The eight bytes a single pixel tests: while the ways serve, their
    // machine's activity flags, all zero while it has nothing to note of a
    // drawing call; until the ways are made again, kClosedGate.
    const void* gate = &kClosedGate;
    PixelWay put;  // into the viewport's clip
    PixelWay get;  // from the whole page

    bool open() const {
        std::uint64_t word;
        std::memcpy(&word, gate, sizeof word);
        return word == 0;
    }
};
extern constinit PixelPath the_pixel_path;

}  // namespace bgi
