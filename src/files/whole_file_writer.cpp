#include "files/whole_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace files {
namespace {

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name for a temporary file in `folder`, short whatever the target's name
// (a target near the longest name a folder takes still gets one).
std::string temporary_name(const std::string& folder) {
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[8] = {};
    // getentropy, not getrandom: every C library we build with has it.
    if (::getentropy(random, sizeof random) != 0) {
        static unsigned counter = 0;
        const unsigned mix = unsigned(::getpid()) * 2654435761u + ++counter * 40503u;
        for (std::size_t i = 0; i < sizeof random; ++i) random[i] = static_cast<unsigned char>(mix >> (i * 4));
    }
    std::string name = folder + "/.brx";
    for (unsigned char r : random) name += kDigits[r % 36];
    return name;
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool write_all(int fd, const void* bytes, std::size_t n, int& error) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    while (n > 0) {
        const ssize_t done = ::write(fd, p, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            error = done < 0 ? errno : ENOSPC;
            return false;
        }
        p += done;
        n -= std::size_t(done);
    }
    return true;
}

// Gives the unnamed file `fd` the name `name`. Linking by descriptor needs a
// capability that only root has; /proc names the same file for everyone.
int link_unnamed(int fd, const std::string& name) {
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno != ENOENT && errno != EPERM) return errno;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

}  // namespace

WholeFileWriter::WholeFileWriter(const std::string& path, Durability durability) : durability_(durability) {
    open_target(path);
}

WholeFileWriter::~WholeFileWriter() { discard(); }

void WholeFileWriter::fail(FileError e) {
    if (!error_) error_ = e;
    discard();
}

void WholeFileWriter::discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

void WholeFileWriter::abandon() noexcept {
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void WholeFileWriter::open_target(const std::string& path) {
    if (path.empty()) return fail({Failure::missing, ENOENT});
    target_ = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return fail(from_errno(errno));
        return open_temporary(folder_of(target_), nullptr);
    }
    if (S_ISLNK(st.st_mode)) {
        // A link to nowhere is not followed, since that would make a file
        // wherever it points.
        if (::stat(path.c_str(), &st) != 0)
            return fail(errno == ENOENT ? FileError{Failure::not_regular, ENOENT} : from_errno(errno));
        if (S_ISREG(st.st_mode)) {
            // The file the link leads to is the one replaced; the link stays.
            char* real = ::realpath(path.c_str(), nullptr);
            if (!real) return fail(from_errno(errno));
            target_ = real;
            std::free(real);
        }
    }
    if (S_ISDIR(st.st_mode)) return fail({Failure::folder, EISDIR});
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return open_stream();
    if (!S_ISREG(st.st_mode)) return fail({Failure::not_regular, 0});
    // The kernel's own answer to "may this user write it" (mode, ACLs, a
    // read-only mount), for the effective user, asked without opening it.
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return fail(from_errno(errno));
    existed_ = true;
    const Original old{st.st_mode, st.st_uid, st.st_gid};
    open_temporary(folder_of(target_), &old);
}

void WholeFileWriter::open_stream() {
    // Non-blocking, so that a FIFO nobody reads is refused at once (ENXIO)
    // rather than waited on; writes then block as usual.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) return fail(from_errno(errno));
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)))
        return fail({Failure::not_regular, 0});
    if (::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) return fail(from_errno(errno));
    streaming_ = true;
}

void WholeFileWriter::open_temporary(const std::string& folder, const Original* old) {
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        // A system that took the flags for something else.
        ::close(fd_);
        fd_ = -1;
        errno = EOPNOTSUPP;
    }
    if (fd_ < 0) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return fail(from_errno(errno));
        std::string name = temporary_name(folder);
        for (int tries = 0; tries < 8; ++tries) {
            fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ >= 0 || errno != EEXIST) break;
            name = temporary_name(folder);
        }
        if (fd_ < 0) return fail(from_errno(errno));
        temp_ = name;
        if (!old && ::fchmod(fd_, new_file_mode()) != 0) return fail(from_errno(errno));
    }
    if (!old) return;
    // The owner first: changing it clears the set-id bits that the mode
    // then puts back. A user who is not root keeps at least the group where
    // the group is theirs.
    if (::geteuid() == 0) {
        if (::fchown(fd_, old->owner, old->group) != 0) return fail(from_errno(errno));
    } else if (old->group != ::getegid()) {
        (void)::fchown(fd_, uid_t(-1), old->group);
    }
    if (::fchmod(fd_, old->mode & 07777) != 0) return fail(from_errno(errno));
}

bool WholeFileWriter::write(const void* bytes, std::size_t n) {
    if (!ok()) return false;
    int e = 0;
    if (!write_all(fd_, bytes, n, e)) fail(from_errno(e));
    return ok();
}

bool WholeFileWriter::write_at(std::uint64_t offset, const void* bytes, std::size_t n) {
    if (!ok()) return false;
    if (streaming_) {
        fail({Failure::other, ESPIPE});
        return false;
    }
    const auto* p = static_cast<const unsigned char*>(bytes);
    while (n > 0) {
        const ssize_t done = ::pwrite(fd_, p, n, off_t(offset));
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            fail(from_errno(done < 0 ? errno : ENOSPC));
            return false;
        }
        p += done, n -= std::size_t(done), offset += std::uint64_t(done);
    }
    return true;
}

// Gives the finished unnamed file the target's name: directly when there
// was none, else under a temporary name renamed over the old file (a link
// never replaces a name).
bool WholeFileWriter::link_in() {
    if (!existed_) {
        const int e = link_unnamed(fd_, target_);
        if (e != 0) fail(e == EEXIST ? FileError{Failure::other, EEXIST} : from_errno(e));
        return ok();
    }
    std::string name = temporary_name(folder_of(target_));
    int e = link_unnamed(fd_, name);
    for (int tries = 0; e == EEXIST && tries < 8; ++tries) e = link_unnamed(fd_, name = temporary_name(folder_of(target_)));
    if (e != 0) {
        fail(from_errno(e));
        return false;
    }
    temp_ = name;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        fail(from_errno(errno));
        return false;
    }
    temp_.clear();
    return true;
}

bool WholeFileWriter::commit() {
    if (!ok() || committed_) return ok() && committed_;
    if (streaming_) {
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) fail(from_errno(errno));
        committed_ = ok();
        return committed_;
    }
    if (durability_ == Durability::durable && ::fsync(fd_) != 0) {
        fail(from_errno(errno));
        return false;
    }
    if (temp_.empty()) {
        if (!link_in()) return false;
    } else if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        fail(from_errno(errno));
        return false;
    } else {
        temp_.clear();
    }
    committed_ = true;
    const int closed = ::close(fd_);
    fd_ = -1;
    (void)closed;  // every write went through, and a durable file was on the disk before it was named
    return true;
}

bool write_whole_file(const std::string& path, const void* bytes, std::size_t n, FileError& error,
                      Durability durability) {
    WholeFileWriter w(path, durability);
    if (w.write(bytes, n) && w.commit()) return true;
    error = w.error();
    return false;
}

}  // namespace files
