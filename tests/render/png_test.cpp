// PNG files: a round trip keeps every pixel; bad files give a message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/render/png.h"
#include "host/render/png_encoder.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class Png : public ::testing::Test {
protected:
    const TempFolder folder{"brix-png"};
    const fs::path dir = folder.path;
};

TEST_F(Png, RoundTripKeepsEveryPixel) {
    host::Image img;
    img.resize(37, 11);
    for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = std::uint32_t(i * 2654435761u) & 0xFFFFFF;
    std::string error;
    const std::string path = (dir / "a.png").string();
    ASSERT_TRUE(host::write_png(path, img, error)) << error;
    host::Image back;
    ASSERT_TRUE(host::read_png(path, back, error)) << error;
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 11);
    EXPECT_EQ(back.pixels, img.pixels);
}

// Pictures of few colours are written with a palette, in as few bits a
// pixel as number them, packed across the odd ends of rows; past 256
// colours in RGB. Every pixel comes back.
TEST_F(Png, EveryDepthRoundTrips) {
    struct Case {
        int colours, depth, colour_type;
    };
    const Case cases[] = {{1, 1, 3}, {2, 1, 3}, {3, 2, 3}, {4, 2, 3},   {5, 4, 3},
                          {16, 4, 3}, {17, 8, 3}, {256, 8, 3}, {257, 8, 2}};
    for (const Case& c : cases) {
        for (int width : {1, 7, 9, 33}) {
            SCOPED_TRACE(std::to_string(c.colours) + " colours, " + std::to_string(width) + " wide");
            host::Image img;
            img.resize(width, 300 / width + 2);
            for (std::size_t i = 0; i < img.pixels.size(); ++i)
                img.pixels[i] = (std::uint32_t(i % std::size_t(c.colours)) * 0x010307u + 0x402010u) & 0xFFFFFF;
            const std::vector<std::uint8_t> png = host::encode_png(img);
            ASSERT_GT(png.size(), 26u);
            if (int(img.pixels.size()) >= c.colours) {
                EXPECT_EQ(png[24], c.depth);
                EXPECT_EQ(png[25], c.colour_type);
            }
            const std::string path = (dir / "d.png").string();
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
            host::Image back;
            std::string error;
            ASSERT_TRUE(host::read_png(path, back, error)) << error;
            EXPECT_EQ(back.width, img.width);
            EXPECT_EQ(back.pixels, img.pixels);
        }
    }
}

TEST_F(Png, PalettePicturesOutOfRangeAreRefused) {
    const std::uint8_t indices[4] = {0, 1, 2, 3};
    const std::uint32_t colours[3] = {0, 0xFFFFFF, 0x808080};
    EXPECT_TRUE(host::encode_png(host::PalettePicture{2, 2, indices, colours}).empty()) << "index 3 of 3 colours";
    EXPECT_TRUE(host::encode_png(host::PalettePicture{3, 2, indices, colours}).empty()) << "too few indices";
    EXPECT_FALSE(host::encode_png(host::PalettePicture{3, 1, std::span(indices, 3), colours}).empty());
}

TEST_F(Png, BadFilesAndPathsGiveMessages) {
    std::string error;
    host::Image img, untouched;
    untouched.resize(2, 2);
    img = untouched;
    EXPECT_FALSE(host::read_png((dir / "missing.png").string(), img, error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
    std::ofstream((dir / "junk.png").string()) << "not a picture at all";
    error.clear();
    EXPECT_FALSE(host::read_png((dir / "junk.png").string(), img, error));
    EXPECT_FALSE(error.empty());
    // A file cut short after a valid start.
    host::Image big;
    big.resize(64, 64);
    for (std::size_t i = 0; i < big.pixels.size(); ++i) big.pixels[i] = std::uint32_t(i * 40503u);
    ASSERT_TRUE(host::write_png((dir / "full.png").string(), big, error));
    fs::copy_file(dir / "full.png", dir / "cut.png");
    fs::resize_file(dir / "cut.png", fs::file_size(dir / "full.png") / 2);
    error.clear();
    EXPECT_FALSE(host::read_png((dir / "cut.png").string(), img, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(img.pixels, untouched.pixels) << "a failed read leaves the picture alone";

    error.clear();
    EXPECT_FALSE(host::write_png((dir / "no" / "such" / "dir.png").string(), big, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(host::write_png((dir / "empty.png").string(), host::Image{}, error));
}

}  // namespace
