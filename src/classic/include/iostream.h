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
using std::iostream;
using std::istream;
using std::oct;
using std::ostream;
using std::streambuf;
using std::ws;

/* The stream base as the period's programs named it, with its two opening
 * modes of a file that the standard has not: nocreate (only a file that is
 * there) and noreplace (only a file that is not). */
class ios : public std::ios {
public:
    static constexpr std::ios_base::openmode nocreate = std::ios_base::openmode(0x1000);
    static constexpr std::ios_base::openmode noreplace = std::ios_base::openmode(0x2000);

private:
    ios();
};

#endif
