#include "kelvorad/actions.h"

#include <cstring>

namespace kel {
namespace {

// Scan codes of the extended keys the editor knows.
enum Scan {
    kF2 = 60, kF3 = 61, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68,
    kHome = 71, kEnd = 79, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kDown = 80, kPgDn = 81, kDel = 83,
    kAltE = 18, kAltR = 19, kAltF = 33, kAltX = 45, kAltV = 47,
};

Action extended_key(int scan) {
    switch (scan) {
        case kHome: return Action::edit(Cmd::Home);
        case kEnd: return Action::edit(Cmd::End);
        case kUp: return Action::edit(Cmd::Up);
        case kDown: return Action::edit(Cmd::Down);
        case kLeft: return Action::edit(Cmd::Left);
        case kRight: return Action::edit(Cmd::Right);
        case kPgUp: return Action::edit(Cmd::ShiftUp);
        case kPgDn: return Action::edit(Cmd::ShiftDown);
        case kDel: return Action::edit(Cmd::Clear);
        case kF2: return Action::program(AppCmd::Save);
        case kF3: return Action::program(AppCmd::Open);
        case kF5: return Action::edit(Cmd::Play);
        case kF6: return Action::edit(Cmd::Cycle);
        case kF7: return Action::edit(Cmd::Bounce);
        case kF8: return Action::edit(Cmd::Slower);
        case kF9: return Action::edit(Cmd::Faster);
        case kF10:
        case kAltF: return Action::program(AppCmd::Menu, 0);
        case kAltE: return Action::program(AppCmd::Menu, 1);
        case kAltR: return Action::program(AppCmd::Menu, 2);
        case kAltV: return Action::program(AppCmd::Menu, 3);
        case kAltX: return Action::program(AppCmd::Quit);
        default: return {};
    }
}

}  // namespace

Action action_for_key(int code, bool extended) {
    if (extended) return extended_key(code);
    // Colours: a hex digit for the left colour, with SHIFT for the right one.
    if (code >= '0' && code <= '9') return Action::colour(code - '0', 0);
    if (code >= 'a' && code <= 'f') return Action::colour(10 + code - 'a', 0);
    if (code >= 'A' && code <= 'F') return Action::colour(10 + code - 'A', 1);
    static const char kShiftedDigits[] = ")!@#$%^&*(";
    if (code > 0 && code < 128)
        if (const char* at = std::strchr(kShiftedDigits, code); at && *at) return Action::colour(int(at - kShiftedDigits), 1);
    switch (code) {
        case ' ': return Action::edit(Cmd::PaintLeft);
        case 13: return Action::edit(Cmd::PaintRight);
        case 27: return Action::edit(Cmd::Cancel);
        case 'p': return Action::edit(Cmd::Pencil);
        case 'l': return Action::edit(Cmd::Line);
        case 'r': return Action::edit(Cmd::Rectangle);
        case 's': return Action::edit(Cmd::Bar);
        case 'g': return Action::edit(Cmd::Fill);
        case 'i': return Action::edit(Cmd::Picker);
        case 'm': return Action::edit(Cmd::Mirror);
        case 'v': return Action::edit(Cmd::Flip);
        case '<': return Action::edit(Cmd::ShiftLeft);
        case '>': return Action::edit(Cmd::ShiftRight);
        case 'x': return Action::edit(Cmd::SwapColours);
        case 'z':
        case 26: return Action::edit(Cmd::Undo);  // z, CTRL+Z
        case 'y':
        case 25: return Action::edit(Cmd::Redo);  // y, CTRL+Y
        case 'n': return Action::edit(Cmd::AddFrame);
        case '=': return Action::edit(Cmd::DuplicateFrame);
        case '-': return Action::edit(Cmd::DeleteFrame);
        case '[': return Action::edit(Cmd::FrameEarlier);
        case ']': return Action::edit(Cmd::FrameLater);
        case ',': return Action::edit(Cmd::PreviousFrame);
        case '.': return Action::edit(Cmd::NextFrame);
        case 'o': return Action::edit(Cmd::Onion);
        case 'w': return Action::edit(Cmd::Play);
        case '{': return Action::edit(Cmd::Slower);
        case '}': return Action::edit(Cmd::Faster);
        case 19: return Action::program(AppCmd::Save);   // CTRL+S
        case 15: return Action::program(AppCmd::Open);   // CTRL+O
        case 'q': return Action::program(AppCmd::Quit);
        default: return {};
    }
}

}  // namespace kel
