// The picture half of a snapshot.
#include <string>

#include "host/headless/snapshot.h"
#include "pc/machine.h"

namespace host {

bool write_snapshot_picture(const pc::Machine&, const std::string&, std::string&) { return true; }

}  // namespace host
