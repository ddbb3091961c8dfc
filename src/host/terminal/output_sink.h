// Where a frame's bytes go: the terminal, or a test's recorder.
#pragma once
#include <string_view>

namespace host::terminal {

class OutputSink {
public:
    virtual ~OutputSink() = default;
    // One whole frame: a terminal gets it in a single write().
    virtual void write(std::string_view bytes) = 0;
};

}  // namespace host::terminal
