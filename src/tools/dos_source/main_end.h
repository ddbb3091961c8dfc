// The end of a program's main. An int main (or C's main of no type) that runs
// off its end returns 0, as C99 and C++ say; the program's main is renamed
// for the PC, which loses that rule, so `return 0;` is written before its
// last brace. A void main is marked, so that its run ends with code 0; C's
// main is marked with the number of its parameters, so that the entry calls
// it with just those.
#pragma once
#include <vector>

#include "tools/dos_source/edits.h"
#include "tools/dos_source/token_tree.h"

namespace dos_source {

std::vector<Edit> main_end(const TokenTree& tree, bool cplusplus);

}  // namespace dos_source
