// Writing PNG files: through the one encoder, then whole or not at all, so
// that a snapshot or a screenshot is never left half made.
#include "files/whole_file_writer.h"
#include "host/render/png.h"
#include "host/render/png_encoder.h"

namespace host {

bool write_png(const std::string& path, const Image& img, std::string& error, files::Durability durability) {
    const std::vector<std::uint8_t> bytes = encode_png(img);
    if (bytes.empty()) {
        error = path + ": no picture to write";
        return false;
    }
    files::FileError e;
    if (files::write_whole_file(path, bytes.data(), bytes.size(), e, durability)) return true;
    error = "cannot write " + path + ": " + files::describe(e);
    return false;
}

}  // namespace host
