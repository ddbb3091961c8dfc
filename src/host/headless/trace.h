// The event trace of --trace=FILE: one JSON object a line. Lines may come
// from the run's watchdog thread as well as from the PC's.
#pragma once
#include <cstdio>
#include <mutex>
#include <string>

#include "pc/types.h"

namespace host {

class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool open(const std::string& path, std::string& error);
    bool is_open() const { return file_ != nullptr; }
    // Closes the file; false with a message when any line was lost.
    bool close(std::string& error);

    void speaker(pc::Nanos at, unsigned hz);
    void video_mode(pc::Nanos at, unsigned mode);
    void exit(pc::Nanos at, int code);

private:
    void line(pc::Nanos at, const char* event, const char* key, long value);
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::string path_;
    int write_error_ = 0;  // errno of the first line lost
};

}  // namespace host
