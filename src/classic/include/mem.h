/* Memory blocks, for classic programs in C and C++: the C library's, and
 * the classic names for copies between far addresses. */
#ifndef BRIX_CLASSIC_MEM_H
#define BRIX_CLASSIC_MEM_H

#include <string.h>

#include "brix_classic.h"

BRIX_C_BEGIN

/* Copies n bytes from srcseg:srcoff to destseg:destoff (see FP_SEG). */
void movedata(unsigned srcseg, unsigned srcoff, unsigned destseg, unsigned destoff, size_t n);
void movmem(const void* src, void* dest, unsigned length);
void setmem(void* dest, unsigned length, char value);

BRIX_C_END

/* The far forms are the plain ones: memory is flat. */
#define _fmemcpy memcpy
#define _fmemmove memmove
#define _fmemset memset
#define _fmemcmp memcmp
#define _fmemchr memchr
#define _fstrcpy strcpy
#define _fstrncpy strncpy
#define _fstrcat strcat
#define _fstrlen strlen
#define _fstrcmp strcmp
#define _fstrchr strchr

#endif
