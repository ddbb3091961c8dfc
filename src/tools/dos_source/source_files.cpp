#include "tools/dos_source/source_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <string_view>

#include "tools/brx_img/whole_file.h"
#include "tools/dos_source/translate.h"

namespace dos_source {
namespace {

constexpr int kMaxIncludeDepth = 200;  // as deep as the compiler goes

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string real_path(const std::string& path) {
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

std::string spelled(const std::string& name, bool angle) { return angle ? "<" + name + ">" : "\"" + name + "\""; }

// A source whole; what is not a regular file is refused without waiting on it.
bool read_source(const std::string& path, std::string& text, std::string& error) {
    constexpr off_t kMaxSource = 64 << 20;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxSource) {
        error = S_ISREG(st.st_mode) ? "larger than a source can be" : "not a regular file";
        ::close(fd);
        return false;
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || off_t(text.size()) > kMaxSource) {
            if (n < 0) error = std::strerror(errno);
            ::close(fd);
            return n == 0;
        }
        text.append(buffer, std::size_t(n));
    }
}

}  // namespace

bool SourceFiles::translate_program(const std::string& source, const std::string& output) {
    header_dir_ = output + ".h";
    return translate_file(source, output, 0);
}

bool SourceFiles::translate_file(const std::string& path, const std::string& output, int depth) {
    std::string source, error;
    if (!read_source(path, source, error)) {
        messages_.push_back(path + ": " + error);
        return false;
    }
    read_.push_back(path);
    const std::string here = folder_of(path);
    bool ok = true;
    IncludeResolver resolve = [&](const IncludeName& name, int line) -> std::optional<std::string> {
        if (!name.angle) {
            std::string found = find_dos_file(here, name.name);
            for (std::size_t i = 0; found.empty() && i < options_.include_dirs.size(); ++i)
                found = find_dos_file(options_.include_dirs[i], name.name);
            if (!found.empty()) {
                if (depth >= kMaxIncludeDepth) {
                    messages_.push_back(path + ":" + std::to_string(line) + ": error: #include nested too deeply");
                    ok = false;
                    return std::nullopt;
                }
                const std::string copy = header(found, depth + 1);
                if (copy.empty()) ok = false;
                return copy.empty() ? std::nullopt : std::optional<std::string>(spelled(copy, false));
            }
        }
        const std::string header_name = compiler_header(name.name);
        if (header_name.empty() || header_name == name.name) return std::nullopt;
        return spelled(header_name, name.angle);
    };
    const Translation t = translate(source, path, options_.cplusplus, resolve);
    for (const Message& m : t.errors) messages_.push_back(path + ":" + std::to_string(m.line) + ": error: " + m.text);
    if (!ok || !t.errors.empty()) return false;
    if (!imgfile::write_whole_file(output, std::vector<std::uint8_t>(t.text.begin(), t.text.end()), error)) {
        messages_.push_back(output + ": " + error);
        return false;
    }
    return true;
}

std::string SourceFiles::header(const std::string& path, int depth) {
    const std::string real = real_path(path);
    auto known = headers_.find(real);
    if (known != headers_.end()) return known->second;
    ::mkdir(header_dir_.c_str(), 0777);
    const std::string copy = header_dir_ + "/" + std::to_string(headers_.size()) + "-" + base_of(real);
    headers_[real] = copy;  // before its own includes, which may come back to it
    if (!translate_file(path, copy, depth)) {
        headers_[real] = "";
        return "";
    }
    return copy;
}

}  // namespace dos_source
