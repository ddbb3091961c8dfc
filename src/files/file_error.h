// Why a file could not be read or written, in the few causes a person can
// act on, with the errno behind it.
#pragma once
#include <string>

namespace files {

enum class Failure {
    none,
    missing,        // no such file, or its folder is missing
    folder,         // a folder stands where a file was named
    not_regular,    // a socket, a block device, a link to nowhere, ...
    no_reader,      // a FIFO that no program reads
    permission,     // the user may not write (or read) it
    read_only,      // a read-only file system
    disk_full,      // no space or quota left
    name_too_long,
    too_large,      // larger than the reader takes
    other,
};

struct FileError {
    Failure kind = Failure::none;
    int code = 0;  // the errno behind it, 0 when there is none

    explicit operator bool() const { return kind != Failure::none; }
};

// The cause of a failed call from its errno.
FileError from_errno(int code);

// A short lower-case phrase for messages: "permission denied", "it is a
// folder", "the disk is full", ...
std::string describe(const FileError& e);

}  // namespace files
