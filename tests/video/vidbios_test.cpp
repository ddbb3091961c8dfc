#include "video/vidbios.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "host/render/renderer.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

using pc::Rgb6;

constexpr std::array<int, 16> kDacOf{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
constexpr std::array<Rgb6, 16> kStandard{{
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
}};

class VidbiosTest : public ::testing::Test {
protected:
    pc::Machine m{pc::Config{}};
    std::uint64_t writes_since(std::uint64_t start) const { return m.vga.dac_writes - start; }
    void set_dac(int reg, Rgb6 c) {
        REGS r{};
        r.x.ax = 0x1010;
        r.x.bx = std::uint16_t(reg);
        r.h.dh = c.r;
        r.h.ch = c.g;
        r.h.cl = c.b;
        int86(0x10, &r, &r);
    }
};

TEST_F(VidbiosTest, ModeSetLoadsTheStandardColours) {
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(m.vga.palette[c], kDacOf[c]) << c;
        EXPECT_EQ(m.vga.dac[kDacOf[c]], kStandard[c]) << c;
    }
    EXPECT_TRUE(m.vga.blink);
    EXPECT_TRUE(m.vga.display_on);
}

TEST_F(VidbiosTest, FadesMakeOneWriteAStepAndEndExactly) {
    for (int16_t c = 1; c <= 15; ++c) {
        const auto steps = c <= 8 ? 43u : 64u;
        setrgb(c, 7, 8, 9);  // a fade ignores what the colour showed before
        auto start = m.vga.dac_writes;
        fadeout(c);
        EXPECT_EQ(writes_since(start), steps) << c;
        EXPECT_EQ(m.vga.dac[kDacOf[c]], (Rgb6{0, 0, 0})) << c;
        setrgb(c, 7, 8, 9);
        start = m.vga.dac_writes;
        fadein(c);
        EXPECT_EQ(writes_since(start), steps) << c;
        EXPECT_EQ(m.vga.dac[kDacOf[c]], kStandard[c]) << c;
    }
}

TEST_F(VidbiosTest, ColoursOutsideOneToFifteenChangeNothing) {
    const auto dac = m.vga.dac;
    const auto start = m.vga.dac_writes;
    for (int16_t c : {0, 16, -1, 255, -32768}) {
        fadein(c);
        fadeout(c);
        if (c != 0) setrgb(c, 63, 63, 63);
    }
    EXPECT_EQ(m.vga.dac_writes, start);
    EXPECT_EQ(m.vga.dac, dac);
}

TEST_F(VidbiosTest, SetrgbOnColourZeroTintsTheBackgroundAndResetpaletteLeavesIt) {
    setrgb(0, 10, 20, 30);
    EXPECT_EQ(m.vga.dac[0], (Rgb6{10, 20, 30}));
    for (int16_t c = 1; c <= 15; ++c) setrgb(c, 1, 2, 3);
    resetpalette();
    EXPECT_EQ(m.vga.dac[0], (Rgb6{10, 20, 30}));
    for (int c = 1; c <= 15; ++c) EXPECT_EQ(m.vga.dac[kDacOf[c]], kStandard[c]) << c;
}

TEST_F(VidbiosTest, SetblackMapsOnlySixAndEightToFifteen) {
    struct Case {
        int16_t color;
        int reg;
    } cases[] = {{0, 0}, {1, 1}, {5, 5}, {6, 20}, {7, 7}, {8, 56}, {12, 60}, {15, 63}, {20, 20}, {100, 100}};
    for (const Case& c : cases) {
        set_dac(c.reg, Rgb6{1, 2, 3});
        const auto start = m.vga.dac_writes;
        setblack(c.color);
        EXPECT_EQ(writes_since(start), 1u) << c.color;
        EXPECT_EQ(m.vga.dac[c.reg], (Rgb6{0, 0, 0})) << c.color;
    }
}

TEST_F(VidbiosTest, SetblackThenFadeinComesOutOfBlack) {
    setblack(9);
    EXPECT_EQ(m.vga.dac[57], (Rgb6{0, 0, 0}));
    fadein(9);
    EXPECT_EQ(m.vga.dac[57], kStandard[9]);
}

TEST_F(VidbiosTest, ResetpaletteRestoresFifteenAndLeavesColourZero) {
    set_dac(0, Rgb6{10, 20, 30});
    for (int16_t c = 1; c <= 15; ++c) setrgb(c, int16_t(c), int16_t(2 * c), int16_t(3 * c));
    EXPECT_EQ(m.vga.dac[20], (Rgb6{6, 12, 18}));
    const auto start = m.vga.dac_writes;
    resetpalette();
    EXPECT_EQ(writes_since(start), 15u);
    for (int c = 1; c <= 15; ++c) EXPECT_EQ(m.vga.dac[kDacOf[c]], kStandard[c]) << c;
    EXPECT_EQ(m.vga.dac[0], (Rgb6{10, 20, 30}));
}

TEST_F(VidbiosTest, SetrgbTakesTheLowBytesAndSixBits) {
    setrgb(14, 0x0101, 0x3F, 0x40 + 5);
    EXPECT_EQ(m.vga.dac[62], (Rgb6{1, 63, 5}));
}

TEST_F(VidbiosTest, SlidesActOnColourOneFromTheirStartValue) {
    struct Case {
        void (*slide)();
        Rgb6 first, last;
    } cases[] = {
        {slidebluetocyan, {0, 0, 42}, {0, 42, 42}},  {slidecyantoblue, {0, 42, 42}, {0, 0, 42}},
        {slidebluetored, {0, 0, 42}, {42, 0, 0}},    {slideredtoblue, {42, 0, 0}, {0, 0, 42}},
        {slidebluetomagenta, {0, 0, 42}, {42, 0, 42}}, {slidemagentatoblue, {42, 0, 42}, {0, 0, 42}},
    };
    for (const Case& c : cases) {
        set_dac(1, Rgb6{63, 63, 63});
        const auto other = m.vga.dac;
        const auto start = m.vga.dac_writes;
        c.slide();
        EXPECT_EQ(writes_since(start), 43u);
        EXPECT_EQ(m.vga.dac[1], c.last);
        auto rest = m.vga.dac;
        rest[1] = other[1];
        EXPECT_EQ(rest, other);  // no register but colour 1's
    }
}

// A host that looks at colour 1 every few milliseconds of PC time, as the
// display would between the BIOS calls.
class SamplingHost : public pc::Host {
public:
    std::vector<Rgb6> seen;
    pc::Nanos next_service() const override { return next_; }
    void service(pc::HostPort port) override {
        seen.push_back(port.display().dac()[1]);
        next_ = port.now() + 5 * pc::kMillisecond;
    }

private:
    pc::Nanos next_ = 0;
};

TEST_F(VidbiosTest, BlueToRedIsSeenPassingThroughPurple) {
    SamplingHost host;
    m.set_host(&host);
    slidebluetored();
    m.set_host(nullptr);
    bool purple = false;
    for (const Rgb6& c : host.seen) purple |= c.r > 10 && c.b > 10 && c.g == 0;
    EXPECT_TRUE(purple);
    EXPECT_GT(host.seen.size(), 40u);
    EXPECT_EQ(m.vga.dac[1], (Rgb6{42, 0, 0}));
}

// Every value a DAC register takes while an effect runs, in order: the host
// looks more often than the BIOS writes, and a value held over several
// looks counts once.
class DacRecorder : public pc::Host {
public:
    explicit DacRecorder(int reg) : reg_(reg) {}
    std::vector<Rgb6> values;
    pc::Nanos next_service() const override { return next_; }
    void service(pc::HostPort port) override {
        const Rgb6 c = port.display().dac()[std::size_t(reg_)];
        if (values.empty() || !(values.back() == c)) values.push_back(c);
        next_ = port.now() + pc::kMillisecond;
    }

private:
    int reg_;
    pc::Nanos next_ = 0;
};

// The values a list of steps gives, with repeats next to each other merged,
// as the recorder sees them.
std::vector<Rgb6> merged(const std::vector<Rgb6>& steps) {
    std::vector<Rgb6> out;
    for (const Rgb6& c : steps)
        if (out.empty() || !(out.back() == c)) out.push_back(c);
    return out;
}

class VidbiosStepsTest : public VidbiosTest {
protected:
    // Runs `effect` with the register set to `before` and records it.
    std::vector<Rgb6> record(int reg, Rgb6 before, void (*effect)()) {
        set_dac(reg, before);
        DacRecorder rec(reg);
        m.set_host(&rec);
        effect();
        m.set_host(nullptr);
        return rec.values;
    }
};

TEST_F(VidbiosStepsTest, FadesFollowTheirTablesStepByStep) {
    // Each colour's components as a function of the step s.
    struct Case {
        int16_t colour;
        int top;
        Rgb6 (*at)(int s);
    } cases[] = {
        {1, 42, [](int s) { return Rgb6{0, 0, std::uint8_t(s)}; }},
        {2, 42, [](int s) { return Rgb6{0, std::uint8_t(s), 0}; }},
        {3, 42, [](int s) { return Rgb6{0, std::uint8_t(s), std::uint8_t(s)}; }},
        {4, 42, [](int s) { return Rgb6{std::uint8_t(s), 0, 0}; }},
        {5, 42, [](int s) { return Rgb6{std::uint8_t(s), 0, std::uint8_t(s)}; }},
        {6, 42, [](int s) { return Rgb6{std::uint8_t(s), std::uint8_t(s / 2), 0}; }},
        {7, 42, [](int s) { return Rgb6{std::uint8_t(s), std::uint8_t(s), std::uint8_t(s)}; }},
        {8, 42, [](int s) { return Rgb6{std::uint8_t(s / 2), std::uint8_t(s / 2), std::uint8_t(s / 2)}; }},
        {9, 63, [](int s) { return Rgb6{std::uint8_t(s / 3), std::uint8_t(s / 3), std::uint8_t(s)}; }},
        {10, 63, [](int s) { return Rgb6{std::uint8_t(s / 3), std::uint8_t(s), std::uint8_t(s / 3)}; }},
        {11, 63, [](int s) { return Rgb6{std::uint8_t(s / 3), std::uint8_t(s), std::uint8_t(s)}; }},
        {12, 63, [](int s) { return Rgb6{std::uint8_t(s), std::uint8_t(s / 3), std::uint8_t(s / 3)}; }},
        {13, 63, [](int s) { return Rgb6{std::uint8_t(s), std::uint8_t(s / 3), std::uint8_t(s)}; }},
        {14, 63, [](int s) { return Rgb6{std::uint8_t(s), std::uint8_t(s), std::uint8_t(s / 3)}; }},
        {15, 63, [](int s) { return Rgb6{std::uint8_t(s), std::uint8_t(s), std::uint8_t(s)}; }},
    };
    static int16_t colour;
    for (const Case& c : cases) {
        colour = c.colour;
        std::vector<Rgb6> up, down;
        for (int s = 0; s <= c.top; ++s) up.push_back(c.at(s));
        for (int s = c.top; s >= 0; --s) down.push_back(c.at(s));
        const Rgb6 other{33, 33, 33};  // neither end: a fade does not start from it
        auto in = record(kDacOf[c.colour], other, [] { fadein(colour); });
        auto out = record(kDacOf[c.colour], other, [] { fadeout(colour); });
        EXPECT_EQ(in, merged(up)) << c.colour;
        EXPECT_EQ(out, merged(down)) << c.colour;
    }
    // Dark grey's 43 steps reach 22 grays, 0-21.
    auto grays = record(56, Rgb6{0, 0, 0}, [] { fadein(8); });
    EXPECT_EQ(grays.size(), 22u);
    EXPECT_EQ(grays.back(), (Rgb6{21, 21, 21}));
}

TEST_F(VidbiosStepsTest, SlidesFollowTheirTablesStepByStep) {
    struct Case {
        void (*slide)();
        bool up;
        Rgb6 (*at)(int s);
    } cases[] = {
        {slidebluetocyan, true, [](int s) { return Rgb6{0, std::uint8_t(s), 42}; }},
        {slidecyantoblue, false, [](int s) { return Rgb6{0, std::uint8_t(s), 42}; }},
        {slidebluetored, true, [](int s) { return Rgb6{std::uint8_t(s), 0, std::uint8_t(42 - s)}; }},
        {slideredtoblue, false, [](int s) { return Rgb6{std::uint8_t(s), 0, std::uint8_t(42 - s)}; }},
        {slidebluetomagenta, true, [](int s) { return Rgb6{std::uint8_t(s), 0, 42}; }},
        {slidemagentatoblue, false, [](int s) { return Rgb6{std::uint8_t(s), 0, 42}; }},
    };
    for (const Case& c : cases) {
        std::vector<Rgb6> steps;  // from the start value, whatever colour 1 showed
        for (int i = 0; i <= 42; ++i) steps.push_back(c.at(c.up ? i : 42 - i));
        EXPECT_EQ(record(1, Rgb6{63, 63, 63}, c.slide), merged(steps));
    }
}

TEST_F(VidbiosTest, DacWritesTakeTheirTime) {
    const auto before = m.now();
    fadein(15);
    EXPECT_GE(m.now() - before, 64 * m.config().dac_write_time);
}

TEST_F(VidbiosTest, GrayscaleLeavesRegister255) {
    set_dac(255, Rgb6{63, 0, 0});
    grayscale();
    EXPECT_EQ(m.vga.dac[255], (Rgb6{63, 0, 0}));
    for (int reg : {0, 1, 4, 20, 63, 254}) {
        const Rgb6 c = m.vga.dac[reg];
        EXPECT_TRUE(c.r == c.g && c.g == c.b) << reg;
    }
    EXPECT_EQ(m.vga.dac[63], (Rgb6{63, 63, 63}));
    EXPECT_EQ(m.vga.dac[0], (Rgb6{0, 0, 0}));
    EXPECT_LT(m.vga.dac[1].r, m.vga.dac[2].r);  // blue is darker than green
}

TEST_F(VidbiosTest, PaletteBufferRoundTrip) {
    std::uint8_t saved[kPaletteBufferSize] = {};
    readpalette(saved);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(saved[c], kDacOf[c]) << c;
    EXPECT_EQ(saved[16], m.vga.overscan);

    std::uint8_t changed[kPaletteBufferSize];
    for (int i = 0; i < 16; ++i) changed[i] = std::uint8_t(15 - i);
    changed[16] = 4;
    writepalette(changed);
    std::uint8_t back[kPaletteBufferSize] = {};
    readpalette(back);
    EXPECT_EQ(0, std::memcmp(back, changed, sizeof back));
    EXPECT_EQ(m.vga.palette[0], 15);
    EXPECT_EQ(m.vga.overscan, 4);

    restorepalette(saved);
    readpalette(back);
    EXPECT_EQ(0, std::memcmp(back, saved, sizeof back));

    char as_chars[kPaletteBufferSize];  // a buffer of plain chars serves as well
    readpalette(as_chars);
    EXPECT_EQ(0, std::memcmp(as_chars, saved, sizeof as_chars));
}

TEST_F(VidbiosTest, BorderBlinkAndDisplaySwitches) {
    bordercolor(6);
    EXPECT_EQ(m.vga.overscan, 20);  // brown's DAC register
    bordercolor(1);
    EXPECT_EQ(m.vga.overscan, 1);

    blinkoff();
    EXPECT_FALSE(m.vga.blink);
    blinkon();
    EXPECT_TRUE(m.vga.blink);

    screenoff();
    EXPECT_FALSE(m.vga.display_on);
    screenon();
    EXPECT_TRUE(m.vga.display_on);
}

TEST_F(VidbiosTest, SettingTheVideoModeAgainUndoesEveryEffect) {
    const pc::Vga standard;
    blinkoff();
    screenoff();
    bordercolor(4);
    grayscale();
    setrgb(3, 63, 0, 0);
    std::uint8_t reversed[kPaletteBufferSize];
    for (int i = 0; i < 16; ++i) reversed[i] = std::uint8_t(15 - i);
    reversed[16] = 9;
    writepalette(reversed);
    REGS r{};
    r.x.ax = 0x0003;
    int86(0x10, &r, &r);
    EXPECT_TRUE(m.vga.blink);
    EXPECT_TRUE(m.vga.display_on);
    EXPECT_EQ(m.vga.overscan, standard.overscan);
    EXPECT_EQ(m.vga.palette, standard.palette);
    EXPECT_EQ(m.vga.dac, standard.dac);
}

TEST_F(VidbiosTest, ScreenOffAnswersAsSupported) {
    REGS r{};
    r.h.ah = 0x12;
    r.h.bl = 0x36;
    r.h.al = 1;
    int86(0x10, &r, &r);
    EXPECT_EQ(r.h.al, 0x12);
    r.h.ah = 0x12;
    r.h.bl = 0x36;
    r.h.al = 0;
    int86(0x10, &r, &r);
    EXPECT_TRUE(m.vga.display_on);
}

}  // namespace

namespace {

// What a host shows: the picture through the renderer.
class VidbiosPictureTest : public VidbiosTest {
protected:
    host::Image image;
    std::uint32_t centre_of_cell(int x, int y) {
        host::render_screen(m, image);
        return image.at((x - 1) * 9 + 4, (y - 1) * 16 + 8);
    }
};

TEST_F(VidbiosPictureTest, BlinkOffShowsBrightBackgroundsAndScreenOffABlankPicture) {
    std::uint8_t* cell = m.memory.text_screen();
    cell[0] = ' ';
    cell[1] = 0xF0;  // background 7 with attribute bit 7
    m.vga.cursor_start = 0x20;  // no cursor in the picture
    EXPECT_EQ(centre_of_cell(1, 1), 0xAAAAAAu);
    blinkoff();
    EXPECT_EQ(centre_of_cell(1, 1), 0xFFFFFFu);
    blinkon();
    EXPECT_EQ(centre_of_cell(1, 1), 0xAAAAAAu);

    screenoff();
    centre_of_cell(1, 1);
    for (std::uint32_t p : image.pixels) ASSERT_EQ(p, 0u);
    cell[1] = 0x1F;  // drawn while the display is off
    screenon();
    EXPECT_EQ(centre_of_cell(1, 1), 0x0000AAu);
}

}  // namespace
