// The commands of brx-img, apart from the process around them, so that
// tests can run them in place.
#pragma once
#include <string>
#include <vector>

namespace imgfile {

// Exit statuses, those of sysexits.h.
constexpr int kOk = 0, kUsage = 64, kDataError = 65, kNoInput = 66, kCannotCreate = 73;

// Runs brx-img with the arguments after the program name; what it would
// print goes to `out` and `err`. Returns the exit status.
int run_brx_img(const std::vector<std::string>& args, std::string& out, std::string& err);

}  // namespace imgfile
