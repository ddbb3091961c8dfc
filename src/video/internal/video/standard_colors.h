// The sixteen PC colours as the DAC sees them in 16-colour modes: the DAC
// register each uses and the red, green and blue it is loaded with.
#pragma once
#include <array>
#include <cstdint>

namespace vidbios {

struct Rgb {
    uint8_t red, green, blue;
};

constexpr std::array<uint8_t, 16> kDacRegister{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

constexpr std::array<Rgb, 16> kStandard{{
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
}};

}  // namespace vidbios
