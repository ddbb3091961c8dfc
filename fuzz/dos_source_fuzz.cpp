// The pre-pass over a classic source: the input as C and as C++. Whatever
// the text, the pass ends, and every line stays where it was (the output is
// the #line line (after the include of brix_asm.h for inline assembly),
// then as many lines as the input had up to any CTRL-Z, after any byte-order
// mark).
#include <algorithm>
#include <cstdint>
#include <string>

#include "tools/dos_source/translate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    std::string kept = source.substr(0, source.find('\x1A'));
    if (kept.rfind("\xEF\xBB\xBF", 0) == 0) kept.erase(0, 3);  // a byte-order mark is dropped
    auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    for (bool cplusplus : {false, true}) {
        const dos_source::Translation t = dos_source::translate(
            source, "fuzz.c", cplusplus, [](const dos_source::IncludeName& n, int) -> std::optional<std::string> {
                return "\"" + n.name + "\"";
            });
        if (!t.errors.empty()) continue;
        const bool assembly = t.text.rfind("#include <brix_asm.h>\n", 0) == 0;
        const long want = 1 + assembly + lines(kept) + (!kept.empty() && kept.back() != '\n');
        if (lines(t.text) != want) __builtin_trap();
    }
    return 0;
}
