// Writing PNG files, through the one encoder.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/render/png.h"
#include "host/render/png_encoder.h"

namespace host {

bool write_png(const std::string& path, const Image& img, std::string& error) {
    const std::vector<std::uint8_t> bytes = encode_png(img);
    if (bytes.empty()) {
        error = path + ": no picture to write";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) error = path + ": " + std::strerror(errno ? errno : EIO);
    return ok;
}

}  // namespace host
