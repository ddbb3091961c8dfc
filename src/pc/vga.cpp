#include "pc/vga.h"

#include <algorithm>
#include <cmath>

namespace pc {
namespace {

// 400-line modes: 449 lines at 31.469 kHz; 480-line modes: 525 lines.
constexpr Nanos kLine = 31778;  // ns
constexpr Nanos kFrame70 = 449 * kLine;
constexpr Nanos kFrame60 = 525 * kLine;
constexpr Nanos kRetrace = 2 * kLine;

constexpr VideoModeInfo kModes[] = {
    {0x00, true, 40, 25, 720, 400, 16, 0, kFrame70, kRetrace, true},
    {0x01, true, 40, 25, 720, 400, 16, 0, kFrame70, kRetrace, true},
    {0x02, true, 80, 25, 720, 400, 16, 0, kFrame70, kRetrace, false},
    {0x03, true, 80, 25, 720, 400, 16, 0, kFrame70, kRetrace, false},
    {0x0D, false, 40, 25, 320, 200, 16, 2, kFrame70, kRetrace, false},
    {0x0E, false, 80, 25, 640, 200, 16, 2, kFrame70, kRetrace, false},
    {0x10, false, 80, 25, 640, 350, 16, 2, kFrame70, kRetrace, false},
    {0x12, false, 80, 30, 640, 480, 16, 2, kFrame60, kRetrace, false},
    {0x13, false, 40, 25, 320, 200, 256, 2, kFrame70, kRetrace, false},
};

constexpr std::uint8_t kDefaultPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The 64 colours of an EGA-compatible DAC: bits 0-2 primary blue, green,
// red (2/3 intensity), bits 3-5 secondary (1/3).
Rgb6 ega_colour(int i) {
    auto c = [&](int primary, int secondary) {
        return std::uint8_t(((i >> primary) & 1) * 42 + ((i >> secondary) & 1) * 21);
    };
    return {c(2, 5), c(1, 4), c(0, 3)};
}

// The 256-colour default: the 16 colours, 16 grays, then 9 rings of 24
// hues (three intensities by three saturations), then black.
void default_256(std::array<Rgb6, 256>& dac) {
    for (int i = 0; i < 16; ++i) dac[i] = ega_colour(kDefaultPalette[i]);
    static constexpr std::uint8_t grays[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i) dac[16 + i] = {grays[i], grays[i], grays[i]};
    static constexpr int high[3] = {63, 28, 16};
    int n = 32;
    for (int intensity = 0; intensity < 3; ++intensity) {
        int hi = high[intensity];
        for (int sat = 0; sat < 3; ++sat) {
            int lo = hi * sat / 4 + (sat == 2 ? hi / 4 : 0);
            lo = std::min(lo, hi);
            // 24 hues around the colour wheel from blue: 4 steps per edge.
            for (int h = 0; h < 24; ++h) {
                int edge = h / 4, step = h % 4;
                int up = lo + (hi - lo) * step / 4, down = hi - (hi - lo) * step / 4;
                int r, g, b;
                switch (edge) {
                    case 0: r = up, g = lo, b = hi; break;
                    case 1: r = hi, g = lo, b = down; break;
                    case 2: r = hi, g = up, b = lo; break;
                    case 3: r = down, g = hi, b = lo; break;
                    case 4: r = lo, g = hi, b = up; break;
                    default: r = lo, g = down, b = hi; break;
                }
                dac[n++] = {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
            }
        }
    }
    while (n < 256) dac[n++] = {0, 0, 0};
}

}  // namespace

const VideoModeInfo* find_video_mode(std::uint8_t mode) {
    for (const auto& m : kModes)
        if (m.number == mode) return &m;
    return nullptr;
}

namespace {
// A function's own static, so that registrations made while other files'
// statics are initialised find it ready.
std::vector<Vga::LayoutWatcher>& layout_watchers() {
    static std::vector<Vga::LayoutWatcher> all;
    return all;
}
}  // namespace

bool Vga::on_layout_change(LayoutWatcher forget) {
    layout_watchers().push_back(forget);
    return true;
}

void Vga::layout_changed() {
    for (LayoutWatcher forget : layout_watchers()) forget();
}

Vga::Vga() : mode_(find_video_mode(3)) { set_mode(*mode_); }

Vga::~Vga() { layout_changed(); }

void Vga::load_default_dac(int colors) {
    if (colors == 256) {
        default_256(dac);
        return;
    }
    for (int i = 0; i < 64; ++i) dac[i] = ega_colour(i);
    for (int i = 64; i < 256; ++i) dac[i] = {0, 0, 0};
}

void Vga::load_default_palette() {
    for (int i = 0; i < 16; ++i) palette[i] = mode_->colors == 256 ? i : kDefaultPalette[i];
    overscan = 0;
}

void Vga::set_mode(const VideoModeInfo& mode) {
    mode_ = &mode;
    load_default_dac(mode.colors);
    load_default_palette();
    blink = true;
    display_on = true;
    cursor_start = 6;
    cursor_end = 7;
    visual_page_ = 0;
    text_page = 0;
    if (mode.text)
        pixels_.clear();
    else
        pixels_.assign(std::size_t(mode.pages) * mode.width * mode.height, 0);
    if (in_window()) std::fill_n(window_, kWindowSize, std::uint8_t(0));  // as the BIOS clears it
    // New pages, each with marks of its own.
    marks_.clear();
    for (int p = 0; p < (mode.text ? 0 : mode.pages); ++p) marks_.emplace_back(mode.height);
    layout_changed();
}

std::uint8_t Vga::in(std::uint16_t port, Nanos now, News& news) {
    if (port == kInputStatus) return read_status(now, news.changed);
    if (port == kDacData) {
        news.changed = true;
        return dac_read();
    }
    return 0xFF;
}

PortDevice::Effects Vga::out(std::uint16_t port, std::uint8_t value, Nanos) {
    switch (port) {
        case kDacReadIndex:
        case kDacWriteIndex: dac_index_ = value, dac_component_ = 0; break;
        case kDacData: dac_write(value); break;
        default: break;
    }
    return kNoEffect;
}

void Vga::dac_write(std::uint8_t value) {
    Rgb6& c = dac[dac_index_];
    const std::uint8_t v = value & 0x3F;
    if (dac_component_ == 0) c.r = v;
    if (dac_component_ == 1) c.g = v;
    if (dac_component_ == 2) {
        c.b = v;
        ++dac_writes;
        ++dac_index_;
    }
    dac_component_ = (dac_component_ + 1) % 3;
}

std::uint8_t Vga::dac_read() {
    const Rgb6& c = dac[dac_index_];
    const std::uint8_t v = dac_component_ == 0 ? c.r : dac_component_ == 1 ? c.g : c.b;
    if (dac_component_ == 2) ++dac_index_;
    dac_component_ = (dac_component_ + 1) % 3;
    return v;
}

void Vga::map_window(std::uint8_t* a0000) {
    window_ = a0000;
    layout_changed();
}

Nanos Vga::next_retrace_edge(Nanos t) const {
    Nanos phase = t % mode_->frame_period;
    Nanos frame_start = t - phase;
    return phase < mode_->retrace_length ? frame_start + mode_->retrace_length
                                         : frame_start + mode_->frame_period;
}

}  // namespace pc
