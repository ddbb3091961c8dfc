// The library's image files, as bytes: button pictures (".btn", one 20x20
// image block), icons (".icn", a frame count then 32x32 image blocks) and
// bitmaps (one image block of any size). Everything here is a pure function
// over bytes and pictures: no files, no globals.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace imgfile {

enum class Kind { Button, Icon, Bitmap };

constexpr int kButtonSide = 20;
constexpr int kIconSide = 32;
constexpr int kMaxFrames = 32;
// A bitmap keeps its block's length in a 16-bit word.
constexpr std::size_t kMaxBlock = 0xFFFF;

// A picture of colour numbers 0-15, row by row from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h)) {}
    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint8_t& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    bool operator==(const Picture&) const = default;
};

// What a file holds: its pictures, and notes on what a reader ignores in it.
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

// Reads a file of the given kind.
Parsed parse(std::span<const std::uint8_t> bytes, Kind kind);

// Builds a file of the given kind from a picture; an icon's frames stand side
// by side in it.
Encoded encode(const Picture& picture, Kind kind);

// The frames side by side, as decode writes them.
Picture side_by_side(const std::vector<Picture>& frames);

// The kind a file name asks for: ".btn" a button, ".icn" an icon, any other
// name a bitmap.
Kind kind_for_name(std::string_view name);
std::optional<Kind> kind_from_word(std::string_view word);  // "button", "icon", "bitmap"
const char* kind_word(Kind kind);

}  // namespace imgfile
