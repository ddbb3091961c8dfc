/* BUSYWAIT: a count of its own, kept by the program's timer handler, waited
 * on with a poll point in the loop (see docs/classic-programs.md). */
#include <bios.h>
#include <dos.h>
#include <conio.h>
#include <stdio.h>

static volatile unsigned ticks = 0;
static void interrupt (*old_timer)(void);

static void interrupt on_timer(void)
{
   ticks++;
   old_timer();
}

int main(void)
{
   long start, end;
   old_timer = getvect(0x08);
   setvect(0x08, on_timer);
   start = biostime(0, 0L);
   while (ticks < 36) kbhit();
   end = biostime(0, 0L);
   setvect(0x08, old_timer);
   printf("%u ticks of our own, %ld of the BIOS\n", ticks, end - start);
   return 0;
}
