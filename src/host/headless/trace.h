// The event trace of --trace=FILE: one JSON object a line. Lines may come
// from the run's watchdog thread as well as from the PC's. The file is
// written whole, by close(), and not waited onto the disk (every run makes it
// afresh); a device or a FIFO gets each line as it comes.
#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "files/whole_file_writer.h"
#include "pc/types.h"

namespace host {

class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool open(const std::string& path, std::string& error);
    bool is_open() const { return out_ != nullptr; }
    // Puts the file in place; false with a message when any line was lost.
    bool close(std::string& error);

    void speaker(pc::Nanos at, unsigned hz);
    void video_mode(pc::Nanos at, unsigned mode);
    void exit(pc::Nanos at, int code);

private:
    void line(pc::Nanos at, const char* event, const char* key, long value);
    std::mutex mutex_;
    std::unique_ptr<files::WholeFileWriter> out_;
    std::string path_;
};

}  // namespace host
