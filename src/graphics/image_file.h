// Image blocks read from files of the emulated drive.
//
// Every picture that a graphics object reads from a file (button faces,
// icon frames, stored bitmaps, the backgrounds of graphic windows) comes
// through here, so that nothing is ever drawn from bytes that were not read.
//
// A block is the graphics library's image block: a little-endian word
// width-1, a word height-1, then the pixel data; its length follows from the
// header and the layout of the graphics mode (what imagesize() reports).
//
// A block is ACCEPTED when
//   - its four header bytes were read, and
//   - the length its header describes, in the given layout, is at most the
//     number of bytes read for it, and
//   - when a shape is asked for, the header gives exactly that width and
//     height.
// It is REFUSED (no block, nullptr) when the file is missing or cannot be
// read, when it ends before the header or before the length the header
// describes, when the header describes a different shape than the one asked
// for, or when the memory for it cannot be had. Bytes after the block are
// never looked at. Nothing here draws, sounds or writes.
//
// The checks are pure functions over a byte span (take_image_block), so the
// same rules hold for a block read from a file and for one in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "formats/file_kinds.h"

// How a mode stores the pixels of an image block: four bit planes of
// (width+7)/8 bytes a row in the 16-colour modes, a byte a pixel in the
// 256-colour mode. The layout and the file kinds are formats/'s.
using ImageLayout = formats::Layout;

// The layout of the graphics mode in force (16-colour when none is).
ImageLayout current_image_layout();

// A picture's width and height in pixels; 0 by 0 asks for any shape.
using ImageShape = formats::Shape;

// An image block owned by its holder (putimage() takes .get()).
using ImageBlock = std::unique_ptr<std::uint8_t[]>;

// The length of a block of width x height pixels in `layout`, header and
// trailer included: what imagesize() gives in a mode of that layout. 0 for
// a shape that no header can describe (below 1, or above 65536).
inline std::size_t image_block_length(int width, int height, ImageLayout layout) {
    return formats::block_length(width, height, layout);
}

// The shape that the header at the start of `bytes` describes, or 0 by 0
// when fewer than four bytes are there.
inline ImageShape image_block_shape(std::span<const std::uint8_t> bytes) { return formats::block_shape(bytes); }

// The length of the block at the start of `bytes` when it is accepted (see
// above), else 0.
inline std::size_t check_image_block(std::span<const std::uint8_t> bytes, ImageLayout layout, ImageShape want = {}) {
    return formats::check_block(bytes, layout, want);
}

// A copy of the block at the start of `bytes`, exactly as long as its header
// describes, when it is accepted; else nullptr.
ImageBlock take_image_block(std::span<const std::uint8_t> bytes, ImageLayout layout,
                            ImageShape want = {});

// Opens `name` in the emulated drive's current directory for reading
// (dos_fopen, mode "rb"); nullptr when it is missing or refused. The
// handle closes itself.
struct DosFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using DosFile = std::unique_ptr<std::FILE, DosFileCloser>;
DosFile open_dos_file(const char* name);

// Up to `limit` bytes from the file's current position; fewer when it ends
// first. Memory grows only with the bytes actually read.
std::vector<std::uint8_t> read_bytes(std::FILE* file, std::size_t limit);

// The pictures of a file of `kind` at the file's current position, read as
// formats/file_kinds.h describes the kind, in the current mode's layout: no
// more is read than the kind can hold (a bitmap's header first, then no
// more than it describes). Empty when the file holds none.
std::vector<ImageBlock> read_image_file(std::FILE* file, formats::Kind kind, ImageShape want = {});

// The first picture of read_image_file(), or nullptr.
ImageBlock read_first_image(std::FILE* file, formats::Kind kind, ImageShape want = {});

// The bitmap at the start of the emulated drive's file `name` (of the shape
// `want` asks for); nullptr when the file is missing or holds none.
ImageBlock load_image_file(const char* name, ImageShape want = {});
