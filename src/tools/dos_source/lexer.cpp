#include "tools/dos_source/lexer.h"

#include <cctype>
#include <cstring>

namespace dos_source {
namespace {

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        bool line_start = true;
        while (skip_space(line_start), at_ < s_.size()) {
            const std::size_t begin = at_;
            const int line = line_;
            Kind kind = Kind::Punct;
            const char c = s_[at_];
            if (c == '#' && line_start) {
                kind = Kind::Directive;
                directive();
            } else if (name_char(c) && !std::isdigit(static_cast<unsigned char>(c))) {
                kind = Kind::Name;
                while (at_ < s_.size() && name_char(s_[at_])) ++at_;
            } else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && digit_at(at_ + 1))) {
                kind = Kind::Number;
                number();
            } else if (c == '"' || c == '\'') {
                kind = c == '"' ? Kind::String : Kind::Char;
                quoted(c);
            } else {
                punct();
            }
            out.push_back({kind, begin, at_, line, line_start});
            line_start = false;
        }
        return out;
    }

private:
    bool digit_at(std::size_t i) const { return i < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i])); }

    // Spaces, comments and spliced lines; notes whether a new line began.
    void skip_space(bool& line_start) {
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if (c == '\n') {
                ++line_, ++at_, line_start = true;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++at_;
            } else if (c == '\\' && at_ + 1 < s_.size() && (s_[at_ + 1] == '\n' || s_[at_ + 1] == '\r')) {
                ++at_;  // a spliced line goes on as the same line
                if (s_[at_] == '\r') ++at_;
                if (at_ < s_.size() && s_[at_] == '\n') ++at_, ++line_;
            } else if (c == '/' && at_ + 1 < s_.size() && s_[at_ + 1] == '/') {
                while (at_ < s_.size() && s_[at_] != '\n') ++at_;
            } else if (c == '/' && at_ + 1 < s_.size() && s_[at_ + 1] == '*') {
                block_comment();
            } else {
                return;
            }
        }
    }

    void block_comment() {
        at_ += 2;
        while (at_ < s_.size() && !(s_[at_] == '*' && at_ + 1 < s_.size() && s_[at_ + 1] == '/')) {
            if (s_[at_] == '\n') ++line_;
            ++at_;
        }
        at_ = at_ < s_.size() ? at_ + 2 : s_.size();
    }

    // To the end of the line, past spliced lines and comments.
    void directive() {
        while (at_ < s_.size() && s_[at_] != '\n') {
            if (s_[at_] == '\\' && at_ + 1 < s_.size() && (s_[at_ + 1] == '\n' || s_[at_ + 1] == '\r')) {
                ++at_;
                if (s_[at_] == '\r') ++at_;
                if (at_ < s_.size() && s_[at_] == '\n') ++at_, ++line_;
            } else if (s_[at_] == '/' && at_ + 1 < s_.size() && s_[at_ + 1] == '*') {
                block_comment();
            } else if (s_[at_] == '/' && at_ + 1 < s_.size() && s_[at_ + 1] == '/') {
                while (at_ < s_.size() && s_[at_] != '\n') ++at_;
            } else if (s_[at_] == '"' || s_[at_] == '\'') {
                quoted(s_[at_]);
            } else {
                ++at_;
            }
        }
    }

    // A preprocessing number: digits, letters, dots, and a sign after an
    // exponent's letter.
    void number() {
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if ((c == '+' || c == '-') && std::strchr("eEpP", s_[at_ - 1]))
                ++at_;
            else if (name_char(c) || c == '.')
                ++at_;
            else
                break;
        }
    }

    // A literal ends at its closing quote, or (unclosed) at the line's end.
    void quoted(char q) {
        ++at_;
        while (at_ < s_.size() && s_[at_] != q && s_[at_] != '\n') {
            if (s_[at_] == '\\' && at_ + 1 < s_.size()) {
                if (s_[at_ + 1] == '\n') ++line_;
                ++at_;
            }
            ++at_;
        }
        if (at_ < s_.size() && s_[at_] == q) ++at_;
    }

    void punct() {
        static constexpr std::string_view kPairs[] = {"->", "::", "++", "--", "<<", ">>", "&&", "||",
                                                      "==", "!=", "<=", ">=", "+=", "-=", "*=", "/="};
        for (std::string_view p : kPairs) {
            if (s_.substr(at_, 2) == p) {
                at_ += 2;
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

}  // namespace dos_source
