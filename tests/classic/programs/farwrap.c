/* FARWRAP: the top of the megabyte, as a PC with the A20 line off has it:
 * FFFF:0010 on is 0000:0000 again, for a pointer from MK_FP and for one
 * written as a number; a pointer from MK_FP of a segment known at run time
 * only runs on through the megabyte, and past FFFF:FFFF ends the run. */
#include <dos.h>
#include <stdio.h>

int main(void)
{
   volatile unsigned seg = 0xFFFF;  /* a segment known at run time only */
   unsigned char far *top = (unsigned char far *)MK_FP(seg, 0);
   unsigned char far *rom = (unsigned char far *)MK_FP(seg - 0x0FFF, 0);  /* F000:0000 */
   unsigned char far *high = (unsigned char far *)0xFF001500L;              /* FF00:1500 */
   unsigned off, bad = 0;
   long n, sum = 0;

   pokeb(0x0050, 0, 0xA5);
   for (off = 0; off < 0xFFF0; off++)
      if (top[0x10 + off] != (unsigned char)peekb(0, off)) bad++;
   printf("FFFF:0010-FFFF:FFFF read as 0000:0000-0000:FFEF: %u differ\n", bad);
   printf("FFFF:0510 %02X, F000:0000 + 10500h %02X, FF00:1500 %02X\n", top[0x510], rom[0x10500L], *high);
   printf("FFFF:0000 + 20h is %04X:%04X\n", FP_SEG(top + 0x20), FP_OFF(top + 0x20));
   top[0x511] = 0x5A;
   printf("written at FFFF:0511, read at 0050:0001: %02X\n", (unsigned char)peekb(0x0050, 1));
   fflush(stdout);
   for (n = 0; n < 0x100000L; n++) sum += rom[0x10000L + n];
   printf("walked on to %ld, sum %ld\n", n, sum);
   return 0;
}
