#include "support/temp_folder.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

std::string make_temp_folder(const std::string& prefix) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "-XXXXXX")).string();
    return !ec && mkdtemp(pattern.data()) ? pattern : "";
}

namespace {

std::string make_folder(const std::string& prefix) {
    std::string made = make_temp_folder(prefix);
    if (made.empty()) throw std::runtime_error("cannot make a temporary folder for " + prefix);
    return made;
}

}  // namespace

TempFolder::TempFolder(const std::string& prefix) : path(make_folder(prefix)) {}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}
