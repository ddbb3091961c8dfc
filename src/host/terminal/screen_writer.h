// Draws the PC's text screen on a terminal, writing only the cells that
// differ from what the terminal already shows. The picture is centred in a
// terminal larger than the PC's screen, with the border colour around it,
// and clipped with a notice on its last lines in a smaller one.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "host/terminal/output_sink.h"
#include "host/terminal/text_screen.h"

namespace host::terminal {

// What a terminal of term_cols x term_rows cells says when it is smaller than
// the PC's pc_cols x pc_rows screen: the fullest wording that fits, one line
// or two.
std::vector<std::string> clip_notice(int term_cols, int term_rows, int pc_cols, int pc_rows);

class ScreenWriter {
public:
    explicit ScreenWriter(ColourMode mode) : mode_(mode) {}

    // The terminal's size in cells; the next frame redraws everything.
    void resize(int columns, int rows);
    // The terminal's contents are unknown (after a mode change, or another
    // picture): the next frame redraws everything.
    void invalidate() { full_redraw_ = true; }

    // Brings the terminal to show `s` with one write to `out`, or none when
    // nothing changed. Returns the number of bytes written.
    std::size_t present(const TextScreen& s, OutputSink& out);

    // The PC cell under a terminal cell (clamped to the screen shown).
    void pc_cell_at(int term_col, int term_row, int& col, int& row) const;

    bool clipped() const { return clipped_; }
    int terminal_columns() const { return term_cols_; }
    int terminal_rows() const { return term_rows_; }

private:
    void layout(const TextScreen& s);
    void draw_cell(const TermCell& c, int term_col, int term_row);
    void move_to(int term_col, int term_row);
    void set_pen(Rgb fg, Rgb bg);
    void draw_notice();
    void place_cursor(const TextCursor& c);

    ColourMode mode_;
    int term_cols_ = 80, term_rows_ = 25;
    bool full_redraw_ = true;

    // Layout of the PC screen on the terminal.
    int pc_cols_ = 0, pc_rows_ = 0;
    int cell_width_ = 1;        // 2 in 40-column modes
    int origin_col_ = 0, origin_row_ = 0;
    int shown_cols_ = 0, shown_rows_ = 0;
    bool clipped_ = false;
    std::vector<std::string> notice_;  // its lines, when clipped
    Rgb border_;

    std::vector<TermCell> shown_;  // what the terminal shows, PC cell by cell
    TextCursor cursor_shown_;
    bool cursor_block_sent_ = false, cursor_shape_known_ = false;

    // The terminal's cursor and colours while a frame is written.
    std::string buf_;
    int pen_col_ = -1, pen_row_ = -1;
    bool pen_known_ = false;
    Rgb pen_fg_, pen_bg_;
};

}  // namespace host::terminal
