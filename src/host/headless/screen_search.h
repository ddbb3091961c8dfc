// One text looked for on the text screen, again and again (a script's
// `until text`): the text is put in code page 437 once, and the screen is
// searched again only when its cells changed since the last search.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/display_view.h"

namespace host {

class ScreenSearch {
public:
    // `needle` in UTF-8.
    explicit ScreenSearch(const std::string& needle);

    // True when the text stands within one row of the text screen (never
    // in graphics modes, nor when the text has a character code page 437
    // lacks).
    bool shown(const pc::DisplayView& d);

private:
    bool search(const std::uint8_t* cells, int columns, int rows) const;

    std::string needle_;  // in code page 437, each character by its lowest code
    bool possible_ = true;
    std::vector<std::uint8_t> last_cells_;  // the cells of the last search
    int last_columns_ = 0;
    bool last_result_ = false;
};

}  // namespace host
