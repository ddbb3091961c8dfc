// A source's tokens with the partner of each bracket, and the extent of the
// statement that starts at a token: what the pre-pass needs to know of the
// structure of the code without parsing it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/dos_source/lexer.h"

namespace dos_source {

class TokenTree {
public:
    explicit TokenTree(std::string_view text);

    std::string_view text() const { return text_; }
    const std::vector<Token>& tokens() const { return tokens_; }
    std::size_t size() const { return tokens_.size(); }
    // What token i stands for (a digraph as its bracket), "" past the end.
    std::string_view at(std::size_t i) const { return i < tokens_.size() ? meaning(text_, tokens_[i]) : ""; }
    bool is(std::size_t i, std::string_view s) const { return i < tokens_.size() && at(i) == s && tokens_[i].kind != Kind::String; }
    bool is_name(std::size_t i) const { return i < tokens_.size() && tokens_[i].kind == Kind::Name; }

    // The matching bracket of ( [ { or ) ] }, or size() when it has none.
    std::size_t partner(std::size_t i) const { return i < partner_.size() ? partner_[i] : size(); }
    // The `{` of the innermost block around token i, or size() at file scope.
    std::size_t enclosing_block(std::size_t i) const { return i < block_.size() ? block_[i] : size(); }

    // One past the statement that starts at token i (no further than `limit`).
    std::size_t statement_end(std::size_t i, std::size_t limit, int depth = 0) const;

    // The spellings of tokens [from, to) with single spaces between them:
    // code moved elsewhere, without its comments or line breaks.
    std::string flat(std::size_t from, std::size_t to) const;

private:
    std::string_view text_;
    std::vector<Token> tokens_;
    std::vector<std::size_t> partner_, block_;
};

}  // namespace dos_source
