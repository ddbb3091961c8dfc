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

ExampleRun run_script(const std::string& binary, const std::string& script_file) {
    ExampleRun run;
    const std::string script = read_file(script_file);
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

ExampleRun run_example(const std::string& binary, const std::string& name) {
    return run_script(binary, std::string(EXAMPLES_DIR) + "/" + name + "/script.txt");
}

// One of the programs beside this test: NAME_headless with NAME.txt.
ExampleRun run_program(const std::string& name) {
    return run_script(std::string(PROGRAMS_BIN) + "/" + name + "_headless",
                      std::string(PROGRAMS_DIR) + "/" + name + ".txt");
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

constexpr int BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, RED = 4, MAGENTA = 5, LIGHTGRAY = 7, DARKGRAY = 8,
              LIGHTRED = 12, YELLOW = 14, WHITE = 15;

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

TEST(OwnPrograms, PanelsAndButtons) {
    const ExampleRun run = run_program("panels_buttons");
    ASSERT_EQ(run.status, 0) << run.err;
    // Sliding off HIGH cancels it; a click one pixel right of LOW's last
    // column and one right of OFF's are not on them.
    EXPECT_EQ(run.out, "low 50x20, high 58x20, off 34x20, star 24x24\nLOW 2, HIGH 0, OFF 1, star 1\n");
    expect_pixels(run, {
        {"start", 72, 232, BLUE, "the star's picture from its .btn file at (x+2, y+2)"},
        {"start", 82, 242, RED, "its red cross"},
        {"start", 91, 251, BLUE, "its last pixel at (x+21, y+21)"},
        {"start", 92, 233, DARKGRAY, "the shadow right of it"},
        {"start", 93, 253, DARKGRAY, "the button's bottom-right corner"},
        {"star_pressed", 72, 232, LIGHTGRAY, "pressed: the picture moves off (x+2, y+2)"},
        {"star_pressed", 73, 233, BLUE, "to (x+3, y+3)"},
        {"star_pressed", 92, 252, BLUE, "and ends at (x+22, y+22)"},
        {"star_pressed", 70, 230, BLACK, "a black top-left edge"},
        {"star_pressed", 71, 231, DARKGRAY, "a dark grey one inside it"},
        {"star_released", 72, 232, BLUE, "released again"},
        {"start", 300, 220, DARKGRAY, "the sunken thin panel's top-left corner"},
        {"start", 450, 220, WHITE, "relief 2 and style 5: raised and thin"},
        {"start", 510, 260, DARKGRAY, "its bottom-right corner"},
        {"start", 500, 435, DARKGRAY, "the thin frame's outer bottom-right corner"},
        {"start", 304, 339, DARKGRAY, "its inner sunken panel"},
        {"end", 150, 230, WHITE, "LOW released after its clicks"},
        {"end", 160, 240, LIGHTGRAY, "its face"},
    });
}

TEST(OwnPrograms, IconsAndAnimatedIcons) {
    const ExampleRun run = run_program("icons");
    ASSERT_EQ(run.status, 0) << run.err;
    // The bell of the missing file comes first; the clicks at (x-2, y-2)
    // and (x+31, y+31) are on the icon, (x+32, y) and (x-2, y-3) are not.
    // Bounced two ticks apart: the first call only starts the clock.
    EXPECT_EQ(run.out,
              "\afile written, last frame 3, icon loaded\n"
              "clicks: selected shown \n"
              "bounce(2): 1@4 2@2 3@2 2@2 1@2 0@2 1@2 2@2 3@2 2@2 1@2 0@2 1@2 2@2 \n"
              "cycle(0): 012301, select: 9, second icon: 230, missing: ?\n");
    expect_pixels(run, {
        {"selected", 116, 116, CYAN, "the picture inverted: light red becomes cyan"},
        {"selected", 99, 99, BLACK, "the frame stays"},
        {"selected", 132, 132, BLACK, "to (x+32, y+32)"},
        {"shown", 116, 116, LIGHTRED, "shown again"},
        {"shown", 101, 101, BLACK, "with its black corner"},
        {"animated", 216, 116, CYAN, "the animation selected: frame 0 inverted"},
        {"animated", 316, 116, LIGHTRED, "the second icon on frame 0"},
        {"animated", 416, 116, DARKGRAY, "nothing drawn for the missing one"},
        {"animated", 399, 99, DARKGRAY, "not even its frame"},
    });
}

TEST(OwnPrograms, PulldownMenusAndATextField) {
    const ExampleRun run = run_program("menus_fields");
    ASSERT_EQ(run.status, 0) << run.err;
    // Released on item 2; the right button ends the tracking on item 3;
    // released outside after item 1: none; item 1 of the other menu; on
    // the boundary row after item 4: item 4. Each run left the menu open
    // and each close shut it.
    EXPECT_EQ(run.out,
              "menus: 2 3 11 1 4 \n"
              "unheld: 11\n"
              "typed: [helo\t!], caret at x-1, insertion point 0\n"
              "after reset: [ab]\n");
    expect_pixels(run, {
        {"pulled", 20, 2, WHITE, "the Edit title highlighted"},
        {"pulled", 60, 7, BLUE, "the View title not"},
        {"pulled", 30, 22, WHITE, "item 1 not highlighted"},
        {"pulled", 58, 48, WHITE, "nor item 3"},
        {"pulled", 110, 80, DARKGRAY, "the shadow"},
        {"closed", 20, 2, BLUE, "the title back to normal"},
        {"closed", 30, 22, LIGHTGRAY, "the screen under the menu back"},
        {"closed", 110, 80, LIGHTGRAY, "and under its shadow"},
        {"edited", 196, 291, DARKGRAY, "the field's sunken thin panel"},
        {"edited", 302, 309, WHITE, "its bottom-right corner"},
    });
}

TEST(OwnPrograms, AWindowDraggedResizedAndClosedAfterTheDialog) {
    const ExampleRun run = run_program("windows_dialog");
    ASSERT_EQ(run.status, 0) << run.err;
    // Moved by (100, 90) with its background in Notes.w, resized from its
    // corner; ESC in the dialog kept it, OK (pressed, slid off, let go)
    // closed it; every pixel of the desk is back.
    EXPECT_EQ(run.out, "saved moved resized kept closed \nwindow at 200,190 250x150\ndesk pixels changed: 0\n");
    expect_pixels(run, {
        {"start", 150, 110, BLUE, "the title bar"},
        {"start", 101, 150, RED, "the frame's band, patterned"},
        {"start", 102, 150, BLACK, "between its black rectangles"},
        {"resized", 100, 100, CYAN, "the desk back at the old place"},
        {"resized", 450, 340, BLACK, "the new bottom-right corner"},
        {"resized", 300, 300, WHITE, "the body at its new size"},
        {"asked", 220, 200, DARKGRAY, "the dialog's sunken panel over the window"},
        {"asked", 240, 230, WHITE, "its OK button"},
        {"kept", 220, 200, BLUE, "the window's title bar back under the dialog"},
        {"kept", 420, 260, WHITE, "and its body"},
        {"closed", 300, 300, BLUE, "the desk back where the window was"},
        {"closed", 450, 340, MAGENTA, "to its corner"},
    });
}

TEST(OwnPrograms, TheSoundQueueAsAKeyboardOrgan) {
    const ExampleRun run = run_program("sound_keys");
    ASSERT_EQ(run.status, 0) << run.err;
    // Four notes queued; clear queues the inaudible tone; the 8192 entries
    // of the table fill from the empty queue and the next note is refused.
    EXPECT_NE(run.out.find("answers: 0 0 0 0 q0 f8192 full-1 \n"), std::string::npos) << run.out;
    // Three notes of 50 ticks, one of 98 (the tempo doubled 49), the
    // inaudible tone after Q, the 10 Hz entries change nothing, and the
    // speaker is off once the queue is gone.
    const std::vector<long> heard{262, 330, 392, 523, 40000, 0};
    EXPECT_EQ(run.tones, heard);
}

TEST(OwnPrograms, TheObjectsOnThe320By200Screen) {
    const ExampleRun run = run_program("small_screen");
    ASSERT_EQ(run.status, 0) << run.err;
    // The mouse's x halved on the narrow screen: every object was hit
    // where it stands. The picture button is 24 by 20 here and the icon
    // reads a 20x16 block without a count word.
    EXPECT_EQ(run.out, "ok sun icon menu2 field [TINY], button 24x20, picture 20x16\n");
    expect_pixels(run, {
        {"start", 22, 62, YELLOW, "the picture button's face at (x+2, y+2)"},
        {"start", 32, 72, RED, "its red bar"},
        {"start", 100, 40, YELLOW, "the icon's picture"},
        {"start", 99, 39, BLACK, "in its frame"},
        {"pulled", 200, 2, WHITE, "the title highlighted"},
        {"pulled", 220, 25, WHITE, "item 1"},
        {"pulled", 230, 35, BLACK, "item 2 highlighted"},
        {"pulled", 301, 40, DARKGRAY, "the shadow"},
        {"field", 170, 60, BLACK, "the window's corner"},
        {"field", 185, 110, LIGHTGRAY, "the field's bar"},
        {"end", 200, 100, CYAN, "the screen back under the window"},
    });
}

TEST(OwnPrograms, ABitmapMovedByDoubleClicksAndCheckBoxes) {
    const ExampleRun run = run_program("bitmaps_checks");
    ASSERT_EQ(run.status, 0) << run.err;
    // Two double clicks moved the card twice; the box hid and showed it and
    // the radio button chose the copy mode between them. Hidden after the
    // copy mode, a bitmap leaves its rectangle black: twice 48 x 32 pixels.
    EXPECT_EQ(run.out, "captured 1, card 48x32 at 300,100\nmoved hidden copy shown moved \ndesk pixels changed: 3072\n");
    expect_pixels(run, {
        {"start", 100, 100, YELLOW ^ CYAN, "the card loaded from its file, put with XOR"},
        {"start", 120, 120, RED ^ CYAN, "its red part"},
        {"start", 99, 100, CYAN, "the desk left of it"},
        {"start", 40, 40, CYAN, "the desk where it was painted"},
        {"start", 410, 310, BLACK, "the check box's dark corner"},
        {"moved", 120, 115, CYAN, "double-clicked: the desk back where it was"},
        {"moved", 200, 100, YELLOW ^ CYAN, "the card one place on"},
        {"copied", 200, 100, YELLOW, "shown again in the copy mode"},
        {"copied", 415, 335, DARKGRAY, "Copy's dot"},
        {"copied", 415, 355, LIGHTGRAY, "Xor's dot gone"},
        {"copied_moved", 200, 100, BLACK, "hidden by XOR after a copy: black"},
        {"copied_moved", 300, 100, YELLOW, "the card at its next place"},
        {"end", 330, 120, BLACK, "hidden at the end"},
    });
}

}  // namespace
