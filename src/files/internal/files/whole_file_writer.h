// The one writer of the files we write: a file is written whole or not at
// all. The bytes go to an unnamed file in the target's folder (O_TMPFILE),
// which is linked in under the target's name only once every byte is
// written, so that even a process killed outright leaves nothing behind; where
// the file system has no unnamed files, a named temporary file beside the
// target takes its place, renamed over it at the end.
//
// Only a regular file is ever replaced, and only one the user may write; it
// keeps its mode (and, for root, its owner). A link to a file writes that
// file. A character device or a FIFO named as the target is written
// straight to (so /dev/null takes a recording); a folder, a socket, a block
// device or a FIFO that nobody reads is refused before anything is written.
// A durable file (the default) is on the disk before it has its name
// (durability.h).
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/durability.h"
#include "files/file_error.h"

namespace files {

class WholeFileWriter {
public:
    // Looks at the target and opens where the bytes go; ok() tells whether
    // that went through, error() why not.
    explicit WholeFileWriter(const std::string& path, Durability durability = Durability::durable);
    // Without commit(): what was written goes, the target stays as it was.
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Nothing has failed so far.
    bool ok() const { return !error_; }
    const FileError& error() const { return error_; }
    // The target is a device or a FIFO: the bytes go straight to it, and
    // what is written cannot be written over again (write_at).
    bool streaming() const { return streaming_; }

    bool write(const void* bytes, std::size_t n);
    // Writes over bytes already written (a header completed at the end);
    // not for a streaming target.
    bool write_at(std::uint64_t offset, const void* bytes, std::size_t n);
    // Puts the file in place; true when the target now holds exactly what
    // was written. After any failure the target is as it was.
    bool commit();
    // For a process about to end without commit(), from any thread or a
    // signal handler: removes a named temporary file now.
    void abandon() noexcept;

private:
    // What a replaced file had, for the new one to keep.
    struct Original {
        mode_t mode;
        uid_t owner;
        gid_t group;
    };

    void open_target(const std::string& path);
    void open_stream();
    void open_temporary(const std::string& folder, const Original* old);
    bool link_in();
    void fail(FileError e);
    void discard() noexcept;

    std::string target_;  // the file that takes the bytes (a link's target)
    std::string temp_;    // the named temporary file, when there is one
    int fd_ = -1;
    bool existed_ = false;
    bool streaming_ = false;
    bool committed_ = false;
    Durability durability_;
    FileError error_;
};

// The whole of `bytes` as the file `path`, through a WholeFileWriter.
bool write_whole_file(const std::string& path, const void* bytes, std::size_t n, FileError& error,
                      Durability durability = Durability::durable);

}  // namespace files
