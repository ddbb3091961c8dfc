// Finding files, in the classic C interface: dir.h's findfirst and
// findnext, dos.h's _dos_findfirst and _dos_findnext. The search lives in
// the block's reserved bytes, as DOS kept it there, so a copied block goes
// on where its original was.
#include <cerrno>
#include <cstring>

#include "classic/internal/c_names.h"
#include "runtime/dosfind.h"

namespace {

struct CFfblk {
    char ff_reserved[21];
    char ff_attrib;
    unsigned ff_ftime, ff_fdate;
    long ff_fsize;
    char ff_name[13];
};
struct CFindT {
    char reserved[21];
    char attrib;
    unsigned wr_time, wr_date;
    long size;
    char name[13];
};

constexpr char kMark[2] = {'B', 'x'};

// The reserved bytes: a mark, the folder's number, the pattern, the
// attributes and the place.
void keep(const DosSearch& s, char* reserved) {
    std::memcpy(reserved, kMark, 2);
    const auto folder = std::int16_t(s.folder);
    std::memcpy(reserved + 2, &folder, 2);
    std::memcpy(reserved + 4, s.pattern.data(), 11);
    reserved[15] = char(s.attributes);
    std::memcpy(reserved + 16, &s.next, 4);
}

bool take(const char* reserved, DosSearch& s) {
    if (std::memcmp(reserved, kMark, 2) != 0) return false;
    std::int16_t folder = 0;
    std::memcpy(&folder, reserved + 2, 2);
    s.folder = folder;
    std::memcpy(s.pattern.data(), reserved + 4, 11);
    s.attributes = std::uint8_t(reserved[15]);
    std::memcpy(&s.next, reserved + 16, 4);
    return true;
}

void fill(const DosFound& f, char& attrib, unsigned& time, unsigned& date, long& size, char (&name)[13]) {
    attrib = char(f.attrib), time = f.time, date = f.date, size = long(f.size);
    std::strncpy(name, f.name.c_str(), sizeof name - 1);
    name[sizeof name - 1] = '\0';
}

// The next match of the search in `reserved`; false at its end.
bool next(char* reserved, DosFound& found) {
    DosSearch s;
    if (!take(reserved, s)) return false;
    const bool got = dos_find_next(s, found);
    keep(s, reserved);
    return got;
}

}  // namespace

BRIX_C(int, findnext, (CFfblk* ffblk)) {
    DosFound f;
    if (!ffblk || !next(ffblk->ff_reserved, f)) {
        errno = ENOENT;
        return -1;
    }
    fill(f, ffblk->ff_attrib, ffblk->ff_ftime, ffblk->ff_fdate, ffblk->ff_fsize, ffblk->ff_name);
    return 0;
}

BRIX_C(int, findfirst, (const char* pathname, CFfblk* ffblk, int attrib)) {
    DosSearch s;
    if (!ffblk || !dos_find_first(pathname, std::uint8_t(attrib), s)) {
        errno = ENOENT;
        return -1;
    }
    keep(s, ffblk->ff_reserved);
    return ::classic_findnext(ffblk);
}

BRIX_C(int, getdisk, ()) { return 2; }
BRIX_C(int, setdisk, (int)) { return 3; }

BRIX_C(unsigned, _dos_findnext, (CFindT* info)) {
    DosFound f;
    if (!info || !next(info->reserved, f)) {
        errno = ENOENT;
        return 18;  // no more files
    }
    fill(f, info->attrib, info->wr_time, info->wr_date, info->size, info->name);
    return 0;
}

BRIX_C(unsigned, _dos_findfirst, (const char* path, unsigned attributes, CFindT* info)) {
    DosSearch s;
    if (!info || !dos_find_first(path, std::uint8_t(attributes), s)) {
        errno = ENOENT;
        return 3;  // path not found
    }
    keep(s, info->reserved);
    return ::classic__dos_findnext(info);
}
