// The event trace of --trace=FILE read back: one event a line.
#pragma once
#include <string>
#include <vector>

struct TraceEvent {
    double t_ms = 0;
    std::string event;  // "speaker", "video_mode", "exit"
    long value = 0;     // its number: hz, mode or code
};

// Every event of the file, in order; a line that is not an event stops the
// test with a failure naming it.
std::vector<TraceEvent> read_trace(const std::string& path);
