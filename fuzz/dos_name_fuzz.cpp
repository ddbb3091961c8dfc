// Names as DOS reads them (a host folder's entries, a program's search
// pattern): the input, as a name and as a pattern. What is taken is 11
// capitals, digits, punctuation or '?' (patterns only); a name taken reads
// back the same from its entry.
#include <array>
#include <cstdint>
#include <string>

#include "runtime/dosfind.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    for (bool pattern : {false, true}) {
        std::array<char, 11> entry{};
        if (!dos_entry_name(name, entry, pattern)) continue;
        for (char c : entry) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u >= 0x7F || (c >= 'a' && c <= 'z') || (c == '?' && !pattern)) __builtin_trap();
        }
        if (pattern) continue;
        std::string again(entry.data(), 8);
        again.erase(again.find_last_not_of(' ') + 1);
        std::string ext(entry.data() + 8, 3);
        ext.erase(ext.find_last_not_of(' ') + 1);
        if (!ext.empty()) again += "." + ext;
        std::array<char, 11> back{};
        if (!dos_entry_name(again, back, false) || back != entry) __builtin_trap();
    }
    return 0;
}
