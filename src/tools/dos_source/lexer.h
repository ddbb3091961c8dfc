// The tokens of a C or C++ source, as far as the pre-pass needs them: names,
// numbers, literals, punctuation, and each preprocessor line as one token.
// Comments and spaces are between tokens; every token keeps its place in the
// text, so that edits are made in the text itself.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace dos_source {

enum class Kind { Name, Number, String, Char, Punct, Directive };

struct Token {
    Kind kind;
    std::size_t begin, end;  // [begin, end) in the text
    int line;                // 1-based, where the token starts
    bool line_start;         // the first token on its line
};

std::vector<Token> lex(std::string_view text);

inline std::string_view spelling(std::string_view text, const Token& t) {
    return text.substr(t.begin, t.end - t.begin);
}

}  // namespace dos_source
