#include "host/headless/trace.h"

#include <cerrno>
#include <cstring>

namespace host {

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

bool Trace::open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) error = "cannot write the trace " + path + ": " + std::strerror(errno);
    return file_ != nullptr;
}

void Trace::line(pc::Nanos at, const char* event, const char* key, long value) {
    if (!file_) return;
    std::lock_guard lock(mutex_);
    std::fprintf(file_, "{\"t_ms\":%.3f,\"event\":\"%s\",\"%s\":%ld}\n", double(at) / 1e6, event, key, value);
    std::fflush(file_);
}

void Trace::speaker(pc::Nanos at, unsigned hz) { line(at, "speaker", "hz", long(hz)); }
void Trace::video_mode(pc::Nanos at, unsigned mode) { line(at, "video_mode", "mode", long(mode)); }
void Trace::exit(pc::Nanos at, int code) { line(at, "exit", "code", code); }

}  // namespace host
