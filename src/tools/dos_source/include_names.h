// Include names as DOS found them: in any case, with `\` between folders.
// A name in quotes is looked for beside the file that includes it (then in
// the folders given), each part of it matched regardless of case; a name in
// angle brackets, or one with a drive (C:\TC\INCLUDE\GRAPHICS.H), names a
// header of the compiler's, whose names here are in small letters.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos_source {

struct IncludeName {
    std::size_t begin, end;  // of the name with its quotes or brackets, in the directive
    bool angle;
    std::string name;
};

// The name of an #include directive, or nothing for any other directive
// (or an #include of a macro).
std::optional<IncludeName> include_name(std::string_view directive);

// The file a DOS name stands for under `folder`, each part of the name
// matched regardless of case (the exact spelling first); "" when there is none.
std::string find_dos_file(const std::string& folder, std::string_view name);

// The header of the compiler's that a name stands for: small letters and `/`,
// without a drive and the folders before the compiler's include folder.
std::string compiler_header(std::string_view name);

}  // namespace dos_source
