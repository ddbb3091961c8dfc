// Where libpng is not there (the web page's build), PNG files are written
// (png_write.cpp) but not read.
#include "host/render/png.h"

namespace host {

bool read_png(const std::string& path, Image&, std::string& error) {
    error = path + ": this build reads no PNG files (it has no libpng)";
    return false;
}

}  // namespace host
