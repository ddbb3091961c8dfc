// A PC in 640x480x16 graphics, and ways to look at its pixels.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "pc/machine.h"

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

class Graphics : public ::testing::Test {
protected:
    explicit Graphics(int driver = VGA, int mode = VGAHI) {
        initgraph(&driver, &mode, "");
        result = graphresult();
    }
    ~Graphics() override { closegraph(); }

    int pix(int x, int y, int page = 0) { return m.vga.page(page)[y * m.vga.mode().width + x]; }

    // The smallest box holding every pixel that is not `background`.
    Box extent(int background = 0, int page = 0) {
        Box b{1 << 30, 1 << 30, -1, -1};
        for (int y = 0; y < m.vga.mode().height; ++y)
            for (int x = 0; x < m.vga.mode().width; ++x)
                if (pix(x, y, page) != background) {
                    b.left = std::min(b.left, x), b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
                }
        return b.right < 0 ? Box{} : b;
    }

    int count(int color, int page = 0) {
        int n = 0;
        for (int y = 0; y < m.vga.mode().height; ++y)
            for (int x = 0; x < m.vga.mode().width; ++x) n += pix(x, y, page) == color;
        return n;
    }

    // Rows top..bottom, columns left..right as text, '.' for 0 and a hex
    // digit for any other colour.
    std::string picture(int left, int top, int right, int bottom) {
        std::string s;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) s += "0123456789ABCDEF"[pix(x, y) & 15];
            s += '\n';
        }
        for (char& c : s) if (c == '0') c = '.';
        return s;
    }

    pc::Machine m{pc::Config{}};
    int result = grError;
};
