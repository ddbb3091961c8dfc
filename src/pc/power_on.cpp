#include "pc/power_on.h"

#include <vector>

namespace pc {
namespace {

// A function's own static, so that registrations made while other files'
// statics are initialised find it ready.
std::vector<PowerOnReset>& resets() {
    static std::vector<PowerOnReset> all;
    return all;
}

}  // namespace

bool on_power_on(PowerOnReset reset) {
    resets().push_back(reset);
    return true;
}

void run_power_on_resets() {
    for (PowerOnReset reset : resets()) reset();
}

}  // namespace pc
