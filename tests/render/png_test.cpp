// PNG files: a round trip keeps every pixel; bad files give a message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/render/png.h"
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
