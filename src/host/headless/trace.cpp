#include "host/headless/trace.h"

#include <cerrno>
#include <cstring>

namespace host {

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

bool Trace::open(const std::string& path, std::string& error) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) error = "cannot write the trace " + path + ": " + std::strerror(errno);
    return file_ != nullptr;
}

void Trace::line(pc::Nanos at, const char* event, const char* key, long value) {
    if (!file_) return;
    std::lock_guard lock(mutex_);
    const bool written =
        std::fprintf(file_, "{\"t_ms\":%.3f,\"event\":\"%s\",\"%s\":%ld}\n", double(at) / 1e6, event, key, value) >= 0;
    if ((std::fflush(file_) != 0 || !written) && !write_error_) write_error_ = errno ? errno : EIO;
}

bool Trace::close(std::string& error) {
    std::lock_guard lock(mutex_);
    if (!file_) return true;
    if (std::fclose(file_) != 0 && !write_error_) write_error_ = errno ? errno : EIO;
    file_ = nullptr;
    if (!write_error_) return true;
    error = "cannot write the trace " + path_ + ": " + std::strerror(write_error_);
    return false;
}

void Trace::speaker(pc::Nanos at, unsigned hz) { line(at, "speaker", "hz", long(hz)); }
void Trace::video_mode(pc::Nanos at, unsigned mode) { line(at, "video_mode", "mode", long(mode)); }
void Trace::exit(pc::Nanos at, int code) { line(at, "exit", "code", code); }

}  // namespace host
