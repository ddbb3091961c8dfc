// brixtour: the tour writes two files of its own as it goes (a bitmap and a
// window's background) and removes them at its end. So that it never
// touches a person's files of those names, it works in a fresh folder of its
// own, which goes with it, unless --data-dir names one; there it starts
// only when neither file is there yet.
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/launcher/launcher.h"
#include "tour/tour.h"

namespace {

bool data_dir_given(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--data-dir") == 0 || std::strncmp(argv[i], "--data-dir=", 11) == 0) return true;
    return false;
}

std::string own_folder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "brixtour-XXXXXX").string();
    return !ec && ::mkdtemp(pattern.data()) ? pattern : "";
}

}  // namespace

int main(int argc, char** argv) {
    if (data_dir_given(argc, argv)) return host::run_program(argc, argv, tour_main, "brixtour");
    const std::string folder = own_folder();
    if (folder.empty()) {
        std::fprintf(stderr, "brixtour: cannot make a folder of its own for the tour's files; name one with --data-dir\n");
        return 73;
    }
    std::string option = "--data-dir=" + folder;
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, option.data());
    args.push_back(nullptr);
    const int code = host::run_program(argc + 1, args.data(), tour_main, "brixtour");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);  // made by this run, and nothing else is in it
    return code;
}
