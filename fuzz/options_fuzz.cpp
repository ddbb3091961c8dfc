// The command line: the input is split at NUL bytes into argv[1..].
#include <cstdint>
#include <string>
#include <vector>

#include "host/launcher/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"brixdemo"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    args.push_back(current);
    if (args.size() > 64) return 0;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string error;
    auto options = host::parse_options(int(args.size()), argv.data(), error);
    if (!options && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
