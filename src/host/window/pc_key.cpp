#include "host/window/pc_key.h"

#include "pc/keyboard.h"

namespace host {

bool is_shift_or_lock(PcKey key) {
    switch (key.scan) {
        case pc::scan::kCtrl: case pc::scan::kLShift: case pc::scan::kRShift: case pc::scan::kAlt:
        case pc::scan::kCapsLock: case pc::scan::kNumLock: case pc::scan::kScrollLock:
        case pc::scan::kIns:  // the BIOS toggles its insert state on each make code
            return true;
        default:
            return false;
    }
}

}  // namespace host
