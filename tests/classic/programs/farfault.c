/* FARFAULT: the BIOS tick count through a far pointer written as a
 * number, 0040:006C, which no host address can hold: the run ends with a
 * message that names it. */
#include <dos.h>
#include <stdio.h>

unsigned far *ticks = (unsigned far *)0x0040006CL;

int main(void)
{
   int before = peek(0x40, 0x6C);

   delay(200);
   printf("ticks through peek: %s\n", peek(0x40, 0x6C) != before ? "moving" : "still");
   fflush(stdout);
   printf("ticks through the literal: %u\n", *ticks);
   return 0;
}
