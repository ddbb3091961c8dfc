// The tokens of a C or C++ source, as far as the pre-pass needs them: names,
// numbers, literals, punctuation, and each preprocessor line as one token.
// Comments and spaces are between tokens; every token keeps its place in the
// text, so that edits are made in the text itself.
//
// The tokens are the compiler's: a spliced line (a backslash at a line's
// end, in a comment or a literal too) goes on as the same line, a literal
// keeps its prefix (L"", u8'', R"(...)"), a number its digit separators,
// and the digraphs (<% %> <: :> %:) are the brackets and the # they stand
// for. Trigraphs are left as they are, as GCC leaves them.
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

// The length of the spliced line's end at `at` (a backslash, any spaces,
// then LF or CR LF), or 0 when there is none there.
std::size_t splice_length(std::string_view text, std::size_t at);

inline std::string_view spelling(std::string_view text, const Token& t) {
    return text.substr(t.begin, t.end - t.begin);
}

// What a token stands for: a digraph's bracket, else its spelling.
std::string_view meaning(std::string_view text, const Token& t);

}  // namespace dos_source
