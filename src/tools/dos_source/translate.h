// The pre-pass over one classic source: what the period's compilers took
// that today's do not, made into what they take, every line kept where it
// was so that messages name the user's file and line.
//
// - the text ends at a CTRL-Z (1Ah), as a DOS text file does;
// - include names are found as DOS found them (include_names.h);
// - in C++, a for loop's variable used after the loop is declared before
//   it (old_for_scope.h);
// - main's end returns 0, or a void main is marked (main_end.h);
// - inline assembly becomes C statements on the PC (inline_asm.h).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dos_source/include_names.h"

namespace dos_source {

struct Message {
    int line;
    std::string text;
};

// What an #include's name becomes (with its quotes or brackets), or nothing
// to leave it as it stands.
using IncludeResolver = std::function<std::optional<std::string>(const IncludeName&, int line)>;

struct Translation {
    std::string text;
    std::vector<Message> errors;  // nothing to build when there are any
};

// `shown_name` is the name messages give for the file (#line).
Translation translate(std::string_view source, const std::string& shown_name, bool cplusplus,
                      const IncludeResolver& resolve);

}  // namespace dos_source
