// Settings of the emulated PC, fixed when it is switched on.
#pragma once
#include <cstdint>
#include <string>

#include "pc/types.h"

namespace pc {

enum class TimeMode { Virtual, Real };

struct Config {
    TimeMode time = TimeMode::Virtual;
    double speed = 1.0;              // real time only: emulated seconds per host second
    bool mouse_installed = true;     // a mouse driver answers interrupt 33h
    bool graphics_available = true;  // the video BIOS can set graphics modes
    std::uint8_t dos_major = 6, dos_minor = 22;
    std::string data_dir = ".";      // the emulated drive's current directory
    // Virtual time starts at this local date and time, so seeded random
    // choices repeat from run to run. Real time starts at the host's clock.
    int start_year = 1993, start_month = 6, start_day = 15;
    int start_hour = 9, start_minute = 30, start_second = 0;
    // What a video BIOS DAC write costs (a VGA BIOS of the time waited for
    // the retrace before touching the DAC, so about one frame).
    Nanos dac_write_time = 14 * kMillisecond;
    // Virtual cost of one poll point.
    Nanos poll_cost = 1 * kMicrosecond;
    // What DOS takes to put one character of console output on the screen
    // (about 50 000 a second, as a fast PC of the period managed).
    Nanos console_char_time = 20 * kMicrosecond;
};

}  // namespace pc
