// What the display shows at one moment, read-only: the one thing a host and
// the renderer look at. Text modes: the cells of screen memory, the cursor;
// graphics modes: the visible page; both: the palette registers and the
// DAC, blinking, the border, display on or off, the mouse pointer, and the
// display frame of the moment (the blink and cursor phases follow it).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "memory.h"
#include "mouse_driver.h"
#include "text_pages.h"
#include "pc/types.h"
#include "vga.h"

namespace pc {

class Machine;

class DisplayView {
public:
    // What a machine's display shows at its present time. Implicit: any
    // machine can be shown.
    DisplayView(const Machine& m);  // NOLINT(google-explicit-constructor)
    DisplayView(const Vga& vga, const Memory& memory, const MouseDriver& mouse, Nanos now)
        : vga_(&vga), memory_(&memory), mouse_(&mouse), now_(now) {}

    const VideoModeInfo& mode() const { return vga_->mode(); }
    bool text_mode() const { return vga_->text_mode(); }
    bool display_on() const { return vga_->display_on; }

    // Colours: the attribute palette registers (DAC register numbers), the
    // DAC, and the border's DAC register.
    const std::array<std::uint8_t, 16>& palette() const { return vga_->palette; }
    const std::array<Rgb6, 256>& dac() const { return vga_->dac; }
    std::uint8_t overscan() const { return vga_->overscan; }
    // Attribute bit 7 blinks (else it gives bright backgrounds).
    bool blink() const { return vga_->blink; }

    // Text modes: character and attribute bytes of the page on show, row by row.
    const std::uint8_t* text_cells() const {
        return memory_->text_screen() + text_page_offset(*memory_, vga_->text_page);
    }
    // The hardware cursor: its shape (int 10h function 01h) and its cell on
    // the page on show, 0-based.
    std::uint8_t cursor_start() const { return vga_->cursor_start; }
    std::uint8_t cursor_end() const { return vga_->cursor_end; }
    int cursor_col() const { return memory_->bda_byte(cursor_at()); }
    int cursor_row() const { return memory_->bda_byte(std::uint16_t(cursor_at() + 1)); }

    // Graphics modes: the page on show, one byte a pixel, row by row.
    const std::uint8_t* visible_page() const {
        const int n = vga_->visual_page();
        return vga_->page(n >= 0 && n < mode().pages ? n : 0);
    }
    std::size_t page_size() const { return vga_->page_size(); }
    // The rows of the page on show written since a reader last looked (a
    // reader keeps PageMarks::Seen). Only while writes_marked() do the
    // marks tell all: else something wrote the pages without saying where,
    // and a reader compares the page itself.
    const PageMarks& visible_marks() const {
        const int n = vga_->visual_page();
        if (mode().text) return PageMarks::none();
        return vga_->marks(n >= 0 && n < mode().pages ? n : 0);
    }
    bool writes_marked() const { return vga_->writes_marked(); }

    // The mouse pointer as the driver has it, in driver coordinates.
    bool pointer_visible() const { return mouse_->pointer_visible(); }
    int pointer_x() const { return mouse_->x(); }
    int pointer_y() const { return mouse_->y(); }
    MouseDriver::Extent pointer_extent() const { return mouse_->extent(); }
    std::uint16_t text_screen_mask() const { return mouse_->text_screen_mask(); }
    std::uint16_t text_cursor_mask() const { return mouse_->text_cursor_mask(); }
    const PointerShape& pointer_shape() const { return mouse_->graphics_shape(); }

    // The moment shown, and the display frame it falls in.
    Nanos now() const { return now_; }
    std::uint64_t frame() const { return vga_->frame(now_); }
    // When display frame `n` begins.
    Nanos frame_start(std::uint64_t n) const { return Nanos(n) * mode().frame_period; }

private:
    std::uint16_t cursor_at() const { return std::uint16_t(bda::kCursorPos + (vga_->text_page & 7) * 2); }

    const Vga* vga_;
    const Memory* memory_;
    const MouseDriver* mouse_;
    Nanos now_;
};

}  // namespace pc
