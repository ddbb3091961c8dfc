#include "host/headless/snapshot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/headless/screen_search.h"
#include "host/render/cp437.h"
#include "pc/display_view.h"

namespace host {
namespace {

std::u32string screen_row(const pc::DisplayView& d, int row) {
    const int columns = d.mode().columns;
    const std::uint8_t* cells = d.text_cells() + row * columns * 2;
    std::u32string out(columns, U' ');
    for (int c = 0; c < columns; ++c) out[c] = cp437_to_unicode(cells[c * 2]);
    return out;
}

}  // namespace

std::string text_snapshot(const pc::DisplayView& d) {
    std::string out;
    if (!d.text_mode()) return out;
    for (int row = 0; row < d.mode().rows; ++row) {
        for (char32_t u : screen_row(d, row)) append_utf8(out, u);
        out += '\n';
    }
    return out;
}

bool screen_shows(const pc::DisplayView& d, const std::string& needle) { return ScreenSearch(needle).shown(d); }

namespace {

// Writes `text` to `path` whole or not at all: into a file beside it, which
// takes its name only once every byte is there.
bool write_whole(const std::string& path, const std::string& text, std::string& error) {
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    bool ok = fd >= 0;
    if (ok) {  // the rights a file made with fopen would have
        const mode_t mask = umask(0);
        umask(mask);
        ok = fchmod(fd, 0666 & ~mask) == 0;
    }
    for (std::size_t at = 0; ok && at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += std::size_t(n);
    }
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        error = "cannot write " + path + ": " + std::strerror(errno ? errno : EIO);
        if (fd >= 0) std::remove(temp.c_str());
    }
    return ok;
}

}  // namespace

bool write_snapshot(const pc::DisplayView& d, const std::string& dir, const std::string& name, std::string& error) {
    std::string base = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (d.text_mode() && !write_whole(base + ".txt", text_snapshot(d), error)) return false;
    return write_snapshot_picture(d, base + ".png", error);
}

}  // namespace host
