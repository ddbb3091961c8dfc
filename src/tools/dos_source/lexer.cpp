#include "tools/dos_source/lexer.h"

#include <cctype>
#include <cstring>
#include <string>

namespace dos_source {
namespace {

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The prefixes that belong to the literal after them: L"", u8"", U'',
// and with R a raw string.
bool literal_prefix(std::string_view name, bool& raw) {
    raw = !name.empty() && name.back() == 'R';
    if (raw) name.remove_suffix(1);
    return name.empty() ? raw : name == "L" || name == "u" || name == "U" || name == "u8";
}

// Longest first; the digraphs <% %> <: :> %: among them.
constexpr std::string_view kPunctuators[] = {
    "%:%:", "<<=", ">>=", "...", "->*", "->", "::", "++", "--", "<<", ">>", "&&", "||", "==", "!=", "<=", ">=",
    "+=",   "-=",  "*=",  "/=",  "%=",  "&=", "|=", "^=", "##", ".*", "<%", "%>", "<:", ":>", "%:"};

class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        bool line_start = true;
        while (skip_space(line_start), at_ < s_.size()) {
            const std::size_t begin = at_;
            const int line = line_;
            const Kind kind = token(line_start);
            out.push_back({kind, begin, at_, line, line_start});
            line_start = false;
        }
        return out;
    }

private:
    bool at(std::string_view s) const { return s_.substr(at_, s.size()) == s; }

    // One token from at_ on, which is no space.
    Kind token(bool line_start) {
        const char c = s_[at_];
        if (line_start && (c == '#' || at("%:"))) {
            directive();
            return Kind::Directive;
        }
        if (name_char(c) && !digit(c)) return name_or_literal();
        if (digit(c) || (c == '.' && at_ + 1 < s_.size() && digit(s_[at_ + 1]))) {
            number();
            return Kind::Number;
        }
        if (c == '"' || c == '\'') {
            quoted(c);
            return c == '"' ? Kind::String : Kind::Char;
        }
        punct();
        return Kind::Punct;
    }

    Kind name_or_literal() {
        const std::size_t begin = at_;
        while (at_ < s_.size() && name_char(s_[at_])) ++at_;
        bool raw = false;
        if (at_ >= s_.size() || !literal_prefix(s_.substr(begin, at_ - begin), raw)) return Kind::Name;
        const char q = s_[at_];
        if (q == '"' && raw && raw_string()) return Kind::String;
        if ((q != '"' && q != '\'') || raw) return Kind::Name;
        quoted(q);
        return q == '"' ? Kind::String : Kind::Char;
    }

    // Spaces, comments and spliced lines; notes whether a new line began.
    void skip_space(bool& line_start) {
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if (c == '\n') {
                ++line_, ++at_, line_start = true;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++at_;
            } else if (!splice() && !comment()) {
                return;
            }
        }
    }

    // Past a spliced line's end at at_, if there is one there.
    bool splice() {
        const std::size_t n = splice_length(s_, at_);
        if (n == 0) return false;
        at_ += n;
        ++line_;
        return true;
    }

    // Past a comment at at_, if there is one there. A line comment goes on
    // over spliced lines, as the compiler has it.
    bool comment() {
        if (at("//")) {
            while (at_ < s_.size() && s_[at_] != '\n')
                if (!splice()) ++at_;
            return true;
        }
        if (!at("/*")) return false;
        at_ += 2;
        while (at_ < s_.size() && !at("*/")) {
            if (s_[at_] == '\n') ++line_;
            ++at_;
        }
        at_ = at_ < s_.size() ? at_ + 2 : s_.size();
        return true;
    }

    // To the end of the line, past spliced lines, comments and literals.
    void directive() {
        while (at_ < s_.size() && s_[at_] != '\n') {
            if (splice() || comment()) continue;
            if (s_[at_] == '"' || s_[at_] == '\'')
                quoted(s_[at_]);
            else
                ++at_;
        }
    }

    // A preprocessing number: digits, letters, dots, a sign after an
    // exponent's letter, and digit separators (1'000'000).
    void number() {
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if ((c == '+' || c == '-') && std::strchr("eEpP", s_[at_ - 1]))
                ++at_;
            else if (name_char(c) || c == '.')
                ++at_;
            else if (c == '\'' && at_ + 1 < s_.size() && name_char(s_[at_ + 1]))
                at_ += 2;
            else
                break;
        }
    }

    // A literal ends at its closing quote, or (unclosed) at the line's end.
    void quoted(char q) {
        ++at_;
        while (at_ < s_.size() && s_[at_] != q && s_[at_] != '\n') {
            if (splice()) continue;
            if (s_[at_] == '\\' && at_ + 1 < s_.size() && s_[at_ + 1] != '\n') ++at_;
            ++at_;
        }
        if (at_ < s_.size() && s_[at_] == q) ++at_;
    }

    // R"delimiter( ... )delimiter", at its quote: to its end, or to the
    // text's end when it has none. False (nothing read) when what follows
    // the quote is no delimiter.
    bool raw_string() {
        // A delimiter has 16 characters at most: look no further for its (.
        const std::size_t length = s_.substr(at_ + 1, 17).find('(');
        if (length == std::string_view::npos) return false;
        const std::size_t open = at_ + 1 + length;
        const std::string_view delimiter = s_.substr(at_ + 1, length);
        if (delimiter.find_first_of(" ()\\\t\v\f\r\n") != std::string_view::npos) return false;
        const std::string closing = ")" + std::string(delimiter) + "\"";
        const std::size_t close = s_.find(closing, open + 1);
        const std::size_t end = close == std::string_view::npos ? s_.size() : close + closing.size();
        for (std::size_t i = at_; i < end; ++i) line_ += s_[i] == '\n';
        at_ = end;
        return true;
    }

    void punct() {
        // <:: is < and ::, unless a : or > follows it (C++'s rule for <::X>).
        if (at("<::") && !at("<:::") && !at("<::>")) {
            ++at_;
            return;
        }
        for (std::string_view p : kPunctuators) {
            if (at(p)) {
                at_ += p.size();
                return;
            }
        }
        ++at_;
    }

    std::string_view s_;
    std::size_t at_ = 0;
    int line_ = 1;
};

}  // namespace

std::vector<Token> lex(std::string_view text) { return Lexer(text).run(); }

std::size_t splice_length(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '\\') return 0;
    std::size_t k = at + 1;
    while (k < text.size() && (text[k] == ' ' || text[k] == '\t' || text[k] == '\f' || text[k] == '\v')) ++k;
    if (k < text.size() && text[k] == '\r') ++k;
    return k < text.size() && text[k] == '\n' ? k + 1 - at : 0;
}

std::string_view meaning(std::string_view text, const Token& t) {
    const std::string_view s = spelling(text, t);
    if (t.kind != Kind::Punct || s.size() != 2) return s;
    if (s == "<%") return "{";
    if (s == "%>") return "}";
    if (s == "<:") return "[";
    if (s == ":>") return "]";
    return s;
}

}  // namespace dos_source
