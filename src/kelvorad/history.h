// Undo and redo: whole states of the document, the newest last. A state is
// at most 32 frames of 32x32, so keeping whole states is simple and cheap.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kelvorad/document.h"

namespace kel {

// A document with the number that names this state of it (two states with
// the same number are the same picture).
struct Version {
    Document doc;
    std::uint64_t id = 0;
};

class History {
public:
    static constexpr std::size_t kSteps = 100;

    // The state before a change; forgets what could be redone, and the
    // oldest state beyond kSteps.
    void record(const Version& before);
    // Swaps `now` with the state before it (undo) or after it (redo); false
    // when there is none.
    bool undo(Version& now);
    bool redo(Version& now);
    void clear();
    std::size_t undoable() const { return back_.size(); }
    std::size_t redoable() const { return ahead_.size(); }

private:
    std::vector<Version> back_, ahead_;
};

}  // namespace kel
