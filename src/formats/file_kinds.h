// The library's image files, as the graphics objects read them:
//
//   button      ".btn": one 20x20 block (in every screen width)
//   icon        ".icn" of the wide screens (640 pixels): a word frames-1,
//               then 1 to 32 blocks of 32x32
//   small icon  ".icn" of the narrow screens (320 pixels): one 20x16 block,
//               no count word
//   bitmap      any other name: one block of any shape, at most 65535 bytes;
//               a graphic window's background (".w") is a bitmap of the
//               window's shape
//
// find_blocks() says where the pictures of a file lie, with exactly the rules
// of the objects (a Tgbutton, Ticon, Tanimicon, Tbitmap, Tgwindow), so that
// brx-img and kelvorad accept the files the objects accept and no other.
// Bytes after what a kind holds are ignored, and said so in a note.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/image_block.h"

namespace formats {

enum class Kind { Button, Icon, SmallIcon, Bitmap };

inline constexpr Shape kButtonShape{20, 20};
inline constexpr Shape kIconShape{32, 32};
inline constexpr Shape kSmallIconShape{20, 16};
inline constexpr int kMaxIconFrames = 32;
inline constexpr std::size_t kIconCountBytes = 2;

// The icon of a screen that is 640 pixels wide (true) or 320 (false).
constexpr Kind icon_kind(bool wide_screen) { return wide_screen ? Kind::Icon : Kind::SmallIcon; }

// The most bytes of a file of `kind` that a reader looks at.
std::size_t longest_file(Kind kind, Layout layout);

struct Block {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Where the pictures of a file lie; no blocks (and the reason) when the
// objects would show none of it.
struct FileBlocks {
    Kind kind = Kind::Bitmap;
    std::vector<Block> blocks;
    std::string error;
    std::vector<std::string> notes;  // what a reader leaves aside

    bool ok() const { return !blocks.empty(); }
};

// The pictures of a file of `kind`. An icon's frames are read up to the
// count its word gives (at most 32) and stop at the first that is not a
// whole 32x32 block. For a bitmap, `want` asks for one shape (a window's
// background).
FileBlocks find_blocks(std::span<const std::uint8_t> bytes, Kind kind, Layout layout, Shape want = {});

// An ".icn" of either screen width: the wide form when the bytes are one,
// else the narrow.
FileBlocks find_icon_blocks(std::span<const std::uint8_t> bytes, Layout layout);

// The kind a file name asks for (case does not matter): ".btn" a button,
// ".icn" an icon (either width), any other name a bitmap.
Kind kind_for_name(std::string_view name);

// "button", "icon", "small icon", "bitmap".
const char* kind_word(Kind kind);

}  // namespace formats
