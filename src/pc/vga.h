// The state of the VGA that a host shows and the video BIOS programs.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "types.h"

namespace pc {

struct Rgb6 {
    std::uint8_t r = 0, g = 0, b = 0;  // 0-63 each
    bool operator==(const Rgb6&) const = default;
};

struct VideoModeInfo {
    std::uint8_t number;
    bool text;
    int columns, rows;      // text modes
    int width, height;      // pixels (text modes: the 9x16 or 8x16 picture)
    int colors;             // 16 or 256
    int pages;              // graphics pages the emulated VGA keeps
    Nanos frame_period;     // one refresh of the display
    Nanos retrace_length;   // how long bit 3 of 3DAh stays set each frame
    bool double_width;      // 40-column text: cells drawn twice as wide
};

// The modes the emulated video BIOS can set; nullptr for any other number.
const VideoModeInfo* find_video_mode(std::uint8_t mode);

class Vga {
public:
    Vga();

    // Loads what a mode set loads: default DAC, palette registers, blink on,
    // display on, the cursor shape, cleared pages.
    void set_mode(const VideoModeInfo& mode);

    const VideoModeInfo& mode() const { return *mode_; }
    bool text_mode() const { return mode_->text; }

    std::array<Rgb6, 256> dac{};
    std::array<std::uint8_t, 16> palette{};  // attribute palette registers: DAC register numbers
    std::uint8_t overscan = 0;                // border colour: a DAC register number
    bool blink = true;                        // attribute bit 7 blinks (else bright background)
    bool display_on = true;
    std::uint8_t cursor_start = 6, cursor_end = 7;  // int 10h function 01h (CH, CL)

    // Graphics modes: one byte per pixel, `pages` pages of width*height.
    int active_page = 0, visual_page = 0;
    std::uint8_t* page(int n) { return pixels_.data() + std::size_t(n) * page_size(); }
    const std::uint8_t* page(int n) const { return pixels_.data() + std::size_t(n) * page_size(); }
    std::size_t page_size() const { return mode_->text ? 0 : std::size_t(mode_->width) * mode_->height; }

    // Counts of DAC writes since power-on, for tests and traces.
    std::uint64_t dac_writes = 0;

    // True when bit 3 of 3DAh reads set at time t.
    bool in_retrace(Nanos t) const { return t % mode_->frame_period < mode_->retrace_length; }
    // The next time after t at which bit 3 of 3DAh changes.
    Nanos next_retrace_edge(Nanos t) const;
    // Display frames since power-on at time t (blink and cursor phases follow it).
    std::uint64_t frame(Nanos t) const { return t / mode_->frame_period; }

    void load_default_dac(int colors);
    void load_default_palette();

private:
    const VideoModeInfo* mode_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace pc
