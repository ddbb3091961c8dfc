#include "tools/dos_source/old_for_scope.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>

namespace dos_source {
namespace {

// Words that begin an expression or a statement, never a type.
const std::set<std::string_view> kNotTypes = {
    "return", "case",   "goto", "throw",  "sizeof", "delete", "new",   "else", "do",    "if",
    "while",  "for",    "switch", "break", "continue", "default", "typeid", "this", "true", "false",
    "and",    "or",     "not",  "operator"};
const std::set<std::string_view> kBuiltinTypes = {"int",   "char",   "short",  "long",  "unsigned", "signed",
                                                  "float", "double", "bool",   "void",  "wchar_t"};

struct Declarator {
    std::size_t begin, name, init, end;  // the `=` at init (end when none)
};

struct ForDeclaration {
    std::size_t begin, type_end, semicolon;
    std::vector<Declarator> declarators;
    bool simple = true;  // can be split into a declaration and assignments
};

// The declaration in the first part of a for statement, [begin, semicolon).
bool parse_declaration(const TokenTree& t, std::size_t begin, std::size_t semicolon, ForDeclaration& d) {
    d.begin = begin, d.semicolon = semicolon;
    // The first declarator's name is the last name before = , [ ( ; .
    std::size_t stop = begin;
    while (stop < semicolon && !t.is(stop, "=") && !t.is(stop, ",") && !t.is(stop, "[") && !t.is(stop, "(")) {
        if (t.is(stop, ":")) return false;  // a range for
        ++stop;
    }
    if (stop == begin || !t.is_name(stop - 1)) return false;
    std::size_t type_end = stop - 1;
    while (type_end > begin && (t.is(type_end - 1, "*") || t.is(type_end - 1, "&"))) --type_end;
    if (type_end == begin) return false;
    for (std::size_t k = begin; k < type_end; ++k) {
        if (t.is(k, "::")) continue;
        if (!t.is_name(k) || kNotTypes.count(t.at(k))) return false;
        if (t.at(k) == "const") d.simple = false;
    }
    d.type_end = type_end;
    // The declarators, split at the commas outside brackets.
    std::size_t from = type_end;
    for (std::size_t k = type_end; k <= semicolon; ++k) {
        if (k < semicolon && (t.is(k, "(") || t.is(k, "[") || t.is(k, "{")) && t.partner(k) < semicolon) {
            k = t.partner(k);
            continue;
        }
        if (k < semicolon && !t.is(k, ",")) continue;
        Declarator decl{from, from, k, k};
        while (decl.name < k && (t.is(decl.name, "*") || t.is(decl.name, "&"))) {
            if (t.is(decl.name, "&")) d.simple = false;
            ++decl.name;
        }
        if (decl.name >= k || !t.is_name(decl.name)) return false;
        if (decl.name + 1 < k) {
            if (t.is(decl.name + 1, "="))
                decl.init = decl.name + 1;
            else
                d.simple = false;  // an array, or a constructor's arguments
        }
        d.declarators.push_back(decl);
        from = k + 1;
    }
    return !d.declarators.empty();
}

// Whether the name at token k is declared there (int i, char *i, Point i).
bool declared_at(const TokenTree& t, std::size_t k) {
    if (k == 0) return false;
    std::size_t before = k - 1;
    while (before > 0 && (t.is(before, "*") || t.is(before, "&"))) {
        if (!t.is_name(before - 1) || !kBuiltinTypes.count(t.at(before - 1))) return false;
        --before;
    }
    return t.is_name(before) && !kNotTypes.count(t.at(before));
}

// Where each name stands, in the order of the tokens: the uses after a
// loop are looked up, not looked for (a scan to the block's end for each
// loop took minutes over a long function of many loops).
using NamePlaces = std::unordered_map<std::string_view, std::vector<std::size_t>>;

NamePlaces name_places(const TokenTree& t) {
    NamePlaces places;
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t.is_name(k)) places[t.at(k)].push_back(k);
    return places;
}

// Whether the program uses `name` in [from, to) as the loop's variable,
// before anything declares a variable of that name again.
bool used_after(const TokenTree& t, const NamePlaces& places, std::string_view name, std::size_t from, std::size_t to) {
    const std::vector<std::size_t>& at = places.at(name);
    for (auto k = std::lower_bound(at.begin(), at.end(), from); k != at.end() && *k < to; ++k) {
        if (t.is(*k - 1, ".") || t.is(*k - 1, "->") || t.is(*k - 1, "::")) continue;
        return !declared_at(t, *k);
    }
    return false;
}

// Where a declaration may stand: after a statement, a block's brace or a label.
bool starts_statement(const TokenTree& t, std::size_t i) {
    if (i == 0) return true;
    const Token& before = t.tokens()[i - 1];
    return before.kind == Kind::Directive || t.is(i - 1, ";") || t.is(i - 1, "{") || t.is(i - 1, "}") ||
           t.is(i - 1, ":");
}

void hoist(const TokenTree& t, std::size_t for_at, const ForDeclaration& d, std::vector<Edit>& edits) {
    const std::string_view text = t.text();
    const std::size_t init_begin = t.tokens()[d.begin].begin;
    const std::size_t init_end = t.tokens()[d.semicolon].begin;
    const std::string kept_lines = newlines_of(text.substr(init_begin, init_end - init_begin));
    std::string declaration, assignments;
    if (d.simple) {
        // int i = 0, *p = a  ->  int i, *p;  and  i = 0, p = a
        declaration = t.flat(d.begin, d.type_end);
        for (std::size_t n = 0; n < d.declarators.size(); ++n) {
            const Declarator& decl = d.declarators[n];
            declaration += n ? ", " : " ";
            for (std::size_t k = decl.begin; k <= decl.name; ++k) declaration += t.at(k);  // *p
            if (decl.init == decl.end) continue;
            if (!assignments.empty()) assignments += ", ";
            assignments += t.flat(decl.name, decl.end);
        }
        declaration += ";";
    } else {
        declaration = t.flat(d.begin, d.semicolon + 1);  // moved whole
    }
    // A raw string of more than one line cannot move without moving lines.
    if ((declaration + assignments).find('\n') != std::string::npos) return;
    const std::size_t for_begin = t.tokens()[for_at].begin;
    edits.push_back({for_begin, for_begin, declaration + " "});
    edits.push_back({init_begin, init_end, assignments + kept_lines});
}

}  // namespace

std::vector<Edit> old_for_scope(const TokenTree& t) {
    std::vector<Edit> edits;
    const NamePlaces places = name_places(t);
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (!t.is(i, "for") || !t.is(i + 1, "(") || !starts_statement(t, i)) continue;
        const std::size_t close = t.partner(i + 1);
        const std::size_t block = t.enclosing_block(i);
        if (close >= t.size() || block >= t.size() || t.partner(block) >= t.size()) continue;
        std::size_t semicolon = i + 2;
        while (semicolon < close && !t.is(semicolon, ";")) {
            if ((t.is(semicolon, "(") || t.is(semicolon, "[") || t.is(semicolon, "{")) && t.partner(semicolon) < close)
                semicolon = t.partner(semicolon);
            ++semicolon;
        }
        ForDeclaration d;
        if (semicolon >= close || !parse_declaration(t, i + 2, semicolon, d)) continue;
        const std::size_t block_end = t.partner(block);
        const std::size_t loop_end = t.statement_end(close + 1, block_end);
        for (const Declarator& decl : d.declarators) {
            if (used_after(t, places, t.at(decl.name), loop_end, block_end)) {
                hoist(t, i, d, edits);
                break;
            }
        }
    }
    return edits;
}

}  // namespace dos_source
