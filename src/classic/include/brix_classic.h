/* What every classic header shares, and what the build of a classic
 * program puts before its first line: the keywords of the 16-bit compilers,
 * the colour names, the run time's extras, and the entry on the emulated PC.
 *
 * Memory here is flat, so far, near and huge pointers are plain pointers,
 * an interrupt function is a plain function (the PC calls it as the
 * hardware did), and the calling-convention words change nothing. */
#ifndef BRIX_CLASSIC_H
#define BRIX_CLASSIC_H

/* Only what the period's compilers gave a program without a header of its
 * own: a C program that calls exit() with no stdlib.h included gets no
 * prototype for it, and a program's own pause() or sync() meets none of
 * ours. (The C library's headers, when a program includes them, are seen
 * through stdio.h, stdlib.h, ... beside this one.) */
#include <stdio.h>
#include <time.h>
#ifdef __cplusplus
#include <stdlib.h>
#endif

#include "brix_files.h"

#define far
#define near
#define huge
#define _far
#define _near
#define _huge
#define __far
#define __near
#define __huge
#define interrupt
#define _interrupt
#define __interrupt
#define _Cdecl
#define cdecl
#define _cdecl
#define pascal
#define _pascal
#define __pascal
#define _FAR
#define _CType
#define _loadds
#define _saveregs

#ifdef __cplusplus
#define BRIX_C_BEGIN extern "C" {
#define BRIX_C_END }
#else
#define BRIX_C_BEGIN
#define BRIX_C_END
#endif

/* The program's main runs on the emulated PC: the entry of the program
 * (its real main) starts the PC and calls this one. A void main() ends
 * with exit code 0: the build's pre-pass marks it (brix_dos_main_is_void). */
#define main brix_dos_main

#ifndef BRIX_COLORS_DEFINED
#define BRIX_COLORS_DEFINED
enum COLORS {
    BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
    DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};
#endif
#define BLINK 128

BRIX_C_BEGIN

/* Numbers to text in any radix 2-36 (a minus sign only in radix 10). */
char* itoa(int value, char* string, int radix);
char* ltoa(long value, char* string, int radix);
char* ultoa(unsigned long value, char* string, int radix);

/* The run time's generator, as the classic rand() and srand() were (0 to
 * RAND_MAX, 32767; the first seed is 1): random(num) gives 0 to num-1
 * from it, randomize() seeds it from the PC's time of day. */
int brix_rand(void);
void brix_srand(unsigned seed);
int brix_random(int num);
void randomize(void);

/* The string extras of the period's C library: case changes in place,
 * reversal, and comparisons that ignore case. */
char* strupr(char* s);
char* strlwr(char* s);
char* strrev(char* s);
int stricmp(const char* a, const char* b);
int strcmpi(const char* a, const char* b);
int strnicmp(const char* a, const char* b, size_t n);
int strncmpi(const char* a, const char* b, size_t n);

void delay(unsigned milliseconds);
void sound(unsigned frequency);
void nosound(void);
/* Waits whole seconds of the PC's clock. */
void brix_sleep(unsigned seconds);

/* Reads a line of standard input without its newline. A line typed at the
 * keyboard holds at most 127 characters, as DOS allowed, so a buffer of 128
 * always holds it. */
char* brix_gets(char* s);

BRIX_C_END

/* clock() counts the PC's time, CLK_TCK to the second. */
#ifndef CLK_TCK
#define CLK_TCK CLOCKS_PER_SEC
#endif

/* Files are on the emulated drive (brix_files.h). The standard header is
 * in already, so these names stay as they are in its declarations. */
#define fopen brix_fopen
#define freopen brix_freopen
#define fclose brix_fclose
#define fileno(...) brix_fileno(__VA_ARGS__)
#define remove(...) brix_remove(__VA_ARGS__)
#define rename(...) brix_rename(__VA_ARGS__)
#ifndef __cplusplus
/* And so do the handle calls of C programs (C++ keeps the C library's,
 * whose names a file stream's open() shares). */
#define open(...) brix_open(__VA_ARGS__)
#define creat(...) brix_creat(__VA_ARGS__)
#define access(...) brix_access(__VA_ARGS__)
#define unlink(...) brix_unlink(__VA_ARGS__)
#define read(...) brix_read(__VA_ARGS__)
#define write(...) brix_write(__VA_ARGS__)
#endif

/* The classic generator under the standard names. */
#undef RAND_MAX
#define RAND_MAX 0x7FFF
#define rand() brix_rand()
#define srand(seed) brix_srand(seed)
#ifdef __cplusplus
namespace std {
using ::brix_rand;
using ::brix_srand;
}
#endif
#define gets(s) brix_gets(s)

/* random() and sleep() take their classic forms over the C library's. */
#define random(num) brix_random(num)
#define sleep(seconds) brix_sleep(seconds)

/* The larger and the smaller of two values. */
#ifndef __cplusplus
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
#else
template <class T>
inline const T& max(const T& a, const T& b) { return a > b ? a : b; }
template <class T>
inline const T& min(const T& a, const T& b) { return a < b ? a : b; }
#endif

#endif
