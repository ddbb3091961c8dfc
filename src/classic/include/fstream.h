/* File streams as C++ programs of the period included them. Their names
 * are names on the emulated drive, as fopen()'s are (see brix_files.h and
 * docs/classic-programs.md): a name the drive refuses opens nothing. */
#ifndef BRIX_CLASSIC_FSTREAM_H
#define BRIX_CLASSIC_FSTREAM_H

#include <fstream>

#include "iostream.h"

using std::filebuf;

/* A standard file stream whose names resolve on the emulated drive. */
template <class Stream, std::ios_base::openmode Default>
class brix_file_stream : public Stream {
public:
    brix_file_stream() {}
    explicit brix_file_stream(const char* name, std::ios_base::openmode mode = Default) { open(name, mode); }
    void open(const char* name, std::ios_base::openmode mode = Default) {
        const std::string path = brix_stream_path(name, (mode & std::ios_base::out) != 0);
        if (path.empty() || !may_open(path, mode))
            this->setstate(std::ios_base::failbit);
        else
            Stream::open(path.c_str(), mode & ~(ios::nocreate | ios::noreplace));
    }

private:
    static bool may_open(const std::string& path, std::ios_base::openmode mode) {
        const bool there = brix_stream_file_exists(path.c_str());
        return !((mode & ios::nocreate) && !there) && !((mode & ios::noreplace) && there);
    }
};

typedef brix_file_stream<std::ifstream, std::ios_base::in> ifstream;
typedef brix_file_stream<std::ofstream, std::ios_base::out> ofstream;
typedef brix_file_stream<std::fstream, std::ios_base::in | std::ios_base::out> fstream;

#endif
