// The library's image files, as bytes and pictures for brx-img: what each
// kind holds is formats/file_kinds.h's one description; here are the
// pictures decoded from a file and the files made from a picture. Pure
// functions: no files, no globals.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/file_kinds.h"

namespace imgfile {

using Kind = formats::Kind;
using Picture = formats::Picture;

constexpr int kButtonSide = 20;
constexpr int kIconSide = 32;
constexpr int kMaxFrames = formats::kMaxIconFrames;
constexpr std::size_t kMaxBlock = formats::kMaxFileBlock;

// What a file holds: its kind (an icon of either width), its pictures, and
// notes on what a reader ignores in it.
struct Contents {
    Kind kind = Kind::Bitmap;
    std::vector<Picture> frames;
    std::vector<std::string> notes;
};

struct Parsed {
    std::optional<Contents> contents;
    std::string error;  // what is wrong, when contents is empty
};

struct Encoded {
    std::vector<std::uint8_t> bytes;
    std::string error;  // why the picture does not fit the kind, when bytes is empty
};

// The length of the 16-colour image block of a w x h picture.
std::size_t block_size(int width, int height);

// Reads a file of the given kind (Icon: either screen width).
Parsed parse(std::span<const std::uint8_t> bytes, Kind kind);

// Builds a file of the given kind from a picture; an icon's frames stand side
// by side in it (Icon: a 20x16 picture makes the narrow screens' icon).
Encoded encode(const Picture& picture, Kind kind);

// The frames side by side, as decode writes them.
Picture side_by_side(const std::vector<Picture>& frames);

// The kind a file name asks for: ".btn" a button, ".icn" an icon, any other
// name a bitmap.
using formats::kind_for_name;
std::optional<Kind> kind_from_word(std::string_view word);  // "button", "icon", "bitmap"
using formats::kind_word;

}  // namespace imgfile
