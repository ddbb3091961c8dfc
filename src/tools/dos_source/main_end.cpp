#include "tools/dos_source/main_end.h"

#include <set>

namespace dos_source {
namespace {

// What may stand between main's type and its name.
const std::set<std::string_view> kQualifiers = {"far",   "near",   "huge",  "_far",   "_near", "__far",
                                                "cdecl", "_cdecl", "__cdecl", "pascal", "_pascal", "_Cdecl"};
const std::set<std::string_view> kIntTypes = {"int", "signed", "unsigned", "short", "long"};

enum class MainType { Int, Void, Other };

MainType type_before(const TokenTree& t, std::size_t name) {
    std::size_t k = name;
    while (k > 0 && t.is_name(k - 1) && kQualifiers.count(t.at(k - 1))) --k;
    if (k == 0) return MainType::Int;
    const Token& before = t.tokens()[k - 1];
    if (before.kind == Kind::Directive || t.is(k - 1, ";") || t.is(k - 1, "}")) return MainType::Int;  // C's implicit int
    if (t.is(k - 1, "void")) return MainType::Void;
    if (t.is_name(k - 1) && kIntTypes.count(t.at(k - 1))) return MainType::Int;
    return MainType::Other;
}

// The `{` of main's body after its parameters (K&R declarations between).
std::size_t body_of(const TokenTree& t, std::size_t close) {
    for (std::size_t k = close + 1; k < t.size(); ++k) {
        if (t.is(k, "{")) return k;
        if (t.is(k, "=") || t.is(k, "(") || t.is(k, ")") || t.is(k, "try") || t.is(k, "}")) break;
        if (t.is(k, ";") && k == close + 1) break;  // a prototype
    }
    return t.size();
}

// How many parameters main takes: (void) and () none.
int parameter_count(const TokenTree& t, std::size_t open, std::size_t close) {
    if (close == open + 1 || (close == open + 2 && t.is(open + 1, "void"))) return 0;
    int count = 1;
    for (std::size_t k = open + 1; k < close; ++k) {
        if ((t.is(k, "(") || t.is(k, "[")) && t.partner(k) < close) k = t.partner(k);
        else if (t.is(k, ",")) ++count;
    }
    return count;
}

}  // namespace

std::vector<Edit> main_end(const TokenTree& t, bool cplusplus) {
    std::vector<Edit> edits;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (!t.is(i, "main") || !t.is_name(i) || !t.is(i + 1, "(") || t.enclosing_block(i) != t.size()) continue;
        if (i > 0 && (t.is(i - 1, "::") || t.is(i - 1, ".") || t.is(i - 1, "->"))) continue;
        const std::size_t close = t.partner(i + 1);
        if (close >= t.size()) continue;
        const std::size_t body = body_of(t, close);
        if (body >= t.size() || t.partner(body) >= t.size()) continue;
        const std::size_t last = t.tokens()[t.partner(body)].begin;
        const MainType type = type_before(t, i);
        if (type == MainType::Int) edits.push_back({last, last, "return 0; "});
        std::string marks;
        if (type == MainType::Void)
            marks += std::string(cplusplus ? " extern \"C\"" : "") + " const int brix_dos_main_is_void = 1;";
        // C's main is called with the parameters it takes, through its own
        // address (a call with others, or through a declaration of another
        // type, is refused where function types are checked, as in
        // WebAssembly); C++'s name says them.
        if (!cplusplus && type != MainType::Other)
            marks += " const int brix_dos_main_params = " + std::to_string(parameter_count(t, i + 1, close)) +
                     "; void (*const brix_dos_main_address)(void) = (void (*)(void))main;";
        if (!marks.empty()) edits.push_back({last + 1, last + 1, marks});
        break;  // one main
    }
    return edits;
}

}  // namespace dos_source
