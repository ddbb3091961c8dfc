#include "host/headless/trace.h"

#include <algorithm>
#include <cstdio>

namespace host {

Trace::~Trace() = default;

bool Trace::open(const std::string& path, std::string& error) {
    path_ = path;
    out_ = std::make_unique<files::WholeFileWriter>(path, files::Durability::none);
    if (out_->ok()) return true;
    error = "cannot write the trace " + path + ": " + files::describe(out_->error());
    out_.reset();
    return false;
}

void Trace::line(pc::Nanos at, const char* event, const char* key, long value) {
    if (!out_) return;
    char text[160];
    const int n = std::snprintf(text, sizeof text, "{\"t_ms\":%.3f,\"event\":\"%s\",\"%s\":%ld}\n", double(at) / 1e6,
                                event, key, value);
    if (n < 0) return;
    std::lock_guard lock(mutex_);
    out_->write(text, std::size_t(std::min<int>(n, int(sizeof text) - 1)));
}

bool Trace::close(std::string& error) {
    std::lock_guard lock(mutex_);
    if (!out_) return true;
    const bool whole = out_->commit();
    if (!whole) error = "cannot write the trace " + path_ + ": " + files::describe(out_->error());
    out_.reset();
    return whole;
}

void Trace::speaker(pc::Nanos at, unsigned hz) { line(at, "speaker", "hz", long(hz)); }
void Trace::video_mode(pc::Nanos at, unsigned mode) { line(at, "video_mode", "mode", long(mode)); }
void Trace::exit(pc::Nanos at, int code) { line(at, "exit", "code", code); }

}  // namespace host
