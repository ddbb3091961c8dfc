#include "tools/dos_source/token_tree.h"

namespace dos_source {
namespace {

char closer_of(std::string_view s) { return s == "(" ? ')' : s == "[" ? ']' : s == "{" ? '}' : 0; }
bool is_closer(std::string_view s) { return s == ")" || s == "]" || s == "}"; }

// R"(...)", LR"x(...)x": a literal whose splices and lines are its text.
bool raw_string(const Token& t, std::string_view s) {
    const std::size_t quote = s.find('"');
    return t.kind == Kind::String && quote != std::string_view::npos && quote > 0 && s[quote - 1] == 'R';
}

constexpr int kMaxNesting = 200;  // deeper statements are left as they are

}  // namespace

TokenTree::TokenTree(std::string_view text) : text_(text), tokens_(lex(text)) {
    const std::size_t n = tokens_.size();
    partner_.assign(n, n);
    block_.assign(n, n);
    std::vector<std::size_t> open;
    std::vector<std::size_t> blocks;
    for (std::size_t i = 0; i < n; ++i) {
        block_[i] = blocks.empty() ? n : blocks.back();
        if (tokens_[i].kind != Kind::Punct) continue;
        const std::string_view s = at(i);
        if (closer_of(s)) {
            open.push_back(i);
            if (s == "{") blocks.push_back(i);
        } else if (is_closer(s)) {
            // A closer pairs with the nearest opener of its kind; openers
            // left unclosed between them (a stray bracket) stay unpaired.
            for (std::size_t k = open.size(); k-- > 0;) {
                if (closer_of(at(open[k])) == s[0]) {
                    partner_[open[k]] = i;
                    partner_[i] = open[k];
                    open.resize(k);
                    break;
                }
            }
            if (s == "}") {
                while (!blocks.empty() && partner_[blocks.back()] != n) blocks.pop_back();
            }
        }
    }
}

std::size_t TokenTree::statement_end(std::size_t i, std::size_t limit, int depth) const {
    if (i >= limit || depth > kMaxNesting) return limit;
    auto after_parens = [&](std::size_t k) -> std::size_t {
        if (!is(k, "(") || partner(k) >= limit) return limit;
        return partner(k) + 1;
    };
    if (is(i, "{")) return partner(i) < limit ? partner(i) + 1 : limit;
    if (is(i, ";")) return i + 1;
    if (is(i, "if")) {
        std::size_t end = statement_end(after_parens(i + 1), limit, depth + 1);
        if (is(end, "else")) end = statement_end(end + 1, limit, depth + 1);
        return end;
    }
    if (is(i, "for") || is(i, "while") || is(i, "switch")) return statement_end(after_parens(i + 1), limit, depth + 1);
    if (is(i, "do")) {
        std::size_t end = statement_end(i + 1, limit, depth + 1);
        if (is(end, "while")) end = after_parens(end + 1);
        return is(end, ";") ? end + 1 : end;
    }
    // An expression or a declaration: to its semicolon.
    for (std::size_t k = i; k < limit; ++k) {
        if (is(k, ";")) return k + 1;
        if (is(k, "}")) return k;  // the end of the block around it
        if ((is(k, "(") || is(k, "[") || is(k, "{")) && partner(k) < limit) k = partner(k);
    }
    return limit;
}

std::string TokenTree::flat(std::size_t from, std::size_t to) const {
    std::string out;
    for (std::size_t k = from; k < to && k < size(); ++k) {
        if (tokens_[k].kind == Kind::Directive) continue;
        if (!out.empty()) out += ' ';
        const std::string_view s = at(k);
        if (raw_string(tokens_[k], s)) {
            out += s;  // as it stands: its lines are its own
            continue;
        }
        // A literal's spliced lines are one line (the splice is no part of it).
        for (std::size_t c = 0; c < s.size(); ++c) {
            if (const std::size_t n = splice_length(s, c)) {
                c += n - 1;
                continue;
            }
            out += s[c] == '\n' || s[c] == '\r' ? ' ' : s[c];
        }
    }
    return out;
}

}  // namespace dos_source
