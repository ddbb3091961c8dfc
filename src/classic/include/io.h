/* Low-level file access, as the period's io.h gave it: the C library's
 * open, read, write, close and lseek (names are the host's, as fopen's
 * are), with the classic extras. */
#ifndef BRIX_CLASSIC_IO_H
#define BRIX_CLASSIC_IO_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "brix_classic.h"

/* Files have no text mode here: a byte is a byte. */
#ifndef O_BINARY
#define O_BINARY 0
#endif
#ifndef O_TEXT
#define O_TEXT 0
#endif

BRIX_C_BEGIN
/* The length of an open file in bytes, or -1. */
long filelength(int handle);
/* 1 at the end of an open file, 0 before it, -1 on error. */
int eof(int handle);
BRIX_C_END

#endif
