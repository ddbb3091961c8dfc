// Interrupt 10h: mode set, cursor, pages, scrolling, characters, pixels,
// teletype, strings, mode query.
#include <algorithm>
#include <cstring>

#include "pc/machine.h"
#include "pc/text_pages.h"

namespace pc {
namespace {

// The text screen as the data area gives it, read so that the services
// never write past the screen's memory (see text_pages.h).
TextGeometry geometry(Machine& m) { return text_geometry(m.memory); }

std::uint8_t* cell(Machine& m, int page, int column, int row) {
    return m.memory.text_screen() + text_page_offset(m.memory, page) + (row * geometry(m).columns + column) * 2;
}

int cursor_column(Machine& m, int page) { return m.memory.bda_byte(std::uint16_t(bda::kCursorPos + page * 2)); }
int cursor_row(Machine& m, int page) { return m.memory.bda_byte(std::uint16_t(bda::kCursorPos + page * 2 + 1)); }

void set_cursor(Machine& m, int page, int column, int row) {
    m.memory.set_bda_byte(std::uint16_t(bda::kCursorPos + page * 2), std::uint8_t(column));
    m.memory.set_bda_byte(std::uint16_t(bda::kCursorPos + page * 2 + 1), std::uint8_t(row));
}

void set_mode(Machine& m, std::uint8_t al) {
    bool keep_memory = al & 0x80;
    const VideoModeInfo* info = find_video_mode(al & 0x7F);
    if (!info) return;
    if (!info->text && !m.config().graphics_available) return;  // no such adapter: nothing changes
    m.vga.set_mode(*info);
    Memory& mem = m.memory;
    mem.set_bda_byte(bda::kVideoMode, info->number);
    mem.set_bda_word(bda::kColumns, std::uint16_t(info->columns));
    mem.set_bda_word(bda::kPageSize, std::uint16_t(info->text ? (info->columns == 40 ? 0x800 : 0x1000) : 0));
    for (int p = 0; p < 8; ++p) set_cursor(m, p, 0, 0);
    mem.set_bda_byte(bda::kCursorShape, 7);
    mem.set_bda_byte(bda::kCursorShape + 1, 6);
    mem.set_bda_byte(bda::kActivePage, 0);
    mem.set_bda_word(bda::kPageStart, 0);
    mem.set_bda_byte(bda::kModeControl, 0x29);  // blink on
    mem.set_bda_byte(bda::kRows, std::uint8_t(info->rows - 1));
    mem.set_bda_byte(bda::kCharHeight, 16);
    if (info->text && !keep_memory) {
        std::uint8_t* s = mem.text_screen();
        for (std::uint32_t i = 0; i < kTextScreenSize; i += 2) s[i] = 0x20, s[i + 1] = 0x07;
    }
    m.notify_mode_change();
}

void scroll(Machine& m, int page, bool up, int lines, std::uint8_t attr, int top, int left, int bottom, int right) {
    TextGeometry g = geometry(m);
    right = std::min(right, g.columns - 1);
    bottom = std::min(bottom, g.rows - 1);
    if (top > bottom || left > right) return;
    int height = bottom - top + 1, width = right - left + 1;
    if (lines == 0 || lines > height) lines = height;
    for (int i = 0; i < height - lines; ++i) {
        int dst = up ? top + i : bottom - i;
        int src = up ? dst + lines : dst - lines;
        std::memmove(cell(m, page, left, dst), cell(m, page, left, src), std::size_t(width) * 2);
    }
    for (int i = 0; i < lines; ++i) {
        int row = up ? bottom - i : top + i;
        for (int c = left; c <= right; ++c) {
            std::uint8_t* p = cell(m, page, c, row);
            p[0] = ' ';
            p[1] = attr;
        }
    }
}

void beep(Machine& m) {
    // The BIOS's own beep: about 896 Hz for a quarter of a second.
    m.out(0x43, 0xB6);
    m.out(0x42, 1331 & 0xFF);
    m.out(0x42, 1331 >> 8);
    std::uint8_t old = m.in(0x61) & 0x0F;
    m.out(0x61, old | 3);
    m.wait_until(m.now() + 250 * kMillisecond);
    m.out(0x61, old & ~3);
}

// One character written as the teletype writes it on text page `page`:
// CR, LF and BACKSPACE move the cursor, anything else is put at the cursor
// (with `attr`, or keeping the cell's attribute when that is -1); the line
// wraps and the screen scrolls.
void text_teletype(Machine& m, int page, std::uint8_t ch, int attr) {
    TextGeometry g = geometry(m);
    int column = cursor_column(m, page), row = cursor_row(m, page);
    switch (ch) {
        case 8: if (column > 0) --column; break;
        case 10: ++row; break;
        case 13: column = 0; break;
        default: {
            std::uint8_t* p = cell(m, page, std::min(column, g.columns - 1), std::min(row, g.rows - 1));
            p[0] = ch;
            if (attr >= 0) p[1] = std::uint8_t(attr);
            if (++column >= g.columns) column = 0, ++row;
        }
    }
    if (row >= g.rows) {
        const std::uint8_t blank = cell(m, page, std::min(column, g.columns - 1), g.rows - 1)[1];
        scroll(m, page, true, 1, blank, 0, 0, g.rows - 1, g.columns - 1);
        row = g.rows - 1;
    }
    set_cursor(m, page, column, row);
}

void teletype(Machine& m, std::uint8_t ch, std::uint8_t graphics_color) {
    if (ch == 7) return beep(m);  // the bell sounds in every mode
    if (!m.vga.text_mode()) return graphics_teletype(m, ch, graphics_color);
    // The teletype writes on the page on show, as the BIOS of the AT does.
    text_teletype(m, active_text_page(m.memory), ch, -1);
}

// Function 13h: the string at ES:BP, CX characters (or CX pairs of
// character and attribute when AL bit 1 is set), from row DH, column DL of
// page BH, written as the teletype writes (CR, LF, BACKSPACE and the bell
// act), each character in BL or its own attribute. AL bit 0 leaves the
// cursor after the string, else it goes back where it was.
void write_string(Machine& m, const Registers& r) {
    const auto* s = static_cast<const std::uint8_t*>(r.far_ptr);
    if (!s) return;
    const bool text = m.vga.text_mode();
    const int page = text ? r.bh() & 7 : 0;  // graphics text goes on the page on show
    const int column = cursor_column(m, page), row = cursor_row(m, page);
    set_cursor(m, page, r.dl(), r.dh());
    const bool pairs = r.al() & 2;
    for (std::size_t i = 0; i < r.cx; ++i) {
        const std::uint8_t ch = s[pairs ? 2 * i : i], attr = pairs ? s[2 * i + 1] : r.bl();
        if (ch == 7)
            beep(m);
        else if (text)
            text_teletype(m, page, ch, attr);
        else
            graphics_teletype(m, ch, attr);
    }
    if (!(r.al() & 1)) set_cursor(m, page, column, row);
}

// Function 05h: the page on show. In text modes the cursor shown is that
// page's; in graphics modes it is one of the pages the mode has.
void select_page(Machine& m, std::uint8_t page) {
    if (m.vga.text_mode()) {
        page &= 7;
        m.memory.set_bda_byte(bda::kActivePage, page);
        m.memory.set_bda_word(bda::kPageStart, std::uint16_t(text_page_offset(m.memory, page)));
        m.vga.text_page = page;
    } else if (page < m.vga.mode().pages) {
        m.memory.set_bda_byte(bda::kActivePage, page);
        m.vga.show_page(page);
    }
}

// Functions 0Ch and 0Dh: one pixel of a graphics page, (CX, DX) on page BH.
// In the 16-colour modes bit 7 of the colour XORs it into the pixel.
std::uint8_t* pixel(Machine& m, const Registers& r) {
    const VideoModeInfo& vm = m.vga.mode();
    if (vm.text || r.bh() >= vm.pages || r.cx >= vm.width || r.dx >= vm.height) return nullptr;
    return m.vga.marked_page(r.bh()) + std::size_t(r.dx) * std::size_t(vm.width) + r.cx;
}

void write_pixel(Machine& m, const Registers& r) {
    std::uint8_t* p = pixel(m, r);
    if (!p) return;
    const int colors = m.vga.mode().colors;
    const std::uint8_t c = std::uint8_t(r.al() & (colors - 1));
    *p = (colors == 16 && (r.al() & 0x80)) ? std::uint8_t(*p ^ c) : c;
    m.vga.marks(r.bh()).mark_rows(r.dx, r.dx);
}

}  // namespace

void video_bios(Machine& m, Registers& r) {
    Memory& mem = m.memory;
    switch (r.ah()) {
        case 0x00: set_mode(m, r.al()); break;
        case 0x01:
            m.vga.cursor_start = r.ch();
            m.vga.cursor_end = r.cl();
            mem.set_bda_byte(bda::kCursorShape, r.cl());
            mem.set_bda_byte(bda::kCursorShape + 1, r.ch());
            break;
        case 0x02: set_cursor(m, r.bh() & 7, r.dl(), r.dh()); break;
        case 0x03: {
            int page = r.bh() & 7;
            r.set_dl(mem.bda_byte(std::uint16_t(bda::kCursorPos + page * 2)));
            r.set_dh(mem.bda_byte(std::uint16_t(bda::kCursorPos + page * 2 + 1)));
            r.set_ch(m.vga.cursor_start);
            r.set_cl(m.vga.cursor_end);
            break;
        }
        case 0x05: select_page(m, r.al()); break;
        case 0x06:
        case 0x07:
            if (m.vga.text_mode())
                scroll(m, active_text_page(mem), r.ah() == 0x06, r.al(), r.bh(), r.ch(), r.cl(), r.dh(), r.dl());
            break;
        case 0x08: {
            if (!m.vga.text_mode()) break;
            const int page = r.bh() & 7;
            const TextGeometry g = geometry(m);
            const int column = cursor_column(m, page), row = cursor_row(m, page);
            if (column >= g.columns || row >= g.rows) break;
            std::uint8_t* p = cell(m, page, column, row);
            r.set_al(p[0]);
            r.set_ah(p[1]);
            break;
        }
        case 0x09:
        case 0x0A: {
            if (!m.vga.text_mode()) {
                graphics_write_chars(m, r.al(), r.bl(), r.cx);
                break;
            }
            const int page = r.bh() & 7;
            TextGeometry g = geometry(m);
            int start = cursor_row(m, page) * g.columns + cursor_column(m, page);
            int end = std::min(start + int(r.cx), g.columns * g.rows);
            for (int i = start; i < end; ++i) {
                std::uint8_t* p = mem.text_screen() + text_page_offset(mem, page) + i * 2;
                p[0] = r.al();
                if (r.ah() == 0x09) p[1] = r.bl();
            }
            break;
        }
        case 0x0C: write_pixel(m, r); break;
        case 0x0D:
            if (const std::uint8_t* p = pixel(m, r)) r.set_al(*p);
            break;
        case 0x0E: teletype(m, r.al(), r.bl()); break;
        case 0x13: write_string(m, r); break;
        case 0x0F:
            r.set_al(mem.bda_byte(bda::kVideoMode));
            r.set_ah(std::uint8_t(mem.bda_word(bda::kColumns)));
            r.set_bh(mem.bda_byte(bda::kActivePage));
            break;
        case 0x0B:
        case 0x10:
        case 0x12: video_bios_palette(m, r); break;
        case 0x1A:
            if (r.al() == 0) {  // display combination: a VGA with a colour display
                r.set_al(0x1A);
                r.bx = 0x0008;
            }
            break;
        default: break;
    }
}

}  // namespace pc
