#include "host/terminal/graphics_writer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fake_terminal.h"
#include "pc/machine.h"

namespace host::terminal {
namespace {

class GraphicsWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::Registers r;
        r.ax = 0x0012;  // 640x480, 16 colours
        m.interrupt(0x10, r);
        ASSERT_FALSE(m.vga.text_mode());
        writer.resize(80, 25);
    }
    void fill(int x0, int y0, int x1, int y1, std::uint8_t colour) {
        std::uint8_t* page = m.vga.page(m.vga.visual_page());
        for (int y = y0; y < y1; ++y) std::memset(page + y * 640 + x0, colour, std::size_t(x1 - x0));
    }

    pc::Machine m;
    GraphicsWriter writer{ColourMode::TrueColour};
    FakeTerminal term{80, 25};
};

TEST_F(GraphicsWriterTest, SymbolsShowThePageAndRedrawOnlyChanges) {
    ASSERT_EQ(writer.protocol(), PixelProtocol::Symbols);
    fill(0, 0, 320, 480, 1);  // left half blue
    std::size_t first = writer.present(m, term);
    EXPECT_GT(first, 0u);
    EXPECT_EQ(term.errors, "");
    // The picture keeps its 4:3 shape in 2:1 cells: 66 x 25 cells, centred.
    EXPECT_EQ(term.at(10, 12).bg, (Rgb{0, 0, 170}));
    EXPECT_EQ(term.at(70, 12).bg, (Rgb{0, 0, 0}));

    EXPECT_EQ(writer.present(m, term), 0u);  // nothing changed, nothing written

    int before = term.printed;
    fill(600, 440, 640, 480, 14);  // a small yellow corner
    EXPECT_GT(writer.present(m, term), 0u);
    EXPECT_LT(term.printed - before, 40);
    EXPECT_EQ(term.at(72, 24).bg, (Rgb{255, 255, 85}));
}

TEST_F(GraphicsWriterTest, TerminalCellsMapToPixels) {
    writer.present(m, term);
    int x = 0, y = 0;
    writer.pc_pixel_at(7, 0, 640, 480, x, y);  // the first column of the picture
    EXPECT_LT(x, 10);
    EXPECT_LT(y, 20);
    writer.pc_pixel_at(72, 24, 640, 480, x, y);
    EXPECT_GT(x, 630);
    EXPECT_GT(y, 460);
    writer.pc_pixel_at(0, 0, 640, 480, x, y);  // beside the picture: its edge
    EXPECT_EQ(x, 0);
}

// Pixels of the terminal (mouse reports of mode 1016) map through the
// picture's canvas: 66 x 25 cells of 10 x 20 pixels from column 7 here.
TEST_F(GraphicsWriterTest, TerminalPixelsMapToPicturePixels) {
    writer.present(m, term);
    struct Case { int tx, ty, x, y; };
    const Case cases[] = {
        {70, 0, 0, 0},            // the picture's first pixel
        {70 + 330, 250, 320, 240},  // its centre
        {70 + 659, 499, 639, 479},  // its last
        {0, 0, 0, 0},             // beside it: its edge
        {799, 499, 639, 479},
    };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        writer.pc_pixel_at_pixel(c.tx, c.ty, 640, 480, x, y);
        EXPECT_EQ(x, c.x) << c.tx << "," << c.ty;
        EXPECT_EQ(y, c.y) << c.tx << "," << c.ty;
    }
}

class Recorder : public OutputSink {
public:
    void write(std::string_view bytes) override { frames.emplace_back(bytes); }
    std::vector<std::string> frames;
};

TEST_F(GraphicsWriterTest, PixelProtocolsSendWholePictures) {
    struct ProtocolCase {
        PixelProtocol protocol;
        const char* starts;  // the picture's introducer
    };
    for (const auto& c : {ProtocolCase{PixelProtocol::Sixel, "\x1bP"}, ProtocolCase{PixelProtocol::Kitty, "\x1b_G"}}) {
        GraphicsWriter w(ColourMode::TrueColour);
        w.resize(80, 25);
        w.offer(c.protocol);
        ASSERT_EQ(w.protocol(), c.protocol);
        Recorder out;
        fill(0, 0, 640, 480, 4);
        EXPECT_GT(w.present(m, out), 0u);
        ASSERT_EQ(out.frames.size(), 1u);
        const std::string& f = out.frames[0];
        EXPECT_NE(f.find(c.starts), std::string::npos);
        EXPECT_NE(f.find("\x1b[1;"), std::string::npos);  // placed on the top line
        EXPECT_EQ(w.present(m, out), 0u);           // unchanged: nothing
        EXPECT_EQ(out.frames.size(), 1u);
    }
}

TEST_F(GraphicsWriterTest, SixelIsPreferredOverKittyInWhateverOrderOffered) {
    writer.offer(PixelProtocol::Kitty);
    writer.offer(PixelProtocol::Sixel);
    EXPECT_EQ(writer.protocol(), PixelProtocol::Sixel);
    GraphicsWriter other(ColourMode::TrueColour);
    other.offer(PixelProtocol::Sixel);
    other.offer(PixelProtocol::Kitty);
    EXPECT_EQ(other.protocol(), PixelProtocol::Sixel);
}

}  // namespace
}  // namespace host::terminal
