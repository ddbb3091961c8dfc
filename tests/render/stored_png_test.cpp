// PNG files in stored blocks (what a build without zlib writes): libpng
// reads back every pixel, also of pictures that take several blocks.
#include <gtest/gtest.h>

#include <fstream>

#include "host/render/png.h"
#include "host/render/png_encoder.h"
#include "support/temp_folder.h"

namespace {

TEST(StoredPng, LibpngReadsBackEveryPixel) {
    const TempFolder folder("brix-stored-png");
    // One pixel; one block exactly full (771 rows of 1 + 3 * 28 bytes are
    // 65535) and one byte over; rows across block ends; the whole VGA
    // screen (15 blocks).
    for (auto [w, h] : {std::pair{1, 1}, std::pair{28, 771}, std::pair{28, 772}, std::pair{16383, 2}, std::pair{640, 480}}) {
        host::Image img;
        img.resize(w, h);
        for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = std::uint32_t(i * 2654435761u) & 0xFFFFFF;
        const std::vector<std::uint8_t> bytes = host::encode_png(img, host::Deflate::stored);
        const std::string path = folder.path + "/p.png";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        host::Image back;
        std::string error;
        ASSERT_TRUE(host::read_png(path, back, error)) << w << "x" << h << ": " << error;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        EXPECT_EQ(back.pixels, img.pixels) << w << "x" << h;
    }
}

}  // namespace
