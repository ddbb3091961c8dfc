// Files read and written whole: a write goes to a temporary file beside the
// target and is renamed over it only once every byte is on the disk.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace imgfile {

bool read_whole_file(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);
bool write_whole_file(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace imgfile
