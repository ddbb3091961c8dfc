/* The BIOS services of classic programs, in C and C++. */
#ifndef BRIX_CLASSIC_BIOS_H
#define BRIX_CLASSIC_BIOS_H

#include "brix_classic.h"

#define _KEYBRD_READ 0
#define _KEYBRD_READY 1
#define _KEYBRD_SHIFTSTATUS 2
#define _NKEYBRD_READ 0x10
#define _NKEYBRD_READY 0x11
#define _NKEYBRD_SHIFTSTATUS 0x12
#define _TIME_GETCLOCK 0
#define _TIME_SETCLOCK 1

BRIX_C_BEGIN

/* cmd 0: waits for a key, returns scan code * 256 + character; 1: the key
 * waiting (without taking it) or 0; 2: the shift states. 10h-12h: the
 * same for the enhanced keyboard. */
int bioskey(int cmd);
unsigned _bios_keybrd(unsigned cmd);
/* The equipment list: an 80x25 colour display, one diskette drive, and
 * the pointing device when the mouse driver is there. */
int biosequip(void);
unsigned _bios_equiplist(void);
/* Kilobytes of conventional memory: 640. */
int biosmemory(void);
unsigned _bios_memsize(void);
/* cmd 0: BIOS ticks since midnight; 1: sets them to newtime. */
long biostime(int cmd, long newtime);
unsigned _bios_timeofday(unsigned cmd, long* timep);
/* This PC has no printer, serial port or disk for a program to drive:
 * these report the device as absent (time-out) and change nothing. */
int biosprint(int cmd, int abyte, int port);
int bioscom(int cmd, char abyte, int port);
int biosdisk(int cmd, int drive, int head, int track, int sector, int nsects, void* buffer);

BRIX_C_END

#endif
