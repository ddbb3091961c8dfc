// printf's formatting of a whole text, however long: what the run time's
// printf and cprintf (and the classic cprintf) write.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <vector>

// Formats `format` with `args` and hands the whole text to `put` as a
// NUL-ended string and its length. Returns the length, or a negative number
// (and hands nothing over) when the text cannot be formatted. Uses `args`
// up, as vprintf does.
template <class Put>
int format_whole(Put&& put, const char* format, std::va_list args) {
    std::va_list again;
    va_copy(again, args);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    if (n >= 0 && std::size_t(n) < sizeof small) {
        put(small, std::size_t(n));
    } else if (n >= 0) {
        std::vector<char> big(std::size_t(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        put(big.data(), std::size_t(n));
    }
    va_end(again);
    return n;
}
