// brx-img: the library's image files to and from PNG pictures.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/brx_img/brx_img_command.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, err;
    const int status = imgfile::run_brx_img(args, out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return std::fflush(stdout) == 0 ? status : imgfile::kCannotCreate;
}
