/* Low-level file access, as the period's io.h gave it: the C library's
 * open, read, write, close and lseek (names are the host's, as fopen's
 * are), with the classic extras. */
#ifndef BRIX_CLASSIC_IO_H
#define BRIX_CLASSIC_IO_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "brix_classic.h"

/* Files have no text mode here: a byte is a byte, and open() takes these
 * and does nothing with them. The standard streams have a text mode (CR LF
 * to and from the console), which setmode turns off and on. Their values
 * are bits no host's open() gives a meaning. */
#ifndef O_BINARY
#define O_BINARY BRIX_O_BINARY
#endif
#ifndef O_TEXT
#define O_TEXT BRIX_O_TEXT
#endif

BRIX_C_BEGIN
/* The length of an open file in bytes, or -1. */
long filelength(int handle);
/* 1 at the end of an open file, 0 before it, -1 on error. */
int eof(int handle);
/* The mode of an open handle, O_TEXT or O_BINARY: the one it had, or -1
 * (errno EINVAL for another mode, EBADF for a handle not open). Handles 0,
 * 1 and 2 of the run's own streams change; a file stays binary. */
int setmode(int handle, int mode);
#define _setmode setmode
BRIX_C_END

#endif
