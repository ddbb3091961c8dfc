// Icons read from ".icn" files: Ticon shows one picture in a thin black
// frame and marks selection with the picture inverted; Tanimicon holds up
// to 32 frames and brings the icon to life with cycle() or bounce().
//
// ".icn" file: a little-endian word, the number of frames - 1, then the
// frames, each a 32x32 image block. In modes that are not 640 pixels wide a
// Ticon reads one 20x16 block from the start of the file instead (no count
// word). Blocks go through the checked loader of image_file.h: a block that
// was not read whole, or whose header is not that of the expected shape, is
// not kept.
//
// Pointer and retrace: Ticon::show, Ticon::select and Tanimicon::select
// wait for a retrace and hide the pointer around the drawing; frame()
// (and so cycle() and bounce() when they step) waits for a retrace and
// hides the pointer only when it is near the icon (within 16 pixels).
// BGI state: show() and frame() draw the frame solid and one pixel wide in
// COPY_PUT, and leave the colour black, that line style and that write mode.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/image_file.h"
#include "graphics/tgraphic.h"

// The frames of an ".icn" file's bytes in `layout`: as many 32x32 blocks
// after the count word as it declares, at most `max`, stopping before the
// first block that is not whole or not 32x32.
std::vector<ImageBlock> icon_frames(std::span<const std::uint8_t> file, ImageLayout layout, int max);

class Ticon : public Tgraphic {
public:
    // Reads the picture of `name` + ".icn" (the base name cut to 8
    // characters); the position is taken as given. A missing or short file
    // leaves the icon without a picture: show() then draws the empty frame.
    void init(int16_t x, int16_t y, const char* name);
    void show();    // the frame and the picture; selected() becomes 0
    void select();  // the picture inverted; selected() becomes 1
    int16_t selected() const { return isselected; }
    // 1 when the pointer is on x-2..x+31 by y-2..y+31 (x-2..x+20 by
    // y-2..y+15 in modes that are not 640 pixels wide).
    int16_t inside();
    // 0 at once without the left button; else waits for its release and
    // tells whether the pointer was on x-2..x+31 by y-2..y+31 when pressed.
    int16_t clicked();

    const std::uint8_t* picture() const { return image.get(); }

public:  // the object's state
    int16_t isselected = 0;
    ImageBlock image;
};

class Tanimicon : public Ticon {
public:
    static constexpr int kMaxFrames = formats::kMaxIconFrames;

    // Reads the frames of `name` + ".icn" (the base name cut to 27
    // characters). A missing file sounds the bell (BEL on standard output)
    // and leaves no frames. A count word above 31 reads 32 frames; a file
    // that ends early, or a block that is not a 32x32 picture, keeps the
    // frames before it.
    void init(int16_t x, int16_t y, const char* name);
    // Frame i in the icon's frame; nothing when there is no frame i.
    void frame(int16_t i);
    void select();  // frame 0 inverted; selected() becomes 1
    int16_t selected() const { return reversed; }

    // Timed stepping, `delay` clock ticks apart, meant for the caller's
    // polling loop (each call returns at once). The stepping state is the
    // program's, one set for cycle and one for bounce, shared by every
    // animated icon. An icon without frames draws nothing and leaves the
    // state alone; a one-frame icon steps on frame 0.
    void cycle(int16_t delay);   // 0, 1, ..., last, 0, 1, ...
    void bounce(int16_t delay);  // 0, 1, ..., last, last-1, ..., 1, 0, 1, ...

    // The index of the last frame read; -1 with none.
    int16_t lastframe() const { return last; }

public:  // the object's state
    ImageBlock frames[kMaxFrames];
    int16_t reversed = 0;
    int16_t last = -1;
};
