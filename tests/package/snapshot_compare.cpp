// snapshot_compare WANT.png GOT.png: 0 when both pictures have the same
// size and pixels; otherwise says where they first differ.
#include <cstdio>
#include <string>

#include "host/render/png.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: snapshot_compare WANT.png GOT.png\n");
        return 2;
    }
    host::Image want, got;
    std::string error;
    if (!host::read_png(argv[1], want, error) || !host::read_png(argv[2], got, error)) {
        std::fprintf(stderr, "snapshot_compare: %s\n", error.c_str());
        return 2;
    }
    if (want.width != got.width || want.height != got.height) {
        std::fprintf(stderr, "%s is %dx%d, %s is %dx%d\n", argv[1], want.width, want.height, argv[2], got.width,
                     got.height);
        return 1;
    }
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x)
            if (want.at(x, y) != got.at(x, y)) {
                std::fprintf(stderr, "%s and %s differ first at (%d, %d): %06X, %06X\n", argv[1], argv[2], x, y,
                             want.at(x, y), got.at(x, y));
                return 1;
            }
    return 0;
}
