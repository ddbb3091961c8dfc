// kelvorad [FILE] [OPTION]...: the icon editor on the emulated PC. FILE is
// a file of the emulated drive (a new one when it is not there); the
// options are those of every program on the emulated PC.
#include <cstdio>
#include <string>
#include <vector>

#include "host/launcher/launcher.h"
#include "kelvorad/app.h"

int main(int argc, char** argv) {
    std::vector<char*> options{argv[0]};
    std::string file;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help")
            std::puts("kelvorad [FILE]: edits FILE, a picture of the emulated drive (\".btn\", \".icn\" or a\n"
                      "bitmap), or a new one when it is not there; see docs/kelvorad.md.\n");
        if (arg.rfind("--", 0) != 0 && file.empty()) file = arg;
        else options.push_back(argv[i]);
    }
    kel::set_start_file(file);
    return host::run_program(int(options.size()), options.data(), kel::kelvorad_main, "kelvorad");
}
