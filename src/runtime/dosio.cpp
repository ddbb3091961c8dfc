#include "runtime/dosio.h"

#include <strings.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/regular_file.h"
#include "files/whole_file_writer.h"
#include "pc/machine.h"
#include "runtime/dos.h"
#include "runtime/dos_devices.h"
#include "runtime/dos_text_output.h"
#include "runtime/dosfind.h"
#include "runtime/whole_format.h"

namespace {

// A DOS name is one or more components of letters, digits and the usual
// punctuation, separated by '\' or '/' (a "." among them is the folder it
// stands in); nothing may climb out of the drive's current directory or
// name another drive or the root.
bool split_dos_name(const char* name, std::vector<std::string>& parts) {
    if (!name || !*name) return false;
    std::string part;
    for (const char* p = name;; ++p) {
        char c = *p;
        if (c == '\\' || c == '/' || c == '\0') {
            if (part.empty() || part == "..") return false;
            if (part != ".") parts.push_back(part);
            part.clear();
            if (c == '\0') return !parts.empty();
            continue;
        }
        if (c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
        part += c;
    }
}

// The entry of `dir` that matches `want` regardless of case (DOS names have
// no case), else one that DOS sees under that name (a host file "x." is
// DOS's "X"), or `want` itself when none does.
std::string match_case(const std::string& dir, const std::string& want) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dir + "/" + want, ec))) return want;
    std::array<char, 11> wanted{}, entry{};
    const bool dos_name = dos_entry_name(want, wanted, false);
    std::string as_dos;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (strcasecmp(name.c_str(), want.c_str()) == 0) return name;
        if (dos_name && as_dos.empty() && dos_entry_name(name, entry, false) && entry == wanted) as_dos = name;
    }
    return as_dos.empty() ? want : as_dos;
}

// The characters DOS refuses in a name it makes.
bool creatable_part(const std::string& part) {
    for (unsigned char c : part)
        if (c < 0x20 || std::strchr("\"*+,;<=>?[]|", c)) return false;
    return true;
}

bool creates(const char* mode) { return mode && (mode[0] == 'w' || mode[0] == 'a'); }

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
    return format_whole([](const char* text, std::size_t n) { dos_write_text(1, text, n); }, format, args);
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

bool dos_name_creatable(const char* name) {
    std::vector<std::string> parts;
    return split_dos_name(name, parts) && creatable_part(parts.back());
}

bool dos_regular_or_new(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISREG(st.st_mode)) return true;
    errno = EACCES;
    return false;
}

std::string dos_path(const char* name) {
    std::vector<std::string> parts;
    if (!split_dos_name(name, parts) || dos_device(name) != DosDevice::none) return "";
    std::string root = pc::machine().config().data_dir;
    if (root.empty()) root = ".";
    std::string path = root;
    for (const std::string& p : parts) path += "/" + match_case(path, p);
    return inside_drive(root, path) ? path : "";
}

namespace {

// fopen()'s flags for a mode ("r", "w+b", "a", "wx", ...).
int open_flags(const char* mode) {
    int flags = 0;
    switch (mode[0]) {
        case 'r': flags = O_RDONLY; break;
        case 'w': flags = O_WRONLY | O_CREAT | O_TRUNC; break;
        case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
        default: return -1;
    }
    for (const char* m = mode + 1; *m; ++m) {
        if (*m == '+') flags = (flags & ~O_ACCMODE) | O_RDWR;
        if (*m == 'x') flags |= O_EXCL;
    }
    return flags;
}

// Opens what `path` names only when it is a regular file, or a new one,
// without blocking on the way.
std::FILE* open_regular_file(const std::string& path, const char* mode) {
    const int flags = open_flags(mode);
    if (flags < 0) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = dos_open_regular(path, flags, 0666);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, mode) : nullptr;
    if (!f && fd >= 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
    }
    return f;
}

}  // namespace

int dos_open_regular(const std::string& path, int flags, unsigned mode) {
    files::FileError e;
    const int fd = files::open_regular(path, flags, e, mode);
    if (fd < 0) errno = e.kind == files::Failure::folder || e.kind == files::Failure::not_regular ? EACCES : e.code;
    return fd;
}

std::FILE* dos_fopen(const char* name, const char* mode) {
    if (const DosDevice device = dos_device(name); device != DosDevice::none) return dos_open_device(device, mode);
    std::string path = creates(mode) && !dos_name_creatable(name) ? std::string() : dos_path(name);
    if (path.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    return open_regular_file(path, mode);
}

DosFileWriter::DosFileWriter(const char* name) {
    const DosDevice device = dos_device(name);
    device_ = device == DosDevice::console ? kConsole : device == DosDevice::nothing ? kNothing : kFile;
    if (device_ != kFile) return;
    const std::string path = dos_name_creatable(name) ? dos_path(name) : std::string();
    if (!path.empty()) out_ = std::make_unique<files::WholeFileWriter>(path);
}

DosFileWriter::~DosFileWriter() = default;

bool DosFileWriter::ok() const { return device_ != kFile || (out_ && out_->ok()); }

files::FileError DosFileWriter::error() const {
    return out_ ? out_->error() : files::FileError{files::Failure::missing, ENOENT};
}

bool DosFileWriter::write(const void* bytes, std::size_t n) {
    if (device_ == kConsole) held_.append(static_cast<const char*>(bytes), n);
    return device_ != kFile || (out_ && out_->write(bytes, n));
}

bool DosFileWriter::commit() {
    if (device_ == kConsole) dos_write_bytes(1, held_.data(), held_.size());
    held_.clear();
    return device_ != kFile || (out_ && out_->commit());
}

bool dos_writefile(const char* name, const void* bytes, std::size_t n, files::FileError* why) {
    DosFileWriter w(name);
    if (w.write(bytes, n) && w.commit()) return true;
    if (why) *why = w.error();
    return false;
}

int dos_remove(const char* name) {
    std::string path = dos_path(name);
    return !path.empty() && unlink(path.c_str()) == 0 ? 0 : -1;
}
