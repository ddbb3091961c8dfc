// Readable forms of the input events, for test failure messages.
#pragma once
#include <ostream>

#include "host/terminal/input_event.h"

namespace host::terminal {
void PrintTo(const KeyEvent& e, std::ostream* os);
void PrintTo(const MouseEvent& e, std::ostream* os);
void PrintTo(const Reply& e, std::ostream* os);
void PrintTo(const InputEvent& e, std::ostream* os);
}  // namespace host::terminal
