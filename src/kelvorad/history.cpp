#include "kelvorad/history.h"

#include <utility>

namespace kel {

void History::record(const Version& before) {
    back_.push_back(before);
    if (back_.size() > kSteps) back_.erase(back_.begin());
    ahead_.clear();
}

bool History::undo(Version& now) {
    if (back_.empty()) return false;
    ahead_.push_back(std::move(now));
    now = std::move(back_.back());
    back_.pop_back();
    return true;
}

bool History::redo(Version& now) {
    if (ahead_.empty()) return false;
    back_.push_back(std::move(now));
    now = std::move(ahead_.back());
    ahead_.pop_back();
    return true;
}

void History::clear() {
    back_.clear();
    ahead_.clear();
}

}  // namespace kel
