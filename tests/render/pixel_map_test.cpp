// The two ways of turning pixel values into colours give the same colours,
// at every length and every start in memory (the fast paths begin at a
// 16-byte boundary of the output and take sixteen pixels a step).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "host/render/pixel_map.h"

namespace {

TEST(PixelMap, SixteenColoursAgreeWithTheTableAtEveryLengthAndStart) {
    std::array<std::uint32_t, 256> lut{};
    for (std::uint32_t v = 0; v < 256; ++v) lut[v] = 0x01000193u * (v & 15) ^ 0xA5C3E1F7u;  // lut[v] == lut[v & 15]
    host::SixteenColours sixteen;
    sixteen.set(lut);

    std::vector<std::uint8_t> src(200);
    for (std::size_t i = 0; i < src.size(); ++i) src[i] = std::uint8_t(i * 37 + i / 3);  // every value, high bits too
    std::vector<std::uint32_t> by_table(src.size() + 8), by_planes(src.size() + 8);
    for (std::size_t start = 0; start < 4; ++start) {
        for (std::size_t n = 0; n + start + 8 <= src.size(); n += (n < 40 ? 1 : 13)) {
            std::fill(by_table.begin(), by_table.end(), 0xDEADBEEF);
            std::fill(by_planes.begin(), by_planes.end(), 0xDEADBEEF);
            host::map_pixels(src.data() + start, by_table.data() + start, n, lut);
            host::map_sixteen_colours(src.data() + start, by_planes.data() + start, n, sixteen);
            ASSERT_EQ(by_planes, by_table) << "start " << start << ", " << n << " pixels";
            EXPECT_EQ(by_planes[start + n], 0xDEADBEEF) << "nothing written past the run";
        }
    }
}

}  // namespace
