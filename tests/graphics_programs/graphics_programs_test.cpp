// The graphics examples run headless with the scripts beside them: what
// their users see in the snapshots, hear from the speaker and read at the
// end.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/render/image.h"
#include "host/render/png.h"
#include "support/run_demo.h"
#include "support/trace_reader.h"

namespace {

int vga_colour(std::uint32_t rgb) {
    static constexpr std::uint32_t kVga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                               0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                               0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int c = 0; c < 16; ++c)
        if (kVga[c] == rgb) return c;
    return -1;
}

struct ExampleRun {
    int status = -1;
    std::string out, err;
    std::map<std::string, host::Image> snaps;
    std::vector<long> tones;  // the speaker's frequencies, in order (0: off)

    int colour(const std::string& snap, int x, int y) const {
        auto it = snaps.find(snap);
        if (it == snaps.end()) return -1;
        return vga_colour(it->second.at(x, y));
    }
};

ExampleRun run_example(const std::string& binary, const std::string& name) {
    ExampleRun run;
    const std::string script = read_file(std::string(EXAMPLES_DIR) + "/" + name + "/script.txt");
    const DemoRun r = run_program_script(binary, {}, script, {"--max-time=120s", "--trace=trace"});
    run.status = r.status;
    run.out = r.out;
    run.err = r.err;
    for (const TraceEvent& e : read_trace(r.dir + "/trace"))
        if (e.event == "speaker") run.tones.push_back(e.value);
    for (const auto& entry : std::filesystem::directory_iterator(r.dir)) {
        if (entry.path().extension() != ".png") continue;
        host::Image img;
        std::string error;
        if (host::read_png(entry.path().string(), img, error)) run.snaps.emplace(entry.path().stem().string(), img);
    }
    return run;
}

struct Pixel {
    const char* snap;
    int x, y, colour;
    const char* what;
};

void expect_pixels(const ExampleRun& run, const std::vector<Pixel>& pixels) {
    for (const Pixel& p : pixels)
        EXPECT_EQ(run.colour(p.snap, p.x, p.y), p.colour) << p.snap << " " << p.x << "," << p.y << ": " << p.what;
}

constexpr int BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, LIGHTGRAY = 7, DARKGRAY = 8, WHITE = 15;

TEST(GraphicsDesk, WindowButtonsCheckBoxesAndPulldown) {
    const ExampleRun run = run_example(GRAPHICS_DESK, "graphics_desk");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Sound on, grid off, large size, applied 1 time, desk colour 2.\nGoodbye.\n");
    expect_pixels(run, {
        {"start", 170, 120, BLACK, "the window's outer outline"},
        {"start", 250, 125, BLUE, "its title bar"},
        {"start", 175, 125, LIGHTGRAY, "its close box, patterned"},
        {"start", 250, 230, LIGHTGRAY, "its body"},
        {"start", 600, 400, CYAN, "the desk"},
        {"start", 190, 160, BLACK, "the Sound box's dark top-left corner"},
        {"start", 200, 170, WHITE, "and its white bottom-right corner"},
        {"start", 335, 165, DARKGRAY, "Small, the radio button chosen at first"},
        {"start", 335, 185, LIGHTGRAY, "Large, not chosen"},
        {"start", 230, 270, WHITE, "the Apply button's highlight"},
        {"checked", 195, 165, BLACK, "the X in the Sound box"},
        {"checked", 195, 185, LIGHTGRAY, "none in the Grid box"},
        {"checked", 335, 165, LIGHTGRAY, "Small undotted"},
        {"checked", 335, 185, DARKGRAY, "Large dotted"},
        {"pulled", 60, 2, BLUE, "the Colour title highlighted"},
        {"pulled", 4, 2, LIGHTGRAY, "the File title as it was"},
        {"pulled", 150, 20, WHITE, "the menu's box"},
        {"pulled", 150, 31, BLACK, "item 2, Green, highlighted"},
        {"pulled", 150, 46, WHITE, "item 3 not"},
        {"pulled", 168, 80, DARKGRAY, "the menu's shadow"},
        {"green", 600, 400, GREEN, "the desk in the colour chosen"},
        {"green", 150, 31, GREEN, "the menu closed"},
        {"green", 60, 2, LIGHTGRAY, "the title back to normal"},
        {"green", 335, 185, DARKGRAY, "the window kept its choices"},
        {"dragging", 170, 120, BLACK, "the window stays until the button is let go"},
        {"moved", 220, 170, BLACK, "the window at its new place"},
        {"moved", 245, 215, BLACK, "with the X in the Sound box"},
        {"moved", 175, 125, GREEN, "and the desk where it was"},
        {"asked", 220, 210, DARKGRAY, "the close box asks: the dialog's sunken panel"},
        {"asked", 420, 270, WHITE, "its bottom-right corner"},
        {"asked", 240, 240, WHITE, "the OK button's highlight"},
        {"asked", 340, 240, WHITE, "the CANCEL button's"},
        {"stayed", 420, 270, LIGHTGRAY, "CANCEL: the window beneath put back"},
        {"asked", 297, 259, DARKGRAY, "the OK button's shadow"},
        {"stayed", 297, 259, LIGHTGRAY, "where the OK button was"},
        {"leaving", 420, 270, WHITE, "Quit in the File menu asks again"},
    });
}

TEST(TuneForm, FieldsFilledWhileTheTunePlays) {
    const ExampleRun run = run_example(TUNE_FORM, "tune_form");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Hello, Ada LOVELACE.\nGoodbye.\n");
    // The tune, and among its notes the refusal beep of BACKSPACE at the
    // start of a field (440 Hz, then 880 Hz); the beep's end silences the
    // speaker, as it did on the PC.
    std::vector<long> heard, beep;
    for (long hz : run.tones) {
        if (hz == 440 || hz == 880)
            beep.push_back(hz);
        else if (hz && hz < 20000)
            heard.push_back(hz);
    }
    const std::vector<long> tune{523, 659, 784, 1047, 784, 1047};
    ASSERT_EQ(heard.size(), tune.size());
    for (std::size_t i = 0; i < tune.size(); ++i) EXPECT_NEAR(heard[i], tune[i], 1) << "note " << i;
    EXPECT_EQ(beep, (std::vector<long>{440, 880}));
    ASSERT_FALSE(run.tones.empty());
    EXPECT_EQ(run.tones.back(), 0) << "the speaker silent at the end";
    expect_pixels(run, {
        {"start", 266, 201, DARKGRAY, "the first field's sunken thin panel"},
        {"start", 436, 219, WHITE, "its bottom-right edge"},
        {"start", 300, 210, LIGHTGRAY, "its bar"},
        {"start", 150, 150, WHITE, "the raised frame around the form"},
        {"start", 155, 155, DARKGRAY, "and the sunken panel inside it"},
    });
}

}  // namespace
