// A picture in host memory: what a host shows or a snapshot stores.
#pragma once
#include <cstdint>
#include <vector>

namespace host {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row from the top

    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    // Makes the picture w x h, keeping the storage when the size is unchanged.
    void resize(int w, int h) {
        width = w;
        height = h;
        pixels.resize(std::size_t(w) * h);
    }
};

}  // namespace host
