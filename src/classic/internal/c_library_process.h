// Where the classic exit and system go when no classic program runs: to the
// C library's own, which ours replace by name. One implementation for each
// library, chosen by the build (c_library/).
#pragma once

namespace classic {

[[noreturn]] void host_exit(int code);
int host_system(const char* command);

}  // namespace classic
