/*
 * Writes input events as one-line text. GoogleTest finds PrintTo through the argument's namespace,
 * so the overloads live beside the event types.
 */
#include "print_events.h"

namespace host::terminal {

void PrintTo(const KeyEvent& e, std::ostream* os) {
    *os << "Key{" << int(e.key);
    // std::hex sticks to the stream, so without std::dec the mods would print in hex too.
    if (e.key == Key::Char) *os << " ch=U+" << std::hex << std::uint32_t(e.ch) << " base=U+" << std::uint32_t(e.base) << std::dec;
    *os << " mods=" << int(e.mods) << " action=" << int(e.action) << "}";
}

void PrintTo(const MouseEvent& e, std::ostream* os) {
    *os << "Mouse{kind=" << int(e.kind) << " " << e.col << "," << e.row << " buttons=" << e.buttons << "}";
}

void PrintTo(const Reply& e, std::ostream* os) {
    *os << "Reply{" << int(e.kind);
    for (int p : e.params) *os << " " << p;
    *os << "}";
}

void PrintTo(const InputEvent& e, std::ostream* os) {
    std::visit([os](const auto& v) { PrintTo(v, os); }, e);
}

}  // namespace host::terminal
