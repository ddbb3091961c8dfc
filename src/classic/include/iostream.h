/* The stream library as C++ programs of the period included it: the
 * standard one, its common names in the global namespace. cout and cin
 * are the program's standard streams on the emulated DOS. */
#ifndef BRIX_CLASSIC_IOSTREAM_H
#define BRIX_CLASSIC_IOSTREAM_H

#include <iostream>

#include "brix_classic.h"

using std::cerr;
using std::cin;
using std::clog;
using std::cout;
using std::dec;
using std::endl;
using std::ends;
using std::flush;
using std::hex;
using std::ios;
using std::iostream;
using std::istream;
using std::oct;
using std::ostream;
using std::streambuf;
using std::ws;

#endif
