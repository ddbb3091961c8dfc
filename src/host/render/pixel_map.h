// Pixel values to RGB, a run at a time: the inner loop of every graphics
// picture the hosts show.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace host {

// Any pixel value through a table of 256 colours.
void map_pixels(const std::uint8_t* src, std::uint32_t* dst, std::size_t n, const std::array<std::uint32_t, 256>& lut);

// The 16 colours of a 16-colour mode, each of the four bytes of a colour in
// a plane of its own (planes[b][v] is byte b of colour v), as
// map_sixteen_colours takes them.
struct SixteenColours {
    alignas(16) std::array<std::array<std::uint8_t, 16>, 4> planes{};
    void set(const std::array<std::uint32_t, 256>& lut);
};

// A pixel value's low four bits through the 16 colours: the same as
// map_pixels where lut[v] is lut[v & 15], with no table reads in the loop
// (sixteen pixels at a time where the processor can shuffle bytes).
void map_sixteen_colours(const std::uint8_t* src, std::uint32_t* dst, std::size_t n, const SixteenColours& colours);

}  // namespace host
