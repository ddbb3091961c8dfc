// The picture being edited: its file format, its frames and which one is
// in front. Frames exist for icons only; the other formats hold one picture.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kelvorad/paint.h"

namespace kel {

enum class Format {
    Icon,       // ".icn": a frame count, then up to 32 frames of 32x32
    SmallIcon,  // ".icn" of the narrow modes: one 20x16 picture, no count
    Button,     // ".btn": one 20x20 picture
    Bitmap,     // any other name: one picture, here up to 32x32
};

constexpr int kMaxFrames = 32;
constexpr int kMaxSide = 32;

const char* format_name(Format f);  // "icon", "small icon", "button", "bitmap"

struct Frame {
    Picture pixels;
    // The image block this frame was read from, when it was: a frame whose
    // pixels are still those goes back into its file byte for byte.
    std::vector<std::uint8_t> source;
    bool operator==(const Frame&) const = default;
};

struct Document {
    Format format = Format::Icon;
    std::vector<Frame> frames;
    int current = 0;

    int width() const { return frames.empty() ? 0 : frames[0].pixels.width; }
    int height() const { return frames.empty() ? 0 : frames[0].pixels.height; }
    int count() const { return int(frames.size()); }
    Picture& picture() { return frames[std::size_t(current)].pixels; }
    const Picture& picture() const { return frames[std::size_t(current)].pixels; }
    // The frame before the one in front (the last before the first), or
    // null when there is only one.
    const Picture* previous() const;
    bool has_frames() const { return format == Format::Icon; }

    // Frame operations; each is false (and changes nothing) when it cannot
    // be done: not an icon, 32 frames already, the last frame, no neighbour.
    bool add_frame();        // a blank frame after the current one
    bool duplicate_frame();  // a copy after the current one
    bool delete_frame();
    bool move_frame(int by);  // the current frame one place earlier (-1) or later (+1)
    void step(int by);        // the next or previous frame in front, wrapping

    bool operator==(const Document&) const = default;
};

// A blank picture (colour 0) of the format; a bitmap takes the given size.
Document new_document(Format format, int width = kMaxSide, int height = kMaxSide);

}  // namespace kel
