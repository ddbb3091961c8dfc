// The picture half of a snapshot: made afresh by every run, so not waited
// onto the disk.
#include <string>

#include "host/headless/snapshot.h"
#include "host/render/image.h"
#include "host/render/png.h"
#include "host/render/renderer.h"
#include "pc/display_view.h"

namespace host {

bool write_snapshot_picture(const pc::DisplayView& d, const std::string& path, std::string& error) {
    Image picture;
    render_screen(d, picture);
    return write_png(path, picture, error, files::Durability::none);
}

}  // namespace host
