/* File streams as C++ programs of the period included them. File names
 * are the host's, as fopen()'s are (see docs/classic-programs.md). */
#ifndef BRIX_CLASSIC_FSTREAM_H
#define BRIX_CLASSIC_FSTREAM_H

#include <fstream>

#include "iostream.h"

using std::filebuf;
using std::fstream;
using std::ifstream;
using std::ofstream;

#endif
