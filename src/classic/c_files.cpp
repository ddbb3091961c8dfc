// Files of a classic program: its fopen, freopen, remove and rename (which
// brix_classic.h gives these names) and its C++ file streams resolve names
// on the emulated drive while the PC runs, by the drive's rules: inside the
// data directory after links, regardless of case, or refused as missing;
// only a regular file (or a new one) opens.
// Before and after the run they are the C library's.
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "classic/include/brix_files.h"
#include "classic/internal/c_names.h"
#include "classic/internal/dos_streams.h"
#include "pc/machine.h"
#include "runtime/dos_devices.h"
#include "runtime/dosio.h"

namespace {

bool on_the_drive() { return pc::Machine::exists(); }

}  // namespace

extern "C" std::FILE* brix_fopen(const char* name, const char* mode) {
    if (!on_the_drive()) return std::fopen(name, mode);
    return dos_fopen(name, mode);
}

extern "C" std::FILE* brix_freopen(const char* name, const char* mode, std::FILE* stream) {
    // The standard streams are the run's own, on DOS: a file takes the
    // stream's place, and the run puts its own back when it ends.
    if (classic::is_standard(stream)) return classic::reopen_standard(stream, name, mode);
    if (!name || !on_the_drive()) return std::freopen(name, mode, stream);
    // A device in place of a file of the program's: nothing is /dev/null;
    // the console is no file of the host, so the stream is closed, as
    // freopen leaves one it cannot reopen.
    const DosDevice device = dos_device(name);
    if (device == DosDevice::nothing) return std::freopen("/dev/null", mode, stream);
    const bool refused = device == DosDevice::console || (mode && (*mode == 'w' || *mode == 'a') && !dos_name_creatable(name));
    std::string path = refused ? std::string() : dos_path(name);
    if (path.empty()) errno = ENOENT;
    if (path.empty() || !dos_regular_or_new(path)) {
        // As freopen does when the new file cannot be opened.
        if (stream) std::fclose(stream);
        return nullptr;
    }
    return std::freopen(path.c_str(), mode, stream);
}

extern "C" int brix_fclose(std::FILE* stream) {
    int result = 0;
    if (classic::close_standard(stream, result)) return result;
    return std::fclose(stream);
}

extern "C" int brix_fileno(std::FILE* stream) {
    const int handle = classic::standard_handle(stream);
    return handle >= 0 ? handle : ::fileno(stream);
}

extern "C" long brix_read(int handle, void* bytes, unsigned long n) {
    if (handle == 0 && classic::is_standard(stdin)) return classic::read_standard(handle, bytes, n);
    return long(::read(handle, bytes, n));
}

extern "C" long brix_write(int handle, const void* bytes, unsigned long n) {
    if ((handle == 1 || handle == 2) && classic::is_standard(handle == 1 ? stdout : stderr))
        return classic::write_standard(handle, bytes, n);
    return long(::write(handle, bytes, n));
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
    std::string a = dos_path(from), b = dos_name_creatable(to) ? dos_path(to) : std::string();
    if (a.empty() || b.empty()) {
        errno = ENOENT;
        return -1;
    }
    return std::rename(a.c_str(), b.c_str());
}

// The handle calls of io.h take names on the drive too, and open only what
// fopen opens: a regular file (nothing blocks on a FIFO).
namespace {
// The host path of `name`, or "" with errno ENOENT when the drive refuses it.
std::string drive_path(const char* name) {
    std::string path = name ? dos_path(name) : std::string();
    if (path.empty()) errno = ENOENT;
    return path;
}
}  // namespace

extern "C" int brix_open(const char* name, int flags, ...) {
    flags &= ~(BRIX_O_TEXT | BRIX_O_BINARY);  // a file has no text mode here
    mode_t mode = 0;
    if (flags & O_CREAT) {
        va_list args;
        va_start(args, flags);
        mode = mode_t(va_arg(args, unsigned));
        va_end(args);
    }
    if (!on_the_drive()) return ::open(name, flags, mode);
    // NUL and its kin are /dev/null; the console has no handle of the host
    // (stdin, stdout and stderr are DOS's handles 0, 1 and 2).
    if (const DosDevice device = dos_device(name); device != DosDevice::none) {
        if (device == DosDevice::nothing) return ::open("/dev/null", flags & ~(O_CREAT | O_TRUNC | O_EXCL));
        errno = EACCES;
        return -1;
    }
    if ((flags & O_CREAT) && !dos_name_creatable(name)) {
        errno = ENOENT;
        return -1;
    }
    std::string path = drive_path(name);
    return path.empty() ? -1 : dos_open_regular(path, flags, mode);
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

std::string brix_stream_path(const char* name, bool creates) {
    if (!name) return "";
    if (!on_the_drive()) return name;
    // NUL and its kin read as empty and take every write; the console is
    // no file of the host (a stream on it fails: use cin and cout).
    if (const DosDevice device = dos_device(name); device != DosDevice::none)
        return device == DosDevice::nothing ? "/dev/null" : "";
    if (creates && !dos_name_creatable(name)) return "";
    std::string path = dos_path(name);
    return !path.empty() && dos_regular_or_new(path) ? path : "";
}

bool brix_stream_file_exists(const char* path) {
    struct stat st{};
    return path && ::stat(path, &st) == 0;
}

BRIX_C(int, setmode, (int handle, int mode)) {
    if (mode != BRIX_O_TEXT && mode != BRIX_O_BINARY) {
        errno = EINVAL;
        return -1;
    }
    const int was = classic::set_standard_mode(handle, mode == BRIX_O_BINARY);
    if (was >= 0) return was ? BRIX_O_BINARY : BRIX_O_TEXT;
    if (::fcntl(handle, F_GETFD) < 0) {
        errno = EBADF;
        return -1;
    }
    return BRIX_O_BINARY;  // a file has no text mode here
}
