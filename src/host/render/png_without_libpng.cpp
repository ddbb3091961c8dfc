// PNG files where libpng is not there (the web page's build): snapshots are
// written uncompressed; reading PNG files needs libpng.
#include "files/whole_file_writer.h"
#include "host/render/png.h"
#include "host/render/stored_png.h"

namespace host {

bool write_png(const std::string& path, const Image& img, std::string& error) {
    if (img.width <= 0 || img.height <= 0 || img.pixels.size() != std::size_t(img.width) * img.height) {
        error = path + ": no picture to write";
        return false;
    }
    const std::vector<std::uint8_t> bytes = stored_png(img);
    files::FileError e;
    if (files::write_whole_file(path, bytes.data(), bytes.size(), e)) return true;
    error = "cannot write " + path + ": " + files::describe(e);
    return false;
}

bool read_png(const std::string& path, Image&, std::string& error) {
    error = path + ": this build reads no PNG files (it has no libpng)";
    return false;
}

}  // namespace host
