// brix-dos-source: the pre-pass over a classic program's source, run by
// brixcc and brix_add_dos_program before the compiler.
//
//   brix-dos-source [--c | --c++] [-I FOLDER]... [--depfile=FILE] SOURCE OUTPUT
#include <cstdio>
#include <cstring>
#include <string>

#include "files/whole_file_writer.h"
#include "tools/dos_source/source_files.h"

namespace {

int usage() {
    std::fputs("usage: brix-dos-source [--c | --c++] [-I FOLDER]... [--depfile=FILE] SOURCE OUTPUT\n", stderr);
    return 2;
}

bool ends_with_c(const std::string& name) {
    return name.size() >= 2 && (name.compare(name.size() - 2, 2, ".c") == 0 || name.compare(name.size() - 2, 2, ".C") == 0);
}

// A make rule: OUTPUT depends on every file read, spaces escaped.
std::string depfile_text(const std::string& output, const std::vector<std::string>& files) {
    auto escaped = [](const std::string& path) {
        std::string out;
        for (char c : path) {
            if (c == ' ' || c == '#' || c == '\\') out += '\\';
            if (c == '$') out += '$';
            out += c;
        }
        return out;
    };
    std::string text = escaped(output) + ":";
    for (const std::string& f : files) text += " \\\n  " + escaped(f);
    return text + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    dos_source::SourceOptions options;
    std::string depfile, language;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--c" || arg == "--c++") {
            language = arg;
        } else if (arg == "-I" && i + 1 < argc) {
            options.include_dirs.push_back(argv[++i]);
        } else if (arg.rfind("-I", 0) == 0 && arg.size() > 2) {
            options.include_dirs.push_back(arg.substr(2));
        } else if (arg.rfind("--depfile=", 0) == 0) {
            depfile = arg.substr(10);
        } else if (arg == "--help") {
            usage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "brix-dos-source: unknown option '%s'\n", arg.c_str());
            return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) return usage();
    options.cplusplus = language.empty() ? !ends_with_c(files[0]) : language == "--c++";
    dos_source::SourceFiles pass(options);
    const bool ok = pass.translate_program(files[0], files[1]);
    for (const std::string& m : pass.messages()) std::fprintf(stderr, "%s\n", m.c_str());
    if (!ok) return 1;
    if (!depfile.empty()) {
        const std::string text = depfile_text(files[1], pass.files_read());
        files::FileError error;
        if (!files::write_whole_file(depfile, text.data(), text.size(), error)) {
            std::fprintf(stderr, "brix-dos-source: %s: %s\n", depfile.c_str(), files::describe(error).c_str());
            return 1;
        }
    }
    return 0;
}
