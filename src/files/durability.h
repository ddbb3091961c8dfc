// Whether a file we write waits to reach the disk before it takes its name.
#pragma once

namespace files {

// Either way a reader sees the old file or the whole new one, never part of
// it. A durable file is on the disk (fsync) before it is named, so that it
// survives a crash of the whole system too; without the wait, such a crash
// within a few seconds of the writing may lose the new file.
enum class Durability {
    durable,  // every file a person keeps
    none,     // files every run makes afresh: a test's snapshots, a trace
};

}  // namespace files
