#include "tools/dos_source/include_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace dos_source {
namespace {

std::vector<std::string> parts_of(std::string_view name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

bool is_folder(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of `folder` named `part` regardless of case, or "".
std::string entry_like(const std::string& folder, const std::string& part) {
    if (part == "." || part == "..") return part;
    if (exists(folder + "/" + part)) return part;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return "";
    std::string found;
    while (dirent* e = ::readdir(dir)) {
        if (::strcasecmp(e->d_name, part.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

bool has_drive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

}  // namespace

std::optional<IncludeName> include_name(std::string_view d) {
    // The directive begins with its # (or the digraph %:).
    const std::size_t hash = d.rfind("%:", 0) == 0 ? 2 : d.rfind('#', 0) == 0 ? 1 : 0;
    if (hash == 0) return std::nullopt;
    std::size_t k = d.find_first_not_of(" \t", hash);
    if (k == std::string_view::npos || d.substr(k, 7) != "include") return std::nullopt;
    k = d.find_first_not_of(" \t", k + 7);
    if (k == std::string_view::npos || (d[k] != '"' && d[k] != '<')) return std::nullopt;
    const char close = d[k] == '"' ? '"' : '>';
    const std::size_t end = d.find(close, k + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return IncludeName{k, end + 1, close == '>', std::string(d.substr(k + 1, end - k - 1))};
}

std::string find_dos_file(const std::string& folder, std::string_view name) {
    if (has_drive(name) || name.empty() || name[0] == '/' || name[0] == '\\') return "";
    const std::vector<std::string> parts = parts_of(name);
    if (parts.empty()) return "";
    std::string path = folder;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string entry = entry_like(path, parts[i]);
        if (entry.empty()) return "";
        path += "/" + entry;
        if (i + 1 < parts.size() && !is_folder(path)) return "";
    }
    if (is_folder(path)) return "";
    return path.rfind("./", 0) == 0 ? path.substr(2) : path;
}

std::string compiler_header(std::string_view name) {
    std::vector<std::string> parts = parts_of(has_drive(name) ? name.substr(2) : name);
    // C:\TC\INCLUDE\SYS\STAT.H is sys/stat.h, C:\TC\GRAPHICS.H graphics.h.
    const bool absolute = has_drive(name) || (!name.empty() && (name[0] == '\\' || name[0] == '/'));
    bool cut = false;
    for (std::size_t i = 0; i < parts.size() && absolute; ++i) {
        if (::strcasecmp(parts[i].c_str(), "include") == 0 && i + 1 < parts.size()) {
            parts.erase(parts.begin(), parts.begin() + std::ptrdiff_t(i) + 1);
            cut = true;
            break;
        }
    }
    if (absolute && !cut && parts.size() > 1) parts.erase(parts.begin(), parts.end() - 1);
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += '/';
        out += p;
    }
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace dos_source
