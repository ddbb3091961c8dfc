#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace files {

int open_regular(const std::string& path, int flags, FileError& error, unsigned mode) {
    // O_NONBLOCK so that opening a FIFO returns at once; what it opened is
    // looked at before anything is read or cut short.
    const int fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode_t(mode));
    if (fd < 0) {
        error = from_errno(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = from_errno(errno);
    } else if (S_ISDIR(st.st_mode)) {
        error = {Failure::folder, EISDIR};
    } else if (!S_ISREG(st.st_mode)) {
        error = {Failure::not_regular, 0};
    } else if ((flags & O_TRUNC) && ::ftruncate(fd, 0) != 0) {
        error = from_errno(errno);
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        error = from_errno(errno);
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

FileError check_regular(const std::string& path) {
    FileError e;
    const int fd = open_regular(path, O_RDONLY, e);
    if (fd >= 0) ::close(fd);
    return e;
}

bool read_regular_file(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t max_bytes,
                       FileError& error) {
    FileError e;
    const int fd = open_regular(path, O_RDONLY, e);
    if (fd < 0) {
        error = e;
        return false;
    }
    std::vector<std::uint8_t> out;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && std::uint64_t(st.st_size) <= max_bytes) out.reserve(std::size_t(st.st_size));
    // One byte past the limit tells a file that is too large from one that
    // is exactly at it, also when it grows while it is read.
    std::uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            e = from_errno(errno);
            break;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
        if (out.size() > max_bytes) {
            e = {Failure::too_large, EFBIG};
            break;
        }
    }
    ::close(fd);
    if (e) {
        error = e;
        return false;
    }
    bytes = std::move(out);
    return true;
}

}  // namespace files
