// Changes to a source's text, made together: each replaces [begin, end) with
// its text (an insertion has begin == end). Edits that share no bytes apply in
// the order of their places; the pre-pass keeps every line where it was, so
// an edit's text has the newlines of what it replaces.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dos_source {

struct Edit {
    std::size_t begin, end;
    std::string text;
};

inline std::string apply_edits(std::string_view text, std::vector<Edit> edits) {
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::string out;
    out.reserve(text.size() + 256);
    std::size_t at = 0;
    for (const Edit& e : edits) {
        if (e.begin < at || e.end > text.size()) continue;  // overlaps one made already
        out.append(text.substr(at, e.begin - at));
        out += e.text;
        at = e.end;
    }
    out.append(text.substr(at));
    return out;
}

// The newlines of a stretch of text, to stand in for it.
inline std::string newlines_of(std::string_view text) {
    return std::string(std::size_t(std::count(text.begin(), text.end(), '\n')), '\n');
}

}  // namespace dos_source
