// A group of text Tgbuttons laid out in rows, each with the action it asks
// for. A button whose state is on (the tool in use, onion skin, playing)
// stays drawn in its pressed look.
#pragma once
#include <memory>
#include <vector>

#include "graphics/tgbutton.h"
#include "kelvorad/actions.h"

namespace kel {

struct ButtonSpec {
    const char* label;
    Action action;
};

class ButtonRows {
public:
    // Lays the buttons out from (left, top), rows kButtonRow apart, a new
    // row before a button that would pass `right`.
    void init(const std::vector<ButtonSpec>& specs, int left, int top, int right);
    // Draws each button, pressed when on(action) says so.
    template <class On>
    void show(On on) {
        for (auto& b : buttons) on(b->action) ? b->button.press() : b->button.show();
    }
    // The button under the pointer, or -1.
    int under_pointer();
    Tgbutton& button(int i) { return buttons[std::size_t(i)]->button; }
    const Action& action(int i) const { return buttons[std::size_t(i)]->action; }
    int size() const { return int(buttons.size()); }

private:
    struct Entry {
        Tgbutton button;
        Action action;
    };
    std::vector<std::unique_ptr<Entry>> buttons;
};

}  // namespace kel
