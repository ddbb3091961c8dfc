// A PC in 640x480x16 with the mouse reset, whose emulated drive is a fresh
// temporary folder that the test fills with small image files and that is
// removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "graphics/tgscreen.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"
#include "support/temp_folder.h"

namespace objects_test {

using Bytes = std::vector<std::uint8_t>;

inline std::string make_drive() { return make_temp_folder("brix-objects"); }

inline pc::Config drive_config(const std::string& dir) {
    pc::Config c;
    c.data_dir = dir;
    return c;
}

// A block of width x height as getimage writes it in the 16-colour modes,
// every pixel `colour`.
inline Bytes solid_block(int width, int height, int colour) {
    Bytes b{std::uint8_t((width - 1) & 0xFF), std::uint8_t((width - 1) >> 8), std::uint8_t((height - 1) & 0xFF),
            std::uint8_t((height - 1) >> 8)};
    int groups = (width + 7) / 8;
    for (int r = 0; r < height; ++r)
        for (int plane = 0; plane < 4; ++plane)
            for (int g = 0; g < groups; ++g) {
                int bits = std::min(8, width - g * 8);
                std::uint8_t v = (colour >> plane & 1) ? std::uint8_t(0xFF << (8 - bits)) : 0;
                b.push_back(v);
            }
    b.push_back(0), b.push_back(0);
    return b;
}

inline Bytes word(unsigned v) { return {std::uint8_t(v & 0xFF), std::uint8_t(v >> 8)}; }

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes first(Bytes b, std::size_t n) {
    b.resize(std::min(n, b.size()));
    return b;
}

}  // namespace objects_test

class ObjectsScreen : public ::testing::Test {
protected:
    ObjectsScreen() : drive(objects_test::make_drive()), m(objects_test::drive_config(drive)) {
        the_mouse.reset();
        Tgscreen().vgahi();
    }
    ~ObjectsScreen() override {
        closegraph();
        std::error_code ec;
        std::filesystem::remove_all(drive, ec);
    }

    void write_file(const std::string& name, const objects_test::Bytes& bytes) {
        std::ofstream(drive + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    int pix(int x, int y) { return m.vga.page(0)[y * m.vga.mode().width + x]; }
    std::vector<std::uint8_t> page() { return {m.vga.page(0), m.vga.page(0) + m.vga.page_size()}; }
    // Every pixel of the rectangle in `colour`.
    bool all(int left, int top, int right, int bottom, int colour) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (pix(x, y) != colour) return false;
        return true;
    }

    std::string drive;
    pc::Machine m;
};
