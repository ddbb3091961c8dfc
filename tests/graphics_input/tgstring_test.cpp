// Tgstring: the field's pixels, where the caret stands after each editing
// key, the keys that end each loop, the beep of a full field, the shared
// blink clock and when the caret hides the pointer.
#include "graphics/tgstring.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "console/console.h"
#include "graphics/tpanel.h"
#include "input_screen.h"

namespace {

// BIOS keyboard words: scan code high, character low.
constexpr std::uint16_t kEnter = 0x1C0D, kEsc = 0x011B, kTab = 0x0F09, kBackspace = 0x0E08;
constexpr std::uint16_t kHome = 0x4700, kUp = 0x4800, kLeft = 0x4B00, kRight = 0x4D00;
constexpr std::uint16_t kEnd = 0x4F00, kDown = 0x5000, kDel = 0x5300;
constexpr int X = 270, Y = 279;

class TgstringTest : public InputScreen {
protected:
    TgstringTest() {
        setfillstyle(SOLID_FILL, CYAN);
        bar(0, 0, 639, 439);
        field.init(X, Y, 20, 0);
    }
    void push(std::initializer_list<std::uint16_t> words) {
        for (auto w : words) ASSERT_TRUE(m.keyboard.push(w));
    }
    void push(const std::string& text) {
        for (char c : text) ASSERT_TRUE(m.keyboard.push(std::uint8_t(c)));
    }
    // Each key given to one editing step, as a form's loop would.
    void type(std::initializer_list<std::uint16_t> words) {
        for (auto w : words) {
            push({w});
            field.poll();
        }
    }
    void type(const std::string& text) {
        for (char c : text) type({std::uint16_t(std::uint8_t(c))});
    }
    int beeps() {
        int n = 0;
        for (const auto& change : m.speaker.log()) n += change.hz >= 439 && change.hz <= 441;
        return n;
    }
    Tgstring field;
};

TEST_F(TgstringTest, TheFieldAndItsCaretAtTheirPixels) {
    EXPECT_EQ(field.getlength(), 162);
    EXPECT_EQ(field.getcaretx(), 269);
    // The same through the members, as the field's owner reads them.
    EXPECT_EQ(field.length, 162);
    EXPECT_EQ(field.caretx, 269);
    EXPECT_EQ(field.caretvisible, 1);
    EXPECT_EQ(field.curx, X);
    EXPECT_EQ(field.fg, 0);
    EXPECT_EQ(field.bg, 7);
    EXPECT_EQ(field.fresh, 1);
    field.show();
    const auto shown = page();
    // The same picture drawn from its parts: the panel at (266, 270) of
    // 170x18 and the light-grey bar (268, 272)-(434, 285).
    setfillstyle(SOLID_FILL, CYAN);
    bar(0, 0, 639, 439);
    Tpanel panel;
    panel.init(266, 270, 170, 18, SUNKEN, THIN);
    panel.show();
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(268, 272, 434, 285);
    EXPECT_TRUE(page() == shown);
    EXPECT_EQ(pix(268, 272), LIGHTGRAY);
    EXPECT_EQ(pix(434, 285), LIGHTGRAY);
    EXPECT_EQ(pix(265, 279), CYAN);
    EXPECT_EQ(pix(437, 279), CYAN);
    EXPECT_NE(pix(266, 279), CYAN);
    EXPECT_NE(pix(436, 288), CYAN);

    // The caret of the empty field: column 269, rows 273 to 285, nothing else.
    field.drawcaret();
    const auto with_caret = page();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int x = int(i % 640), y = int(i / 640);
        const bool caret = x == 269 && y >= 273 && y <= 285;
        ASSERT_EQ(with_caret[i], caret ? std::uint8_t(BLACK) : shown[i]) << x << "," << y;
    }
    field.erasecaret();
    EXPECT_TRUE(page() == shown);
}

TEST_F(TgstringTest, TextAndCaretAfterEachEditingKey) {
    struct Case {
        const char* what;
        std::vector<std::uint16_t> keys;
        const char* text;
        int index;   // the insertion point
        int caret;   // caretx - x
        int beeps;
    } cases[] = {
        {"ABC", {}, "ABC", 3, 23, 0},
        {"ABC HOME", {kHome}, "ABC", 0, -1, 0},
        {"ABC LEFT LEFT", {kLeft, kLeft}, "ABC", 1, 7, 0},
        {"ABC HOME LEFT", {kHome, kLeft}, "ABC", 0, -1, 0},
        {"ABC HOME RIGHT", {kHome, kRight}, "ABC", 1, 7, 0},
        {"ABC RIGHT at the end", {kRight}, "ABC", 3, 23, 0},
        {"ABC HOME END", {kHome, kEnd}, "ABC", 3, 23, 0},
        {"ABC HOME DEL", {kHome, kDel}, "BC", 0, -1, 0},
        {"ABC DEL at the end", {kDel}, "ABC", 3, 23, 1},
        {"ABC BACKSPACE", {kBackspace}, "AB", 2, 15, 0},
        {"ABC LEFT BACKSPACE", {kLeft, kBackspace}, "AC", 1, 7, 0},
        {"ABC HOME BACKSPACE", {kHome, kBackspace}, "ABC", 0, -1, 1},
        {"ABC HOME X", {kHome, 'X'}, "XABC", 1, 7, 0},
        {"ABC TAB", {kTab}, "ABC\t", 4, 31, 0},
    };
    for (const Case& c : cases) {
        field.init(X, Y, 20, 0);
        m.speaker.clear_log();
        field.show();
        type("ABC");
        for (auto k : c.keys) type({k});
        EXPECT_EQ(std::string(field.getstr()), c.text) << c.what;
        EXPECT_EQ(field.getcurx() - X, c.index) << c.what;
        EXPECT_EQ(field.getcaretx() - X, c.caret) << c.what;
        EXPECT_EQ(beeps(), c.beeps) << c.what;
    }
}

TEST_F(TgstringTest, TypedTextIsDrawnCentredOnItsRowWithTheCaretBehindIt) {
    field.show();
    type("ABC");
    ASSERT_EQ(field.iscaretvisible(), 1);
    const auto typed = page();
    // The bar again with the text and the caret drawn by hand.
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(268, 272, 434, 285);
    setcolor(BLACK);
    settextjustify(LEFT_TEXT, CENTER_TEXT);
    outtextxy(X, Y, "ABC");
    line(X + 23, 273, X + 23, 285);
    EXPECT_TRUE(page() == typed);
}

TEST_F(TgstringTest, TheTwentyFirstCharacterBeeps) {
    field.show();
    type("abcdefghijklmnopqrst");
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(field.getcaretx(), X + 20 * 8 - 1);
    type("u");
    EXPECT_EQ(std::string(field.getstr()), "abcdefghijklmnopqrst");
    ASSERT_GE(m.speaker.log().size(), 3u);
    const auto& log = m.speaker.log();
    EXPECT_NEAR(log[log.size() - 3].hz, 440, 1);  // as near as the timer divides
    EXPECT_NEAR(log[log.size() - 2].hz, 880, 1);
    EXPECT_EQ(log[log.size() - 1].hz, 0u);
    EXPECT_EQ(log[log.size() - 2].at - log[log.size() - 3].at, 100 * pc::kMillisecond);
}

TEST_F(TgstringTest, CapsAndSetstrKeepToTheField) {
    Tgstring upper;
    upper.init(X, 309, 5, 1);
    upper.show();
    push("ab1;z");
    for (int i = 0; i < 5; ++i) upper.poll();
    EXPECT_EQ(std::string(upper.getstr()), "AB1;Z");
    const std::string longer(200, 'q');
    upper.setstr(longer.c_str());
    EXPECT_EQ(std::string(upper.getstr()), "qqqqq");
    Tgstring wide;
    wide.init(0, 400, 300, 0);  // capacity cut to the 80 characters the text holds
    wide.setstr(longer.c_str());
    EXPECT_EQ(std::string(wide.getstr()).size(), 80u);
    EXPECT_EQ(wide.getlength(), 80 * 8 + 2);
}

// A text set before show(): the caret stands at the insertion point, and
// BACKSPACE takes it back to the field's start, never past it.
TEST_F(TgstringTest, APresetTextPutsTheCaretAtItsEnd) {
    field.setstr("new.icn");
    field.show();
    EXPECT_EQ(field.getcurx(), X + 7);
    EXPECT_EQ(field.getcaretx(), X + 7 * 8 - 1);
    for (int i = 0; i < 8; ++i) type({kBackspace});
    EXPECT_EQ(std::string(field.getstr()), "");
    EXPECT_EQ(field.getcaretx(), X - 1);
}

// The field looks the same whatever line style and write mode the program
// left in force.
TEST_F(TgstringTest, ItsPanelIsSolidWhateverLineStyleAndWriteModeWereInForce) {
    field.show();
    const auto plain = page();
    for (int writemode : {COPY_PUT, XOR_PUT}) {
        setfillstyle(SOLID_FILL, CYAN);
        bar(0, 0, 639, 439);
        setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
        setwritemode(writemode);
        field.show();
        EXPECT_TRUE(page() == plain) << "write mode " << writemode;
    }
}

// A field of no characters takes no text, and its keys keep the insertion
// point and the caret at its start: nothing is drawn left of it.
TEST_F(TgstringTest, AFieldOfNoCharactersKeepsItsCaretAtItsStart) {
    Tgstring none;
    none.init(X, 359, 0, 0);
    none.show();
    EXPECT_EQ(none.getcurx(), X);
    const std::vector<std::uint8_t> before = page();
    for (std::uint16_t key : {kBackspace, kBackspace, kLeft, kDel, kEnd, kRight, std::uint16_t('a'), kBackspace}) {
        push({key});
        none.poll();
        EXPECT_EQ(none.getcurx(), X) << std::hex << key;
        EXPECT_EQ(none.getcaretx(), X - 1) << std::hex << key;
    }
    EXPECT_EQ(std::string(none.getstr()), "");
    const std::vector<std::uint8_t> after = page();
    for (int y = 340; y < 380; ++y)
        for (int x = 0; x < X - 4; ++x) ASSERT_EQ(after[y * 640 + x], before[y * 640 + x]) << x << "," << y;
}

TEST_F(TgstringTest, UpAndDownEndFormInputButNotInput) {
    field.show();
    push({kUp});
    field.forminput();
    EXPECT_EQ(field.uppressed(), 1);
    push({kDown});
    field.forminput();
    EXPECT_EQ(field.downpressed(), 1);
    EXPECT_EQ(field.uppressed(), 0) << "each loop clears the flags";

    push({kUp, kDown, 'a', kEnter});
    field.input();
    EXPECT_EQ(field.enterpressed(), 1);
    EXPECT_EQ(std::string(field.getstr()), "a");
    EXPECT_TRUE(m.keyboard.empty());
    push({kTab, kEsc});
    field.forminput();
    EXPECT_EQ(field.escpressed(), 1);
    EXPECT_EQ(field.tabpressed(), 0);
    EXPECT_EQ(std::string(field.getstr()), "a\t");
}

TEST_F(TgstringTest, TheLoopsLeaveTheCaretErased) {
    field.show();
    push("AB");
    push({kEnter});
    field.input();
    for (int y = 273; y <= 285; ++y) EXPECT_EQ(pix(X + 15, y), LIGHTGRAY) << y;
}

TEST_F(TgstringTest, TheCaretBlinksEveryFiveTicksOnOneClockForAllFields) {
    Tgstring other;
    other.init(X, 309, 20, 0);
    field.show();
    other.show();
    // Polled in turn, the two fields toggle on one clock: one toggle (of
    // either field) each 5 ticks.
    std::vector<std::uint32_t> toggles;
    int last = field.iscaretvisible() + 2 * other.iscaretvisible();
    const std::uint32_t start = getticks();
    while (getticks() - start < 31) {
        field.poll();
        other.poll();
        const int now = field.iscaretvisible() + 2 * other.iscaretvisible();
        if (now != last) toggles.push_back(getticks() - start);
        last = now;
    }
    ASSERT_EQ(toggles.size(), 6u);
    for (std::size_t i = 0; i < toggles.size(); ++i) EXPECT_EQ(toggles[i], 5 * (i + 1)) << i;
}

TEST_F(TgstringTest, ThePointerIsHiddenOnlyNearTheField) {
    field.show();
    the_mouse.show();
    struct Case {
        int x, y;
        bool near;
    } cases[] = {
        {280, 279, true},  {251, 279, true},  {250, 279, false}, {451, 279, true},  {452, 279, false},
        {300, 260, true},  {300, 259, false}, {300, 318, true},  {300, 319, false}, {10, 10, false},
    };
    for (const Case& c : cases) {
        mouse_now(c.x, c.y);
        const auto hides = m.mouse.calls[2];
        field.drawcaret();
        field.erasecaret();
        EXPECT_EQ(m.mouse.calls[2] - hides, c.near ? 2u : 0u) << c.x << "," << c.y;
        EXPECT_TRUE(m.mouse.pointer_visible());
    }
}

}  // namespace
