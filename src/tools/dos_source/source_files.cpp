#include "tools/dos_source/source_files.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string_view>

#include "files/regular_file.h"
#include "files/whole_file_writer.h"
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

// Larger than any source of the period, by far.
constexpr std::size_t kMaxSource = 64u << 20;

}  // namespace

bool SourceFiles::translate_program(const std::string& source, const std::string& output) {
    header_dir_ = output + ".h";
    return translate_file(source, output, 0);
}

bool SourceFiles::translate_file(const std::string& path, const std::string& output, int depth) {
    std::vector<std::uint8_t> bytes;
    files::FileError error;
    if (!files::read_regular_file(path, bytes, kMaxSource, error)) {
        messages_.push_back(path + ": " + files::describe(error));
        return false;
    }
    const std::string source(bytes.begin(), bytes.end());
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
    if (!files::write_whole_file(output, t.text.data(), t.text.size(), error)) {
        messages_.push_back(output + ": " + files::describe(error));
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
