// PNG files where libpng is not there (the web page's build): snapshots are
// written uncompressed; reading PNG files needs libpng.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/render/png.h"
#include "host/render/stored_png.h"

namespace host {

bool write_png(const std::string& path, const Image& img, std::string& error) {
    if (img.width <= 0 || img.height <= 0 || img.pixels.size() != std::size_t(img.width) * img.height) {
        error = path + ": no picture to write";
        return false;
    }
    const std::vector<std::uint8_t> bytes = stored_png(img);
    // Whole or not at all: the name is taken once every byte is there.
    const std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        error = path + ": " + std::strerror(errno ? errno : EIO);
        if (f) std::remove(temp.c_str());
    }
    return ok;
}

bool read_png(const std::string& path, Image&, std::string& error) {
    error = path + ": this build reads no PNG files (it has no libpng)";
    return false;
}

}  // namespace host
