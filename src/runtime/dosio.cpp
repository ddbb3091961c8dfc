#include "runtime/dosio.h"

#include <strings.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "runtime/dos.h"
#include "runtime/dos_text_output.h"

namespace {

// A DOS name is one or more components of letters, digits and the usual
// punctuation, separated by '\' or '/'; nothing may climb out of the drive's
// current directory or name another drive or the root.
bool split_dos_name(const char* name, std::vector<std::string>& parts) {
    if (!name || !*name) return false;
    std::string part;
    for (const char* p = name;; ++p) {
        char c = *p;
        if (c == '\\' || c == '/' || c == '\0') {
            if (part.empty() || part == "." || part == "..") return false;
            parts.push_back(part);
            part.clear();
            if (c == '\0') return true;
            continue;
        }
        if (c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
        part += c;
    }
}

// The entry of `dir` that matches `want` regardless of case (DOS names have
// no case), or `want` itself when none does.
std::string match_case(const std::string& dir, const std::string& want) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dir + "/" + want, ec))) return want;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (strcasecmp(name.c_str(), want.c_str()) == 0) return name;
    }
    return want;
}

// True when `path` names something inside the drive `root` once every link
// on the way is followed: the file itself when it is there, else the folder
// it would be made in. A link that leads nowhere is refused, since writing
// through it would make its target wherever it points.
bool inside_drive(const std::string& root, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path drive = fs::canonical(root, ec);
    if (ec) return false;
    fs::path target;
    if (fs::exists(fs::symlink_status(path, ec))) {
        target = fs::canonical(path, ec);
    } else {
        const fs::path p(path);
        target = fs::canonical(p.parent_path(), ec) / p.filename();
    }
    if (ec) return false;
    return std::mismatch(drive.begin(), drive.end(), target.begin(), target.end()).first == drive.end();
}

}  // namespace

// The whole formatted text goes out, however long it is.
int dos_vprintf(const char* format, std::va_list args) {
    std::va_list again;
    va_copy(again, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, format, args);
    if (n >= 0 && std::size_t(n) < sizeof small) {
        dos_write_text(1, small, std::size_t(n));
    } else if (n >= 0) {
        std::vector<char> big(std::size_t(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        dos_write_text(1, big.data(), std::size_t(n));
    }
    va_end(again);
    return n;
}

int dos_printf(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    int n = dos_vprintf(format, args);
    va_end(args);
    return n;
}

int dos_puts(const char* s) {
    dos_write_text(1, s, std::strlen(s));
    dos_write_text(1, "\n", 1);
    return 1;
}

int dos_putchar(int c) {
    char ch = char(c);
    dos_write_text(1, &ch, 1);
    return c & 0xFF;
}

std::string dos_path(const char* name) {
    std::vector<std::string> parts;
    if (!split_dos_name(name, parts)) return "";
    std::string root = pc::machine().config().data_dir;
    if (root.empty()) root = ".";
    std::string path = root;
    for (const std::string& p : parts) path += "/" + match_case(path, p);
    return inside_drive(root, path) ? path : "";
}

std::FILE* dos_fopen(const char* name, const char* mode) {
    std::string path = dos_path(name);
    if (path.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    return std::fopen(path.c_str(), mode);
}

namespace {

// The mode a new file gets from fopen: what the umask leaves of rw-rw-rw-.
mode_t new_file_mode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

DosFileWriter::DosFileWriter(const char* name) : path_(dos_path(name)) {
    if (path_.empty()) return;
    std::size_t slash = path_.rfind('/');
    std::string dir = slash == std::string::npos ? "." : path_.substr(0, slash);
    std::string base = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    std::string tmpl = dir + "/." + base + ".XXXXXX";
    fd_ = mkstemp(tmpl.data());
    if (fd_ < 0) return;
    temp_ = tmpl;
    // The new file keeps the rights of the one it replaces.
    struct stat st;
    mode_t mode = stat(path_.c_str(), &st) == 0 ? (st.st_mode & 07777) : new_file_mode();
    if (fchmod(fd_, mode) != 0) discard();
}

DosFileWriter::~DosFileWriter() { discard(); }

void DosFileWriter::discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temp_.empty()) unlink(temp_.c_str());
    temp_.clear();
}

bool DosFileWriter::write(const void* bytes, std::size_t n) {
    auto* p = static_cast<const char*>(bytes);
    while (ok() && n > 0) {
        ssize_t done = ::write(fd_, p, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            discard();
            break;
        }
        p += done;
        n -= std::size_t(done);
    }
    return ok();
}

bool DosFileWriter::commit() {
    if (!ok()) return false;
    bool whole = fsync(fd_) == 0;
    whole = close(fd_) == 0 && whole;
    fd_ = -1;
    if (!whole || rename(temp_.c_str(), path_.c_str()) != 0) {
        discard();
        return false;
    }
    temp_.clear();
    return true;
}

bool dos_writefile(const char* name, const void* bytes, std::size_t n) {
    DosFileWriter w(name);
    return w.write(bytes, n) && w.commit();
}

int dos_remove(const char* name) {
    std::string path = dos_path(name);
    return !path.empty() && unlink(path.c_str()) == 0 ? 0 : -1;
}
