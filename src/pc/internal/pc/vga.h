// The state of the VGA that a host shows and the video BIOS programs.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pc/page_marks.h"
#include "pc/port_device.h"
#include "pc/scheduler.h"
#include "pc/types.h"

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

// The adapter's state, and the ports a program reaches it through: the
// DAC's (3C7h read index, 3C8h write index, 3C9h data, three components a
// register) and input status 1 (3DAh, the retrace).
class Vga : public PortDevice {
public:
    static constexpr std::uint16_t kDacReadIndex = 0x3C7, kDacWriteIndex = 0x3C8, kDacData = 0x3C9;
    static constexpr std::uint16_t kInputStatus = 0x3DA;

    Vga();
    ~Vga();
    Vga(const Vga&) = delete;
    Vga& operator=(const Vga&) = delete;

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
    int text_page = 0;  // text modes: the page on show, 0-7 (int 10h function 05h)

    // Graphics modes: one byte per pixel, `pages` pages of width*height;
    // the one on show (the CRTC's start address), which a program moves with
    // show_page (a page the mode does not have changes nothing).
    int visual_page() const { return visual_page_; }
    void show_page(int n) {
        if (!mode_->text && n >= 0 && n < mode_->pages) visual_page_ = n;
    }
    // To write a page as a program may, without saying which rows: from
    // then on the display no longer trusts the marks of this adapter's
    // pages and compares them itself (as it must for any such writer).
    std::uint8_t* page(int n) {
        writes_unmarked_ = true;
        return marked_page(n);
    }
    const std::uint8_t* page(int n) const {
        return n == 0 && in_window() ? window_ : pixels_.data() + std::size_t(n) * page_size();
    }
    std::size_t page_size() const { return mode_->text ? 0 : std::size_t(mode_->width) * mode_->height; }

    // For a writer that marks every row it writes in marks(n).
    std::uint8_t* marked_page(int n) {
        return n == 0 && in_window() ? window_ : pixels_.data() + std::size_t(n) * page_size();
    }
    PageMarks& marks(int n) { return marks_[std::size_t(n)]; }
    const PageMarks& marks(int n) const { return marks_[std::size_t(n)]; }
    // False once a page was written without marks (page() above), and in
    // the mode whose page 0 is PC memory, which a program writes as it likes.
    bool writes_marked() const { return !writes_unmarked_ && !in_window(); }

    // The PC's memory at A0000h, where mode 13h keeps page 0 (one byte a
    // pixel, 320x200, as a program reads and writes it through A000:0000).
    // Without it (an adapter of its own) every page is the adapter's.
    static constexpr std::uint32_t kWindowSize = 0x10000;
    void map_window(std::uint8_t* a0000);

    // Whoever keeps pointers into an adapter's pages or marks between calls
    // registers a function that forgets them: it is called whenever they
    // may have gone stale (a mode set, the window mapped, an adapter gone),
    // whichever adapter of the process it was. Returns true, so that it can
    // initialise a static.
    using LayoutWatcher = void (*)();
    static bool on_layout_change(LayoutWatcher forget);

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

    // The ports, and the retrace edges as timed events that wake a waiting
    // program only when it read the status port since it last waited.
    void attach_to(PortDecoder& ports, Scheduler& events) {
        ports.attach(kDacReadIndex, kDacData, *this);
        ports.attach(kInputStatus, *this);
        events_ = &events;
        events.watch_with(EventSource::kRetrace, retrace_watched_);
    }
    // Posts the first retrace edge after `now` (at an edge, and after a mode
    // set, which changes the frame's timing).
    void post_retrace_edge(Nanos now) {
        if (events_) events_->post(EventSource::kRetrace, next_retrace_edge(now));
    }
    std::uint8_t in(std::uint16_t port, Nanos now, News& news) override;
    // Input status 1 at time `now`: bit 3 (and bit 0) set in the retrace.
    std::uint8_t read_status(Nanos now, bool& changed) {
        retrace_watched_ = true;
        const std::uint8_t v = in_retrace(now) ? 0x09 : 0x00;
        changed = v != last_status_;
        last_status_ = v;
        return v;
    }
    Effects out(std::uint16_t port, std::uint8_t value, Nanos now) override;

private:
    std::uint8_t dac_read();
    void dac_write(std::uint8_t value);

    static void layout_changed();

    bool in_window() const { return window_ && mode_->number == 0x13; }

    const VideoModeInfo* mode_;
    std::uint8_t* window_ = nullptr;  // A0000h of the PC's memory
    std::vector<std::uint8_t> pixels_;
    std::vector<PageMarks> marks_;  // one for each page
    bool writes_unmarked_ = false;
    int visual_page_ = 0;
    std::uint8_t dac_index_ = 0;
    int dac_component_ = 0;  // of the register at dac_index_: 0 red, 1 green, 2 blue
    std::uint8_t last_status_ = 0;
    bool retrace_watched_ = false;  // the status port was read since the program last waited
    Scheduler* events_ = nullptr;   // none for an adapter of its own
};

}  // namespace pc
