// The window under a virtual X server: its own pixels read back equal the
// renderer's picture in every display state, the border band, and SDL's
// key, mouse and window events as the PC's input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "host/render/png.h"
#include "host/render/renderer.h"
#include "host/sdl/sdl_window_host.h"
#include "pc/machine.h"
#include "support/eventually.h"
#include "support/temp_folder.h"
#include "x_screen.h"
#include "xvfb_server.h"

namespace {

namespace fs = std::filesystem;

class WindowHost : public ::testing::Test {
protected:
    void SetUp() override { open(pc::TimeMode::Virtual); }

    void open(pc::TimeMode time) {
        std::string error;
        if (xvfb_.display().empty()) {
            ASSERT_TRUE(xvfb_.start(error)) << error;
        }
        host::HostOptions options;
        options.scale = 1;
        options.mute = true;
        host_ = host::SdlWindowHost::open(options, 1.0, error);
        ASSERT_TRUE(host_) << error;
        host_->set_clock([this] { return clock_ns_.load(); });
        pc::Config config;
        config.time = time;
        m_ = std::make_unique<pc::Machine>(config, host_.get());
    }

    void TearDown() override {
        m_.reset();
        host_.reset();
    }

    // The host's clock, moved by hand.
    void advance_clock(std::chrono::nanoseconds d) { clock_ns_ += d.count(); }
    std::atomic<std::int64_t> clock_ns_{1'000'000'000};

    void set_mode(std::uint8_t mode) {
        pc::Registers r;
        r.ax = mode;
        m_->interrupt(0x10, r);
        // The window takes the new size through the X server: wait for it.
        const host::PictureSize want = host::display_size(host::picture_size(m_->vga.mode()), false);
        const bool taken = eventually([&] {
            host::Image ignored;
            std::string error;
            host_->capture_window(*m_, ignored, error);
            host_->service(*m_);
            return host_->layout().picture.w == want.width && host_->layout().picture.h == want.height;
        }, kEventuallyLimit, std::chrono::milliseconds(10));
        ASSERT_TRUE(taken) << "the window did not take the size of mode " << int(mode);
    }

    // The window's own pixels of the picture against the renderer's.
    void expect_window_shows_picture(const char* what) {
        host::Image window, picture;
        std::string error;
        ASSERT_TRUE(host_->capture_window(*m_, window, error)) << error;
        host::render_screen(*m_, picture);
        ASSERT_EQ(window.width, picture.width) << what;
        ASSERT_EQ(window.height, picture.height) << what;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) differ += window.pixels[i] != picture.pixels[i];
        EXPECT_EQ(differ, 0u) << what << ": pixels that differ";
    }

    void push_key(SDL_Scancode sc, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = sc;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    void tap(SDL_Scancode sc, Uint16 mod = KMOD_NONE) {
        push_key(sc, true, mod);
        push_key(sc, false, mod);
    }
    void push_motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    void push_button(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    sdl_test::XvfbServer xvfb_;
    std::unique_ptr<host::SdlWindowHost> host_;
    std::unique_ptr<pc::Machine> m_;
};

TEST_F(WindowHost, WindowPixelsEqualThePictureInEveryDisplayState) {
    std::uint8_t* screen = m_->memory.text_screen();
    for (int i = 0; i < 2000; ++i) {
        screen[2 * i] = std::uint8_t(i * 7 + 1);
        screen[2 * i + 1] = std::uint8_t(i * 13);  // every attribute, blinking ones too
    }
    m_->vga.cursor_start = 0;
    m_->vga.cursor_end = 15;
    m_->memory.set_bda_byte(pc::bda::kCursorPos, 10);
    expect_window_shows_picture("text, blink and cursor on");
    m_->wait_until(20 * m_->vga.mode().frame_period + 1000);
    expect_window_shows_picture("text, blink and cursor off phase");
    m_->vga.blink = false;
    expect_window_shows_picture("bright backgrounds");
    m_->vga.dac[1] = {63, 31, 0};
    m_->vga.palette[4] = 9;
    expect_window_shows_picture("changed DAC and palette");
    m_->vga.display_on = false;
    expect_window_shows_picture("display off");
    m_->vga.display_on = true;

    set_mode(1);
    for (int i = 0; i < 1000; ++i) screen[2 * i] = std::uint8_t(i), screen[2 * i + 1] = std::uint8_t(i * 5);
    expect_window_shows_picture("40 columns");

    set_mode(0x12);
    std::uint8_t* page = m_->vga.page(0);
    for (std::size_t i = 0; i < m_->vga.page_size(); ++i) page[i] = std::uint8_t(i / 640 + i % 640 / 40);
    pc::Registers r;
    r.ax = 1;
    m_->mouse.call(r, *m_);
    m_->mouse.host_move(300, 200);
    expect_window_shows_picture("640x480 with the pointer");

    set_mode(0x13);
    page = m_->vga.page(0);
    for (std::size_t i = 0; i < m_->vga.page_size(); ++i) page[i] = std::uint8_t(i);
    expect_window_shows_picture("320x200 in 256 colours, doubled");
}

// Frame after frame, each sending only what changed, the screen shows the
// whole picture as a full drawing of it would.
TEST_F(WindowHost, TheScreenShowsEveryChangeOfThePicture) {
    const auto expect_screen_shows_picture = [this](const char* what) {
        const pc::Nanos frame = m_->vga.mode().frame_period;
        m_->wait_until(m_->now() + 2 * frame);  // a frame or two, as the program runs
        const host::Image shown = sdl_test::on_screen(host_->window());
        host::Image whole;
        std::string error;
        ASSERT_TRUE(host_->read_window(*m_, whole, error)) << error;  // drawn whole, from the start
        ASSERT_EQ(shown.width, whole.width) << what;
        ASSERT_EQ(shown.height, whole.height) << what;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) differ += shown.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differ, 0u) << what << ": pixels of the screen that differ";
    };
    std::uint8_t* screen = m_->memory.text_screen();
    for (int i = 0; i < 2000; ++i) screen[2 * i] = std::uint8_t('A' + i % 26), screen[2 * i + 1] = 0x17;
    m_->vga.cursor_start = 0;
    m_->vga.cursor_end = 15;
    m_->memory.set_bda_byte(pc::bda::kCursorPos, 10);
    expect_screen_shows_picture("text");
    screen[2 * 85 + 1] = 0x9E;  // one blinking cell
    for (int phase = 0; phase < 4; ++phase) {
        m_->wait_until(m_->now() + 8 * m_->vga.mode().frame_period);
        expect_screen_shows_picture("cursor and blink phases");
    }
    screen[2 * 1999] = '#';
    screen[2 * 3] = '#';
    m_->memory.set_bda_byte(pc::bda::kCursorPos + 1, 20);
    expect_screen_shows_picture("cells at the corners and a cursor moved");
    m_->vga.overscan = 4;
    expect_screen_shows_picture("the border's colour");

    set_mode(0x13);
    expect_screen_shows_picture("320x200, lines doubled");
    std::fill_n(m_->vga.page(0) + 77 * 320, 320, std::uint8_t(14));
    expect_screen_shows_picture("one line");
    pc::Registers r;
    r.ax = 1;
    m_->mouse.call(r, *m_);
    m_->mouse.host_move(300, 100);
    expect_screen_shows_picture("the pointer shown");
    m_->mouse.host_move(20, 150);
    expect_screen_shows_picture("the pointer moved");
}

TEST_F(WindowHost, BorderBandShowsTheOverscanColour) {
    m_->vga.overscan = 4;  // DAC register 4: red
    host::Image window;
    std::string error;
    ASSERT_TRUE(host_->read_window(*m_, window, error)) << error;
    const host::Layout& l = host_->layout();
    ASSERT_EQ(l.picture.x - l.border.x, host::kBorder);
    for (auto [x, y] : {std::pair{l.border.x, l.border.y}, std::pair{l.picture.x - 1, l.picture.y + 100},
                        std::pair{l.border.x + l.border.w - 1, l.border.y + l.border.h - 1}})
        EXPECT_EQ(window.at(x, y), 0xAA0000u) << x << "," << y;
    EXPECT_EQ(window.at(l.picture.x, l.picture.y), 0u) << "the picture begins inside the band";
    m_->vga.display_on = false;
    ASSERT_TRUE(host_->read_window(*m_, window, error)) << error;
    EXPECT_EQ(window.at(l.border.x, l.border.y), 0u) << "no border while the display is off";
}

TEST_F(WindowHost, KeysBecomeBiosWordsAndShiftState) {
    tap(SDL_SCANCODE_A);
    push_key(SDL_SCANCODE_LALT, true);
    push_key(SDL_SCANCODE_C, true, KMOD_LALT);
    host_->service(*m_);
    EXPECT_TRUE(m_->keyboard.shift_state() & pc::shift::kAlt) << "ALT held shows in the shift state";
    push_key(SDL_SCANCODE_C, false, KMOD_LALT);
    push_key(SDL_SCANCODE_LALT, false);
    push_key(SDL_SCANCODE_LCTRL, true);
    tap(SDL_SCANCODE_C, KMOD_LCTRL);
    push_key(SDL_SCANCODE_LCTRL, false);
    tap(SDL_SCANCODE_UP);
    push_key(SDL_SCANCODE_LSHIFT, true);
    tap(SDL_SCANCODE_1, KMOD_LSHIFT);
    push_key(SDL_SCANCODE_LSHIFT, false);
    host_->service(*m_);
    EXPECT_EQ(m_->keyboard.shift_state() & 0x0F, 0);
    EXPECT_EQ(m_->keyboard.pop(), 0x1E61);  // a
    EXPECT_EQ(m_->keyboard.pop(), 0x2E00);  // ALT+C: 0 and the scan code 46
    EXPECT_EQ(m_->keyboard.pop(), 0x2E03);  // CTRL+C: its control code
    const std::uint16_t up = m_->keyboard.pop();
    EXPECT_EQ(up >> 8, 0x48);
    EXPECT_TRUE((up & 0xFF) == 0 || (up & 0xFF) == 0xE0) << std::hex << up;
    EXPECT_EQ(m_->keyboard.pop(), 0x0221);  // !
    EXPECT_TRUE(m_->keyboard.empty());
}

TEST_F(WindowHost, HeldKeyRepeatsAndFocusLossReleasesEverything) {
    push_key(SDL_SCANCODE_LSHIFT, true);
    push_key(SDL_SCANCODE_X, true, KMOD_LSHIFT);
    host_->service(*m_);
    EXPECT_EQ(m_->keyboard.pop(), 0x2D58);
    advance_clock(std::chrono::milliseconds(650));  // past the typematic delay
    host_->service(*m_);
    EXPECT_EQ(m_->keyboard.pop(), 0x2D58) << "the held key came again";

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    host_->service(*m_);
    EXPECT_EQ(m_->keyboard.shift_state() & pc::shift::kLShift, 0);
    advance_clock(std::chrono::milliseconds(200));
    host_->service(*m_);
    EXPECT_TRUE(m_->keyboard.empty()) << "no repeat after the focus went";
}

// The window's keys, pressed either way round: the program sees no part of
// them, not even the ALT on the way (kelvorad opens its menus on a lone ALT).
TEST_F(WindowHost, NoPartOfAWindowKeyReachesTheProgram) {
    const std::pair<SDL_Scancode, Uint16> firsts[] = {{SDL_SCANCODE_LALT, KMOD_LALT}, {SDL_SCANCODE_LCTRL, KMOD_LCTRL}};
    for (auto [first, first_mod] : firsts) {
        const SDL_Scancode second = first == SDL_SCANCODE_LALT ? SDL_SCANCODE_LCTRL : SDL_SCANCODE_LALT;
        std::uint8_t seen = 0;
        const auto step = [&] {
            host_->service(*m_);
            seen |= m_->keyboard.shift_state();
        };
        push_key(first, true, first_mod);
        step();
        advance_clock(std::chrono::milliseconds(100));  // the two together, as a person presses them
        step();
        push_key(second, true, KMOD_LCTRL | KMOD_LALT);
        step();
        advance_clock(std::chrono::milliseconds(400));
        step();
        tap(SDL_SCANCODE_F, KMOD_LCTRL | KMOD_LALT);
        tap(SDL_SCANCODE_F, KMOD_LCTRL | KMOD_LALT);  // and back
        push_key(second, false, first_mod);
        push_key(first, false);
        step();
        advance_clock(std::chrono::milliseconds(400));
        step();
        EXPECT_EQ(seen & pc::shift::kAlt, 0) << SDL_GetScancodeName(first) << " first";
        EXPECT_TRUE(m_->keyboard.empty()) << SDL_GetScancodeName(first) << " first";
    }
}

TEST_F(WindowHost, AltAloneAndWithKeysStillReachesTheProgram) {
    push_key(SDL_SCANCODE_LALT, true, KMOD_LALT);
    push_key(SDL_SCANCODE_LALT, false);
    host_->service(*m_);
    EXPECT_NE(m_->keyboard.shift_state() & pc::shift::kAlt, 0) << "a tap of ALT is seen down a moment";
    m_->wait_until(m_->now() + 200 * pc::kMillisecond);
    EXPECT_EQ(m_->keyboard.shift_state() & pc::shift::kAlt, 0);

    push_key(SDL_SCANCODE_LALT, true, KMOD_LALT);
    tap(SDL_SCANCODE_X, KMOD_LALT);
    push_key(SDL_SCANCODE_LALT, false);
    host_->service(*m_);
    EXPECT_EQ(m_->keyboard.pop(), 0x2D00) << "ALT+X";

    push_key(SDL_SCANCODE_LALT, true, KMOD_LALT);
    host_->service(*m_);
    EXPECT_EQ(m_->keyboard.shift_state() & pc::shift::kAlt, 0) << "held back a moment";
    advance_clock(std::chrono::milliseconds(250));
    host_->service(*m_);
    EXPECT_NE(m_->keyboard.shift_state() & pc::shift::kAlt, 0) << "held on its own, it is the program's";
    push_key(SDL_SCANCODE_LALT, false);
    host_->service(*m_);
    EXPECT_EQ(m_->keyboard.shift_state() & pc::shift::kAlt, 0);
}

TEST_F(WindowHost, PointerFollowsTheMouseInDriverCoordinates) {
    const host::Rect p = host_->layout().picture.w ? host_->layout().picture : host::Rect{8, 8, 720, 400};
    push_motion(p.x + 360, p.y + 200);  // the middle of the text screen
    host_->service(*m_);
    EXPECT_EQ(m_->mouse.x(), 320);
    EXPECT_EQ(m_->mouse.y(), 100);
    push_button(SDL_BUTTON_LEFT, true, p.x + 9 * 3, p.y + 16 * 2);  // cell (3, 2)
    push_button(SDL_BUTTON_RIGHT, true, p.x + 9 * 3, p.y + 16 * 2);
    host_->service(*m_);
    EXPECT_EQ(m_->mouse.x() / 8, 3);
    EXPECT_EQ(m_->mouse.y() / 8, 2);
    EXPECT_EQ(m_->mouse.buttons(), 3);
    push_button(SDL_BUTTON_LEFT, false, p.x + 9 * 3, p.y + 16 * 2);
    host_->service(*m_);
    EXPECT_EQ(m_->mouse.buttons(), 2);
    push_motion(0, 0);  // on the border: the picture's edge
    host_->service(*m_);
    EXPECT_EQ(m_->mouse.x(), 0);
    EXPECT_EQ(m_->mouse.y(), 0);

    set_mode(0x12);
    const host::Rect g = host_->layout().picture;
    push_motion(g.x + 100, g.y + 50);
    host_->service(*m_);
    EXPECT_EQ(m_->mouse.x(), 100);
    EXPECT_EQ(m_->mouse.y(), 50);
}

TEST_F(WindowHost, AClickWhosePressAndReleaseComeTogetherIsSeen) {
    const host::Rect p = host_->layout().picture.w ? host_->layout().picture : host::Rect{8, 8, 720, 400};
    push_button(SDL_BUTTON_RIGHT, true, p.x + 40, p.y + 40);
    push_button(SDL_BUTTON_RIGHT, false, p.x + 40, p.y + 40);
    host_->service(*m_);
    EXPECT_EQ(m_->mouse.buttons(), 0);
    pc::Registers r;
    r.ax = 3;
    m_->mouse.call(r, *m_);
    EXPECT_EQ(r.bx, 2) << "a program that polls sees the press";
}

TEST_F(WindowHost, FullScreenLetterboxesThePictureAndKeepsThePointerTrue) {
    push_key(SDL_SCANCODE_LCTRL, true);
    push_key(SDL_SCANCODE_LALT, true, KMOD_LCTRL);
    tap(SDL_SCANCODE_F, KMOD_LCTRL | KMOD_LALT);
    push_key(SDL_SCANCODE_LALT, false, KMOD_LCTRL);
    push_key(SDL_SCANCODE_LCTRL, false);
    host::Image window;
    std::string error;
    eventually([&] {
        host_->service(*m_);
        return !host_->read_window(*m_, window, error) || host_->layout().border.x != 0;
    }, kEventuallyLimit, std::chrono::milliseconds(10));
    ASSERT_TRUE(host_->read_window(*m_, window, error)) << error;
    ASSERT_EQ(window.width, 1280) << "the window fills the screen";
    ASSERT_EQ(window.height, 1024);
    eventually([&] {
        host_->service(*m_);
        return sdl_test::on_screen(host_->window()).width == 1280;
    }, kEventuallyLimit, std::chrono::milliseconds(10));
    const host::Image shown = sdl_test::on_screen(host_->window());
    EXPECT_EQ(shown.width, 1280) << "as the X server has it, with no window manager";
    EXPECT_EQ(shown.height, 1024);
    const host::Rect p = host_->layout().picture;
    EXPECT_EQ(p.x, (1280 - 736) / 2 + 8);
    EXPECT_EQ(p.y, (1024 - 416) / 2 + 8);
    EXPECT_EQ(p.w, 720) << "an integer scale, here 1";
    expect_window_shows_picture("full screen");
    // The X server reports where its own pointer now is in the window; let
    // that pass before moving.
    for (int i = 0; i < 10; ++i) {
        host_->service(*m_);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    push_motion(p.x + 360, p.y + 200);
    host_->service(*m_);
    EXPECT_EQ(m_->mouse.x(), 320);
    EXPECT_EQ(m_->mouse.y(), 100);
    EXPECT_TRUE(m_->keyboard.empty());

    // And back: the window and the picture where they were.
    push_key(SDL_SCANCODE_LCTRL, true);
    push_key(SDL_SCANCODE_LALT, true, KMOD_LCTRL);
    tap(SDL_SCANCODE_F, KMOD_LCTRL | KMOD_LALT);
    push_key(SDL_SCANCODE_LALT, false, KMOD_LCTRL);
    push_key(SDL_SCANCODE_LCTRL, false);
    // The host's layout follows the X server's event, in the server's time.
    eventually([&] {
        host_->service(*m_);
        return sdl_test::on_screen(host_->window()).width == 736 && host_->read_window(*m_, window, error) &&
               window.width == 736 && host_->layout().picture.x == 8 && host_->layout().picture.y == 8;
    }, kEventuallyLimit, std::chrono::milliseconds(10));
    ASSERT_TRUE(host_->read_window(*m_, window, error)) << error;
    EXPECT_EQ(sdl_test::on_screen(host_->window()).width, 736);
    EXPECT_EQ(window.width, 736);
    EXPECT_EQ(host_->layout().picture.x, 8) << "the picture not shifted";
    EXPECT_EQ(host_->layout().picture.y, 8);
}

TEST_F(WindowHost, ASizeTheUserGaveTheWindowIsKeptAcrossModes) {
    set_mode(0x12);  // the window follows the mode while nobody has sized it
    SDL_SetWindowSize(host_->window(), 1000, 700);  // as a window manager does for the user
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_RESIZED;
    e.window.data1 = 1000, e.window.data2 = 700;
    SDL_PushEvent(&e);
    host_->service(*m_);
    for (std::uint8_t mode : {0x03, 0x13, 0x12}) {
        pc::Registers r;
        r.ax = mode;
        m_->interrupt(0x10, r);
        host::Image window;
        std::string error;
        for (int i = 0; i < 20; ++i) {
            host_->service(*m_);
            ASSERT_TRUE(host_->read_window(*m_, window, error)) << error;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(window.width, 1000) << "mode " << int(mode);
        EXPECT_EQ(window.height, 700) << "mode " << int(mode);
        const host::PictureSize d = host::display_size(host::picture_size(m_->vga.mode()), false);
        EXPECT_EQ(host_->layout().picture.w, d.width) << "mode " << int(mode) << ": the largest whole scale in it";
        EXPECT_EQ(host_->layout().picture.x, (1000 - d.width) / 2) << "mode " << int(mode);
    }
}

TEST_F(WindowHost, ClosingTheWindowEndsTheProgramWith130) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    try {
        host_->service(*m_);
        FAIL() << "the program went on";
    } catch (const pc::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 130);
    }
}

TEST_F(WindowHost, AtTheEndTheLastScreenStaysUntilAKeyOrTheWindowCloses) {
    m_->memory.text_screen()[0] = 'Z';
    push_key(SDL_SCANCODE_LSHIFT, true);  // a shift key alone does not end it
    push_key(SDL_SCANCODE_Q, true);
    host_->show_end(*m_);
    EXPECT_EQ(std::string(SDL_GetWindowTitle(host_->window())), host::HostOptions().program_name + " has ended - press a key or close");
    host::Image window, picture;
    std::string error;
    ASSERT_TRUE(host_->capture_window(*m_, window, error)) << error;
    host::render_screen(*m_, picture);
    EXPECT_EQ(window.pixels, picture.pixels) << "the last screen";

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    host_->show_end(*m_);  // returns: the window was closed
    EXPECT_TRUE(m_->keyboard.empty()) << "the keys were not the program's";
}

TEST_F(WindowHost, CtrlAltSWritesThePictureAndIsNotAKeyOfThePc) {
    const TempFolder folder{"brix-window-snap"};
    const fs::path dir = folder.path;
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    push_key(SDL_SCANCODE_LCTRL, true);
    push_key(SDL_SCANCODE_LALT, true, KMOD_LCTRL);
    tap(SDL_SCANCODE_S, KMOD_LCTRL | KMOD_LALT);
    push_key(SDL_SCANCODE_LALT, false, KMOD_LCTRL);
    push_key(SDL_SCANCODE_LCTRL, false);
    m_->memory.text_screen()[0] = 'Z';
    host_->service(*m_);
    fs::current_path(old);
    EXPECT_TRUE(m_->keyboard.empty()) << "the host key is the host's";
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(dir)) files.push_back(f.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_EQ(files[0].filename().string().rfind("brixdemo-", 0), 0u) << files[0];
    host::Image written, picture;
    std::string error;
    ASSERT_TRUE(host::read_png(files[0].string(), written, error)) << error;
    host::render_screen(*m_, picture);
    EXPECT_EQ(written.pixels, picture.pixels);
}

// In graphics modes the pointer follows the mouse through the picture at
// whatever size the window has: scaled up, or shrunk below one to one.
TEST_F(WindowHost, PointerMapsThroughTheScaledPictureInGraphicsModes) {
    struct Size { int w, h; };
    for (std::uint8_t mode : {std::uint8_t(0x12), std::uint8_t(0x13)}) {
        set_mode(mode);
        const int width = m_->vga.mode().width, height = m_->vga.mode().height;
        const int per_x = m_->mouse.extent().width / width;  // 2 in 320-wide modes
        for (const Size size : {Size{1500, 1100}, Size{600, 400}}) {
            SDL_SetWindowSize(host_->window(), size.w, size.h);
            host::Rect g;
            ASSERT_TRUE(eventually([&] {  // the X server takes the size in its time
                host::Image ignored;
                std::string error;
                host_->capture_window(*m_, ignored, error);
                host_->service(*m_);
                g = host_->layout().picture;
                return host_->layout().border.w == size.w || host_->layout().border.h == size.h ||
                       (size.w > 1000 && g.w == 2 * host::display_size({width, height}, false).width);
            }, kEventuallyLimit, std::chrono::milliseconds(10))) << "window " << size.w;
            for (auto [px, py] : {std::pair{0, 0}, std::pair{100, 50}, std::pair{width - 1, height - 1}}) {
                // The middle of picture pixel (px, py) in the window.
                push_motion(g.x + int((px + 0.5) * g.w / width), g.y + int((py + 0.5) * g.h / height));
                host_->service(*m_);
                EXPECT_NEAR(m_->mouse.x(), px * per_x, per_x) << "mode " << int(mode) << ", window " << size.w;
                EXPECT_NEAR(m_->mouse.y(), py, 1) << "mode " << int(mode) << ", window " << size.w;
            }
        }
    }
}

// A program that waits is woken for the picture only when it changes by
// itself (here the cursor's phase), and for what it drew, once, at the next
// frame.
TEST_F(WindowHost, AWaitingProgramIsWokenOnlyForWhatShows) {
    const pc::Nanos frame = m_->vga.mode().frame_period;
    m_->vga.cursor_start = 0x20;  // no cursor
    host_->service(*m_);
    EXPECT_EQ(host_->next_wake(), pc::kNever) << "nothing can change the picture but input";
    m_->vga.cursor_start = 6;
    m_->wait_until(m_->now() + frame);
    host_->service(*m_);
    EXPECT_EQ(host_->next_wake(), 8 * frame) << "the cursor's next phase";
    EXPECT_GT(host_->next_service(), m_->now()) << "frames while the program runs";
    EXPECT_LE(host_->next_service(), m_->now() + frame);
}

class RealTimeWindowHost : public WindowHost {
protected:
    void SetUp() override { open(pc::TimeMode::Real); }
};

TEST_F(RealTimeWindowHost, IdleSleepsUntilInputArrives) {
    std::thread typist([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_Q;
        SDL_PushEvent(&e);  // SDL's event queue takes events from any thread
    });
    // Idle returns on any input (the window's own events too): the PC looks
    // and idles again, until the key is there.
    const auto start = std::chrono::steady_clock::now();
    const pc::Nanos until = m_->real_now() + 5 * pc::kSecond;
    while (m_->keyboard.empty() && m_->real_now() < until) host_->idle(*m_, until);
    const auto waited = std::chrono::steady_clock::now() - start;
    typist.join();
    EXPECT_LT(waited, std::chrono::seconds(4)) << "idle returned on the key, not at the end";
    EXPECT_EQ(m_->keyboard.pop(), 0x1071);
}

// A PC behind the host's clock when it begins to wait: the frame shown then
// is of the host's time, the cursor's next phase of the PC's. Once the PC
// gets there, the host looks again, and asks to be woken later, not at an
// instant gone by (which would hold the PC there for good, spinning).
TEST_F(RealTimeWindowHost, APcBehindTheHostIsNeverWokenForAPhasePast) {
    const pc::Nanos frame = m_->vga.mode().frame_period;
    ASSERT_NE(m_->vga.cursor_start & 0x20, 0x20) << "the cursor shows";
    while (m_->real_now() < 9 * frame) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    host_->idle(*m_, m_->now());
    ASSERT_LT(host_->next_wake(), 9 * frame) << "the cursor's next phase, of the PC's time";
    m_->wait_until(host_->next_wake());
    host_->service(*m_);
    EXPECT_GT(host_->next_wake(), m_->now());
}

TEST_F(RealTimeWindowHost, PauseStopsThePcClockAndKeepsTheKeysTypedForAfter) {
    const auto host_keys = [this] {
        push_key(SDL_SCANCODE_LCTRL, true);
        push_key(SDL_SCANCODE_LALT, true, KMOD_LCTRL);
        tap(SDL_SCANCODE_P, KMOD_LCTRL | KMOD_LALT);
    };
    host_keys();
    std::atomic<bool> resumed{false};
    constexpr auto kPause = std::chrono::milliseconds(300);
    std::thread resumer([&] {
        // Once the window says it is paused: a pause of kPause on the host's
        // clock (and at least as long in fact), a key, the keys that resume.
        while (std::string(SDL_GetWindowTitle(host_->window())).find("paused") == std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(kPause);
        advance_clock(kPause);
        tap(SDL_SCANCODE_Q);  // for the PC once it goes on
        resumed = true;
        host_keys();
    });
    const auto start = std::chrono::steady_clock::now();
    const pc::Nanos before = m_->real_now();
    host_->service(*m_);  // returns once resumed
    const std::int64_t seen = std::int64_t(m_->real_now() - before);
    const std::int64_t elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    resumer.join();
    EXPECT_TRUE(resumed) << "service held the PC while paused";
    EXPECT_LE(seen + std::chrono::nanoseconds(kPause).count(), elapsed) << "the PC's clock stood still for the pause";
    EXPECT_EQ(m_->keyboard.pop(), 0x1071) << "the key typed while paused";
    EXPECT_TRUE(m_->keyboard.empty()) << "and nothing of the keys that paused and resumed";
    EXPECT_EQ(m_->keyboard.shift_state() & (pc::shift::kCtrl | pc::shift::kAlt), 0);
}

}  // namespace
