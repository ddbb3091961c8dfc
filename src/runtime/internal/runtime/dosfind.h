// Finding files on the emulated drive as DOS finds them: a name with the
// wildcards * and ? in its last part, the folder before it on the drive.
// DOS sees only the entries whose names are DOS names (up to 8 characters,
// a dot and up to 3 more, none of them a space or one of "*?.\/:<>|+=;,[]")
// and sees them in capitals; they come in the order of their names.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// Attribute bits of a directory entry.
namespace dos_attrib {
constexpr std::uint8_t kReadOnly = 0x01, kHidden = 0x02, kSystem = 0x04, kLabel = 0x08;
constexpr std::uint8_t kDirectory = 0x10, kArchive = 0x20;
}  // namespace dos_attrib

// A search as DOS keeps it between two calls: the folder (by its number in
// a table of the searches' folders, which holds the folder's entries as
// the last findfirst there read them), the last part of the name as the 11
// characters of a directory entry with '?' for each wildcard place, the
// attributes asked for, and how many entries it has gone past. A whole
// walk reads the folder once, and ends after its last entry.
struct DosSearch {
    int folder = -1;
    std::array<char, 11> pattern{};
    std::uint8_t attributes = 0;
    std::uint32_t next = 0;
};

struct DosFound {
    std::string name;  // "NAME.EXT"
    std::uint8_t attrib = 0;
    std::uint16_t time = 0, date = 0;  // DOS's packed time and date of the last change
    std::uint32_t size = 0;
};

// Starts a search; false (with errno ENOENT) when the name is refused, its
// folder is not there, or it has no last part. Directories are found only
// when `attributes` holds kDirectory, hidden and system files never (the
// drive has none); other files always.
bool dos_find_first(const char* name, std::uint8_t attributes, DosSearch& search);
// The next entry of the search, false when there is none (or the search
// was never started).
bool dos_find_next(DosSearch& search, DosFound& found);

// The 11 characters of a directory entry for the last part `name` (a
// pattern: * fills the rest of its field with ?); false when it is no DOS
// name.
bool dos_entry_name(const std::string& name, std::array<char, 11>& entry, bool pattern);
