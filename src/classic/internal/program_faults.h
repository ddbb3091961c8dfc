// For the run of a classic program: an access through a far pointer into no
// memory (pc/memory_fault.h) ends the run, by a jump to `landing`, where
// message() says what the program did. Any other fault is the host's own,
// handed on to whatever handled it before.
#pragma once
#include <csetjmp>

namespace classic {

class ProgramFaults {
public:
    explicit ProgramFaults(sigjmp_buf& landing);
    ~ProgramFaults();
    ProgramFaults(const ProgramFaults&) = delete;
    ProgramFaults& operator=(const ProgramFaults&) = delete;

    // What the program did, once the jump came ("" before).
    static const char* message();
};

}  // namespace classic
