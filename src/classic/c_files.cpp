// Files of a classic program: its fopen, freopen, remove and rename (which
// brix_classic.h gives these names) and its C++ file streams resolve names
// on the emulated drive while the PC runs, by the drive's rules: inside the
// data directory after links, regardless of case, or refused as missing.
// Before and after the run they are the C library's.
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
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

// The handle calls of io.h take names on the drive too.
namespace {
// The host path of `name`, or "" with errno ENOENT when the drive refuses it.
std::string drive_path(const char* name) {
    std::string path = name ? dos_path(name) : std::string();
    if (path.empty()) errno = ENOENT;
    return path;
}
}  // namespace

extern "C" int brix_open(const char* name, int flags, ...) {
    mode_t mode = 0;
    if (flags & O_CREAT) {
        va_list args;
        va_start(args, flags);
        mode = mode_t(va_arg(args, unsigned));
        va_end(args);
    }
    if (!on_the_drive()) return ::open(name, flags, mode);
    std::string path = drive_path(name);
    return path.empty() ? -1 : ::open(path.c_str(), flags, mode);
}

extern "C" int brix_creat(const char* name, unsigned mode) {
    return brix_open(name, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

extern "C" int brix_access(const char* name, int amode) {
    if (!on_the_drive()) return ::access(name, amode);
    std::string path = drive_path(name);
    return path.empty() ? -1 : ::access(path.c_str(), amode);
}

extern "C" int brix_unlink(const char* name) {
    if (!on_the_drive()) return ::unlink(name);
    std::string path = drive_path(name);
    return path.empty() ? -1 : ::unlink(path.c_str());
}

std::string brix_stream_path(const char* name) {
    if (!name) return "";
    if (!on_the_drive()) return name;
    return dos_path(name);
}

bool brix_stream_file_exists(const char* path) {
    struct stat st{};
    return path && ::stat(path, &st) == 0;
}
