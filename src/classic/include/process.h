/* Processes, for classic programs in C and C++. One program runs on the
 * emulated PC and there is no command interpreter to start another: the
 * spawn and exec calls return -1 with errno ENOENT, as when a program is
 * not found. */
#ifndef BRIX_CLASSIC_PROCESS_H
#define BRIX_CLASSIC_PROCESS_H

#include <stdlib.h>

#include "brix_classic.h"

#define P_WAIT 0
#define P_NOWAIT 1
#define P_OVERLAY 2

BRIX_C_BEGIN

int spawnl(int mode, const char* path, const char* arg0, ...);
int spawnlp(int mode, const char* path, const char* arg0, ...);
int spawnv(int mode, const char* path, char* const argv[]);
int spawnvp(int mode, const char* path, char* const argv[]);

BRIX_C_END

#endif
