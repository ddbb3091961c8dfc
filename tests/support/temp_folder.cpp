#include "support/temp_folder.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace {

std::string make_folder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
    return pattern;
}

}  // namespace

TempFolder::TempFolder(const std::string& prefix) : path(make_folder(prefix)) {}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}
