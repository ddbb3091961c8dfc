/* The file names of a classic program are names on the emulated drive (the
 * data directory): brix_classic.h gives fopen, freopen, remove and rename
 * these forms, which resolve a name inside it after links, regardless of
 * case, or refuse it as missing (errno ENOENT). A name with a drive, a
 * leading backslash or ".." is refused. Outside a run on the PC they are
 * the C library's. */
#ifndef BRIX_CLASSIC_FILES_H
#define BRIX_CLASSIC_FILES_H

#ifdef __cplusplus
#include <cstdio>
#include <string>
extern "C" {
#else
#include <stdio.h>
#endif

/* open()'s O_TEXT and O_BINARY (io.h), taken off before the host sees the flags. */
#define BRIX_O_TEXT 0x10000000
#define BRIX_O_BINARY 0x20000000

FILE* brix_fopen(const char* name, const char* mode);
FILE* brix_freopen(const char* name, const char* mode, FILE* stream);
int brix_remove(const char* name);
int brix_rename(const char* from, const char* to);
int brix_open(const char* name, int flags, ...);
int brix_creat(const char* name, unsigned mode);
int brix_access(const char* name, int amode);
int brix_unlink(const char* name);
/* The standard streams of the run are DOS's handles 0, 1 and 2: fileno
 * gives those, read and write of them go through the streams, and fclose
 * of one leaves it for the run to close. */
int brix_fclose(FILE* stream);
int brix_fileno(FILE* stream);
long brix_read(int handle, void* bytes, unsigned long n);
long brix_write(int handle, const void* bytes, unsigned long n);

#ifdef __cplusplus
}
namespace std {
using ::brix_fopen;
using ::brix_freopen;
using ::brix_remove;
using ::brix_rename;
using ::brix_fclose;
}
/* The host path of a file stream's name ("" when it is refused; for one
 * that may make the file, also a name DOS would not make). */
std::string brix_stream_path(const char* name, bool creates = false);
/* Whether there is a file at that host path (a stream's nocreate and
 * noreplace). */
bool brix_stream_file_exists(const char* path);
#endif

#endif
