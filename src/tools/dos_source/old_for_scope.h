// The old scope of a for loop's variable, as C++ compilers of the period had
// it: a variable declared in a for statement's first part lives on to the end
// of the block around the loop. Where a program uses it there, its
// declaration moves to just before the loop, on the same line:
//
//     for (int i = 0; i < n; i++) ...;   return i;
//     int i; for (i = 0; i < n; i++) ...;   return i;
//
// Loops whose variables are not used after them are left as they are, so a
// source written for today's rule keeps its meaning.
#pragma once
#include <vector>

#include "tools/dos_source/edits.h"
#include "tools/dos_source/token_tree.h"

namespace dos_source {

std::vector<Edit> old_for_scope(const TokenTree& tree);

}  // namespace dos_source
