// Prints the whole demonstration's script, as the end-to-end tests play it
// (for what runs the demo in a page: the page's test and bench/web_page_bench.mjs).
#include <cstdio>

#include "support/demo_keys.h"

int main() {
    const std::string script = script_through_the_demo() + "until exit within 10s\n";
    return std::fputs(script.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
