// Files of a classic program: its fopen, freopen, remove and rename (which
// brix_classic.h gives these names) and its C++ file streams resolve names
// on the emulated drive while the PC runs, by the drive's rules: inside the
// data directory after links, regardless of case, or refused as missing.
// Before and after the run they are the C library's.
#include <cerrno>
#include <cstdio>
#include <string>

#include "classic/include/brix_files.h"
#include "pc/machine.h"
#include "runtime/dosio.h"

namespace {

bool on_the_drive() { return pc::Machine::exists(); }

}  // namespace

extern "C" std::FILE* brix_fopen(const char* name, const char* mode) {
    if (!on_the_drive()) return std::fopen(name, mode);
    return dos_fopen(name, mode);
}

extern "C" std::FILE* brix_freopen(const char* name, const char* mode, std::FILE* stream) {
    if (!name || !on_the_drive()) return std::freopen(name, mode, stream);
    std::string path = dos_path(name);
    if (path.empty()) {
        // As freopen does when the new file cannot be opened.
        if (stream) std::fclose(stream);
        errno = ENOENT;
        return nullptr;
    }
    // The standard streams are the run's own, on DOS: the file takes the
    // stream's place, and the run puts its own back when it ends.
    std::FILE** standard = stream == stdout ? &stdout : stream == stderr ? &stderr : stream == stdin ? &stdin : nullptr;
    if (standard) {
        std::FILE* f = std::fopen(path.c_str(), mode);
        if (f) *standard = f;
        return f;
    }
    return std::freopen(path.c_str(), mode, stream);
}

extern "C" int brix_remove(const char* name) {
    if (!on_the_drive()) return std::remove(name);
    std::string path = dos_path(name);
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    return std::remove(path.c_str());
}

extern "C" int brix_rename(const char* from, const char* to) {
    if (!on_the_drive()) return std::rename(from, to);
    std::string a = dos_path(from), b = dos_path(to);
    if (a.empty() || b.empty()) {
        errno = ENOENT;
        return -1;
    }
    return std::rename(a.c_str(), b.c_str());
}

std::string brix_stream_path(const char* name) {
    if (!name) return "";
    if (!on_the_drive()) return name;
    return dos_path(name);
}
