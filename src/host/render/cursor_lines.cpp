#include "host/render/console_font.h"
#include "host/render/render_modes.h"

namespace host {

CursorLines cursor_lines(std::uint8_t start, std::uint8_t end) {
    // Bit 5 of the start register switches the cursor off; bits 6-7 are
    // unused. A start below the end is no cursor on a VGA.
    if (start & 0x20) return {};
    start &= 0x1F;
    end &= 0x1F;
    if (start > end) return {};
    if (end < 8) {
        // An 8-line shape covers the same part of the taller cell; a
        // two-line one (the underline 6-7) stays two lines thick.
        if (end == start + 1) return {true, start * 2 + 1, end * 2};
        return {true, start * 2, end * 2 + 1};
    }
    if (start >= kGlyphHeight) return {};
    return {true, start, end < kGlyphHeight ? end : kGlyphHeight - 1};
}

}  // namespace host
