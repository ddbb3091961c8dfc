/* Stream manipulators as C++ programs of the period included them. */
#ifndef BRIX_CLASSIC_IOMANIP_H
#define BRIX_CLASSIC_IOMANIP_H

#include <iomanip>

#include "iostream.h"

using std::resetiosflags;
using std::setbase;
using std::setfill;
using std::setiosflags;
using std::setprecision;
using std::setw;

#endif
