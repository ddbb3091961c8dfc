// kelvorad [FILE] [OPTION]...: the icon editor on the emulated PC. FILE is
// a file of the emulated drive (a new one when it is not there); a FILE
// with a folder (../icons/mine.icn) is that file of the host, its folder
// becoming the drive. The options are those of every program on the
// emulated PC.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/exit_status.h"
#include "host/launcher/launcher.h"
#include "kelvorad/app.h"

namespace {

// FILE with a folder: the folder as the drive (--data-dir) and the name on
// it; false with a message when it cannot be.
bool split_folder(std::string& file, std::string& data_dir, bool data_dir_given) {
    namespace fs = std::filesystem;
    const fs::path path(file);
    if (!path.has_parent_path()) return true;
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (data_dir_given) {
        std::fprintf(stderr, "kelvorad: %s names a folder, and --data-dir another: give the name alone with "
                             "--data-dir, or the file's path without it\n", file.c_str());
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "kelvorad: %s: there is no folder %s\n", file.c_str(), folder.string().c_str());
        return false;
    }
    if (!path.has_filename() || fs::is_directory(path, ec)) {
        std::fprintf(stderr, "kelvorad: %s is a folder, not a picture's file\n", file.c_str());
        return false;
    }
    data_dir = "--data-dir=" + folder.string();
    file = path.filename().string();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> options{argv[0]};
    std::string file;
    bool data_dir_given = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help")
            std::puts("kelvorad [FILE]: edits FILE, a picture (\".btn\", \".icn\" or a bitmap), or a new one\n"
                      "when it is not there. A bare name is a file of the emulated drive (the current\n"
                      "directory, or the one --data-dir names); a name with a folder is that file, its\n"
                      "folder becoming the drive. See docs/kelvorad.md.\n");
        if (arg.rfind("--data-dir=", 0) == 0) data_dir_given = true;
        if (arg.rfind("--", 0) != 0 && file.empty()) file = arg;
        else options.push_back(argv[i]);
    }
    std::string data_dir;
    if (!split_folder(file, data_dir, data_dir_given)) return host::exit_status::kUsage;
    if (!data_dir.empty()) options.push_back(data_dir.data());
    kel::set_start_file(file);
    return host::run_program(int(options.size()), options.data(), kel::kelvorad_main, "kelvorad");
}
