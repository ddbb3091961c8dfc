#include "runtime/dosfind.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "pc/machine.h"
#include "pc/power_on.h"
#include "runtime/dosio.h"

namespace {

bool name_character(unsigned char c) {
    return c > 0x20 && c < 0x7F && !std::strchr("\"*+,./:;<=>?[\\]|", c);
}

struct Entry {
    std::string name;             // "NAME.EXT"
    std::array<char, 11> field;   // as the directory holds it
    std::string host;             // its name on the host
};

// The entries of `folder` that DOS sees, in the order of their names; of
// two host names that differ only in case, the first.
std::vector<Entry> dos_entries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<Entry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        Entry e;
        e.host = it->path().filename().string();
        if (!dos_entry_name(e.host, e.field, false)) continue;
        e.name.assign(e.field.data(), 8);
        e.name.erase(e.name.find_last_not_of(' ') + 1);
        std::string ext(e.field.data() + 8, 3);
        ext.erase(ext.find_last_not_of(' ') + 1);
        if (!ext.empty()) e.name += "." + ext;
        entries.push_back(std::move(e));
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name != b.name ? a.name < b.name : a.host < b.host; });
    entries.erase(std::unique(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name == b.name; }),
                  entries.end());
    return entries;
}

// The folders of the searches of this run, by number (a search keeps only
// the number, as DOS kept a cluster), each with its entries as its last
// findfirst read them.
struct Folder {
    std::string path;
    std::vector<Entry> entries;
};
std::vector<Folder> search_folders;
void forget_folders() { search_folders.clear(); }
const bool folders_reset = pc::on_power_on(forget_folders);

int folder_number(const std::string& path) {
    const auto it = std::find_if(search_folders.begin(), search_folders.end(),
                                 [&path](const Folder& f) { return f.path == path; });
    if (it != search_folders.end()) return int(it - search_folders.begin());
    search_folders.push_back({path, {}});
    return int(search_folders.size() - 1);
}

std::uint16_t dos_time(const std::tm& t) { return std::uint16_t(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2); }
std::uint16_t dos_date(const std::tm& t) {
    return std::uint16_t((t.tm_year + 1900 - 1980) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
}

std::string drive_folder() {
    const std::string& root = pc::machine().config().data_dir;
    return root.empty() ? "." : root;
}

bool stays_on_drive(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path drive = fs::canonical(drive_folder(), ec);
    if (ec) return false;
    const fs::path target = fs::canonical(path, ec);
    if (ec) return false;
    return std::mismatch(drive.begin(), drive.end(), target.begin(), target.end()).first == drive.end();
}

}  // namespace

bool dos_entry_name(const std::string& name, std::array<char, 11>& entry, bool pattern) {
    entry.fill(' ');
    std::size_t field = 0, at = 0;  // field 0: the name (8), 1: the extension (3)
    bool starred = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const std::size_t width = field == 0 ? 8 : 3, base = field == 0 ? 0 : 8;
        if (c == '.') {
            if (field == 1 || (at == 0 && !starred)) return false;  // a second dot, or no name before it
            field = 1, at = 0, starred = false;
            continue;
        }
        if (starred) continue;  // what follows a * in its field counts for nothing
        if (pattern && c == '*') {
            for (; at < width; ++at) entry[base + at] = '?';
            starred = true;
            continue;
        }
        if (!(pattern && c == '?') && !name_character(c)) return false;
        if (at == width) return false;  // too long for its field
        entry[base + at++] = char(std::toupper(c));
    }
    return field == 1 || at > 0 || starred;
}

bool dos_find_first(const char* name, std::uint8_t attributes, DosSearch& search) {
    search = DosSearch{};
    if (!pc::Machine::exists()) {
        errno = ENOENT;
        return false;
    }
    const std::string whole = name ? name : "";
    const std::size_t cut = whole.find_last_of("\\/");
    const std::string last = cut == std::string::npos ? whole : whole.substr(cut + 1);
    std::string folder = drive_folder();
    if (cut != std::string::npos) folder = dos_path(whole.substr(0, cut).c_str());
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec) || !dos_entry_name(last, search.pattern, true)) {
        search = DosSearch{};
        errno = ENOENT;
        return false;
    }
    search.folder = folder_number(folder);
    search_folders[std::size_t(search.folder)].entries = dos_entries(folder);
    search.attributes = attributes;
    return true;
}

bool dos_find_next(DosSearch& search, DosFound& found) {
    if (!pc::Machine::exists() || search.folder < 0 || std::size_t(search.folder) >= search_folders.size()) return false;
    const std::string& folder = search_folders[std::size_t(search.folder)].path;
    const std::vector<Entry>& entries = search_folders[std::size_t(search.folder)].entries;
    for (std::size_t i = search.next; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        bool match = true;
        for (std::size_t k = 0; k < 11; ++k) match &= search.pattern[k] == '?' || search.pattern[k] == e.field[k];
        if (!match) continue;
        const std::string path = folder + "/" + e.host;
        struct stat st {};
        // Only what stays on the drive (after links), and only files and folders.
        if (stat(path.c_str(), &st) != 0 || !stays_on_drive(path)) continue;
        const bool directory = S_ISDIR(st.st_mode);
        if (!directory && !S_ISREG(st.st_mode)) continue;
        if (directory && !(search.attributes & dos_attrib::kDirectory)) continue;
        search.next = std::uint32_t(i + 1);
        found.name = e.name;
        found.attrib = directory ? dos_attrib::kDirectory : dos_attrib::kArchive;
        if (access(path.c_str(), W_OK) != 0) found.attrib |= dos_attrib::kReadOnly;
        std::tm t{};
        const std::time_t when = std::max<std::time_t>(st.st_mtime, 0);
        localtime_r(&when, &t);
        if (t.tm_year < 80) {  // DOS's first day
            t = std::tm{};
            t.tm_year = 80, t.tm_mday = 1;
        }
        found.time = dos_time(t), found.date = dos_date(t);
        found.size = directory ? 0 : std::uint32_t(std::min<off_t>(st.st_size, 0xFFFFFFFF));
        return true;
    }
    search.next = std::uint32_t(std::min<std::size_t>(entries.size(), 0xFFFFFFFF));
    return false;
}
