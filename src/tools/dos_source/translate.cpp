#include "tools/dos_source/translate.h"

#include "tools/dos_source/edits.h"
#include "tools/dos_source/inline_asm.h"
#include "tools/dos_source/main_end.h"
#include "tools/dos_source/old_for_scope.h"
#include "tools/dos_source/token_tree.h"

namespace dos_source {
namespace {

constexpr char kCtrlZ = '\x1A';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string quoted_for_line(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n' || c == '\r') c = ' ';
        out += c;
    }
    return out + "\"";
}

void include_edits(const TokenTree& tree, const IncludeResolver& resolve, std::vector<Edit>& edits) {
    for (const Token& t : tree.tokens()) {
        if (t.kind != Kind::Directive) continue;
        const std::optional<IncludeName> name = include_name(spelling(tree.text(), t));
        if (!name) continue;
        const std::optional<std::string> to = resolve(*name, t.line);
        if (to) edits.push_back({t.begin + name->begin, t.begin + name->end, *to});
    }
}

}  // namespace

Translation translate(std::string_view source, const std::string& shown_name, bool cplusplus,
                      const IncludeResolver& resolve) {
    std::string_view text = source.substr(0, source.find(kCtrlZ));
    // A byte-order mark is no part of the first line (the compiler skips
    // one only at the very start of its file, which is now the #line).
    if (text.rfind(kByteOrderMark, 0) == 0) text.remove_prefix(kByteOrderMark.size());
    const TokenTree tree(text);
    std::vector<Edit> edits;
    include_edits(tree, resolve, edits);
    if (cplusplus) {
        std::vector<Edit> scope = old_for_scope(tree);
        edits.insert(edits.end(), scope.begin(), scope.end());
    }
    std::vector<Edit> end = main_end(tree, cplusplus);
    edits.insert(edits.end(), end.begin(), end.end());
    AsmResult assembly = inline_asm(tree);
    edits.insert(edits.end(), assembly.edits.begin(), assembly.edits.end());
    Translation out;
    out.errors = std::move(assembly.errors);
    // The run time's side of inline assembly comes before the first line.
    out.text = std::string(assembly.any ? "#include <brix_asm.h>\n" : "") + "#line 1 " + quoted_for_line(shown_name) + "\n" +
               apply_edits(text, std::move(edits));
    // A last line without its newline gets one. Decided by the source (whose
    // last newline no edit touches), as an edit may end with the newline of
    // a line it spliced (a literal of inline assembly, written on one line).
    if (!text.empty() && text.back() != '\n') out.text += '\n';
    return out;
}

}  // namespace dos_source
