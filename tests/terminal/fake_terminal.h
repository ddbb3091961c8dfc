// A small terminal emulator for tests: it plays the bytes a host writes onto
// a grid of cells, so that tests can compare what a person would see.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/terminal/output_sink.h"
#include "host/terminal/text_screen.h"

namespace host::terminal {

class FakeTerminal : public OutputSink {
public:
    FakeTerminal(int cols, int rows) : cols_(cols), rows_(rows), grid_(std::size_t(cols) * rows) {}

    void write(std::string_view bytes) override;

    const TermCell& at(int col, int row) const { return grid_[std::size_t(row) * cols_ + col]; }
    std::string row_text(int row) const;  // UTF-8

    std::vector<std::size_t> writes;  // bytes of each write
    std::string errors;               // anything a real terminal would not like
    int cursor_col = 0, cursor_row = 0;
    bool cursor_visible = true;
    int cursor_style = 0;  // DECSCUSR
    int printed = 0;       // characters drawn, all writes together

private:
    void csi(std::string_view params, char final, char marker, char intermediate);
    void print(char32_t ch);

    int cols_, rows_;
    std::vector<TermCell> grid_;
    Rgb fg_{170, 170, 170}, bg_{};
    bool pending_wrap_ = false;
};

}  // namespace host::terminal
