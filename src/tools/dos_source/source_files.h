// The pre-pass over a classic program's source and the headers of its own
// that it includes: each is translated (translate.h) into a file of the
// build's, and each #include of one names the translated copy. Headers of
// the compiler's and of the classic library are left to the compiler.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace dos_source {

struct SourceOptions {
    bool cplusplus = false;
    std::vector<std::string> include_dirs;  // where quoted names are looked for after the includer's folder
};

class SourceFiles {
public:
    explicit SourceFiles(SourceOptions options) : options_(std::move(options)) {}

    // Translates `source` into `output`, its headers into the folder
    // `output`.h/; false (with messages) when it cannot be built.
    bool translate_program(const std::string& source, const std::string& output);

    const std::vector<std::string>& messages() const { return messages_; }
    const std::vector<std::string>& files_read() const { return read_; }

private:
    // The translated copy of a header (its path), or "" when it failed.
    std::string header(const std::string& path, int depth);
    bool translate_file(const std::string& path, const std::string& output, int depth);

    SourceOptions options_;
    std::string header_dir_;
    std::map<std::string, std::string> headers_;  // a header's real path -> its copy
    std::vector<std::string> messages_, read_;
};

}  // namespace dos_source
