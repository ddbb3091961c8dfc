// The script language of the headless host, parsed from any bytes.
#include <cstdint>
#include <string>

#include "host/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = host::parse_script(text, error);
    if (!script && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
