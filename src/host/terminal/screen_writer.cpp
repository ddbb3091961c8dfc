/*
 * Draws a PC text screen on a terminal, sending just what changed since the last frame. present()
 * compares the visible cells with shown_, the copy of what was last drawn, and gathers text and
 * escape sequences in buf_ for a single write. The pen fields track the terminal's cursor and
 * colours, so moves and colour changes already in effect are left out. A terminal resize, or a
 * change of screen size, cell width or border, makes the next frame a full redraw with a new
 * layout.
 */
#include "host/terminal/screen_writer.h"

#include <algorithm>
#include <charconv>

#include "host/render/cp437.h"

namespace host::terminal {
namespace {

void append_number(std::string& out, int v) {
    char buf[12];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

// Characters that every terminal draws one cell wide. After any other the
// cursor's column is not taken on trust (some draw the PC's symbols as
// wide emoji).
bool surely_narrow(char32_t u) {
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x2190) || (u >= 0x2500 && u < 0x25A0);
}

constexpr Rgb kNoticeFg{0, 0, 0}, kNoticeBg{170, 170, 170};

}  // namespace

void ScreenWriter::resize(int columns, int rows) {
    // Sends nothing yet: the flag makes the next present() lay out again for the new size.
    term_cols_ = std::max(columns, 1);
    term_rows_ = std::max(rows, 1);
    full_redraw_ = true;
}

void ScreenWriter::layout(const TextScreen& s) {
    pc_cols_ = s.columns;
    pc_rows_ = s.rows;
    cell_width_ = std::max(s.cell_width, 1);
    int width = pc_cols_ * cell_width_;
    clipped_ = term_cols_ < width || term_rows_ < pc_rows_;
    notice_.clear();
    if (clipped_) {
        // The notice comes first because its line count shortens the picture: 80x25 single-width
        // cells on a 60x20 terminal get a two-line notice, leaving 18 rows of 60 columns.
        notice_ = clip_notice(term_cols_, term_rows_, width, pc_rows_);
        origin_col_ = origin_row_ = 0;
        shown_cols_ = std::min(pc_cols_, term_cols_ / cell_width_);
        // The last lines hold the notice.
        shown_rows_ = std::max(0, std::min(pc_rows_, term_rows_ - int(notice_.size())));
    } else {
        // Centred: 80x25 single-width cells on a 100x30 terminal start at column 10, row 2.
        origin_col_ = (term_cols_ - width) / 2;
        origin_row_ = (term_rows_ - pc_rows_) / 2;
        shown_cols_ = pc_cols_;
        shown_rows_ = pc_rows_;
    }
    shown_.assign(std::size_t(pc_cols_) * pc_rows_, TermCell{});
    border_ = s.border;
}

void ScreenWriter::move_to(int col, int row) {
    // A pen position of -1 is unknown and leads to the absolute form, which counts from 1. Going
    // from column 5 to 9 on one row sends ESC[4C instead.
    if (pen_row_ == row && pen_col_ == col) return;
    buf_ += "\x1b[";
    if (pen_row_ == row && pen_col_ >= 0 && col > pen_col_) {
        append_number(buf_, col - pen_col_);  // forward on the same line
        buf_ += 'C';
    } else {
        append_number(buf_, row + 1);
        buf_ += ';';
        append_number(buf_, col + 1);
        buf_ += 'H';
    }
    pen_col_ = col;
    pen_row_ = row;
}

void ScreenWriter::set_pen(Rgb fg, Rgb bg) {
    // With the pen unknown both colours are sent, since the remembered ones may not be what the
    // terminal has.
    bool set_fg = !pen_known_ || fg != pen_fg_, set_bg = !pen_known_ || bg != pen_bg_;
    if (!set_fg && !set_bg) return;
    buf_ += "\x1b[";
    if (set_fg) append_sgr_colour(buf_, false, fg, mode_);
    if (set_fg && set_bg) buf_ += ';';
    if (set_bg) append_sgr_colour(buf_, true, bg, mode_);
    buf_ += 'm';
    pen_fg_ = fg;
    pen_bg_ = bg;
    pen_known_ = true;
}

void ScreenWriter::draw_cell(const TermCell& c, int col, int row) {
    move_to(col, row);
    set_pen(c.fg, c.bg);
    append_utf8(buf_, c.ch);
    if (cell_width_ == 2) buf_ += ' ';
    pen_col_ += cell_width_;
    // At the right margin the terminal waits to wrap; and a character of
    // doubtful width may have moved it further.
    if (pen_col_ >= term_cols_ || !surely_narrow(c.ch)) pen_col_ = pen_row_ = -1;
}

std::vector<std::string> clip_notice(int term_cols, int term_rows, int pc_cols, int pc_rows) {
    const std::string term = "Terminal " + std::to_string(term_cols) + "x" + std::to_string(term_rows);
    const std::string pc = std::to_string(pc_cols) + "x" + std::to_string(pc_rows);
    const std::string enlarge = "enlarge it to see all.";
    // The fullest form that fits: on one line, on two, then in fewer words.
    const std::vector<std::vector<std::string>> forms = {
        {term + " is smaller than the PC screen (" + pc + "): " + enlarge},
        {term + " is smaller than the PC screen (" + pc + "):", enlarge},
        {term + ", PC screen " + pc + ":", enlarge},
        {term + " < " + pc + ":", enlarge},
        {"Enlarge to " + pc + "."},
    };
    for (const auto& form : forms) {
        if (int(form.size()) >= term_rows) continue;  // leave a line of the picture
        // For a 60x20 terminal and an 80x25 screen the one-line form takes 76 characters and
        // fails; the longer line of the next form takes 53, so that form is chosen.
        bool fits = true;
        for (const auto& line : form) fits = fits && int(line.size()) <= term_cols;
        if (fits) return form;
    }
    std::string line = forms.back()[0];
    line.resize(std::size_t(std::max(term_cols, 0)));
    return {line};
}

void ScreenWriter::draw_notice() {
    set_pen(kNoticeFg, kNoticeBg);
    for (std::size_t i = 0; i < notice_.size(); ++i) {
        // Directly below the picture, not always at the terminal's bottom: 25 PC rows on a 60x40
        // terminal put the notice at row 25.
        const int row = shown_rows_ + int(i);
        if (row >= term_rows_) break;
        std::string text = notice_[i];
        text.resize(std::size_t(term_cols_), ' ');
        move_to(0, row);
        buf_ += text;
        pen_col_ = pen_row_ = -1;
    }
}

void ScreenWriter::place_cursor(const TextCursor& c) {
    // A cursor in the clipped part is hidden, having no place on the terminal.
    bool visible = c.visible && c.col < shown_cols_ && c.row < shown_rows_;
    TextCursor want = visible ? c : TextCursor{};
    int col = origin_col_ + want.col * cell_width_, row = origin_row_ + want.row;
    if (visible) {
        move_to(col, row);
        if (!cursor_shape_known_ || cursor_block_sent_ != want.block) {
            buf_ += want.block ? "\x1b[1 q" : "\x1b[3 q";  // blinking, as the VGA's
            cursor_block_sent_ = want.block;
            cursor_shape_known_ = true;
        }
    }
    if (visible != cursor_shown_.visible || full_redraw_) buf_ += visible ? "\x1b[?25h" : "\x1b[?25l";
    cursor_shown_ = want;
}

std::size_t ScreenWriter::present(const TextScreen& s, OutputSink& out) {
    buf_.clear();
    if (s.columns != pc_cols_ || s.rows != pc_rows_ || s.cell_width != cell_width_ || s.border != border_)
        full_redraw_ = true;
    bool full = full_redraw_;
    if (full) {
        layout(s);
        // The reset below drops the terminal's colours, so the pen is forgotten first and
        // set_pen() sends both. The border colour must be set before the clear, because terminals
        // that erase with the current background fill the margins with it.
        pen_known_ = false;
        pen_col_ = pen_row_ = -1;
        buf_ += "\x1b[0m";
        set_pen(s.border, s.border);
        buf_ += "\x1b[2J";
    }
    bool drew = false;
    for (int r = 0; r < shown_rows_; ++r) {
        for (int c = 0; c < shown_cols_; ++c) {
            const TermCell& cell = s.at(c, r);
            TermCell& shown = shown_[std::size_t(r) * pc_cols_ + c];
            if (!full && cell == shown) continue;
            draw_cell(cell, origin_col_ + c * cell_width_, origin_row_ + r);
            shown = cell;
            drew = true;
        }
    }
    // Later partial frames leave the notice standing, as cells are drawn only above it.
    if (full && clipped_) draw_notice();

    // Drawing moved the terminal's cursor: put it back where the PC has it.
    TextCursor cursor = s.cursor;
    if (drew || full || !(cursor == cursor_shown_)) place_cursor(cursor);
    // Cleared only now, because place_cursor() reads it to send the cursor's visibility again.
    full_redraw_ = false;
    if (buf_.empty()) return 0;
    out.write(buf_);
    return buf_.size();
}

void ScreenWriter::pc_cell_at(int term_col, int term_row, int& col, int& row) const {
    // Positions in the margins go to the nearest edge cell. With origin 10 and cell width 2,
    // column 15 gives (15 - 10) / 2 = 2. The upper bounds are kept at 0 or more because std::clamp
    // needs ordered limits even when no row is shown.
    col = std::clamp((term_col - origin_col_) / std::max(cell_width_, 1), 0, std::max(shown_cols_ - 1, 0));
    row = std::clamp(term_row - origin_row_, 0, std::max(shown_rows_ - 1, 0));
}

}  // namespace host::terminal
