/*
 * Packs text buttons into rows by the pixel width of their labels, and tells which one the pointer
 * is on.
 */
#include "kelvorad/button_rows.h"

#include "bgi/graphics.h"
#include "kelvorad/layout.h"

namespace kel {

void ButtonRows::init(const std::vector<ButtonSpec>& specs, int left, int top, int right) {
    buttons.clear();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    int x = left, y = top;
    for (const ButtonSpec& spec : specs) {
        const int width = textwidth(spec.label) + 10;
        // Without x > left, a button too wide for an empty row would first skip that row.
        if (x > left && x + width > right) x = left, y += kButtonRow;
        auto entry = std::make_unique<Entry>();
        entry->button.init(int16_t(x), int16_t(y), spec.label, 0);
        entry->action = spec.action;
        x += width + 4;
        buttons.push_back(std::move(entry));
    }
}

int ButtonRows::under_pointer() {
    for (int i = 0; i < size(); ++i)
        if (buttons[std::size_t(i)]->button.inside()) return i;
    return -1;
}

}  // namespace kel
