/* FARPAST: a loop that clears "all" of screen memory through a far
 * pointer written as a number and runs on past its segment's 64 KB. */
#include <dos.h>
#include <stdio.h>

int main(void)
{
   char far *screen = (char far *)0xB8000000L;
   long i;

   printf("clearing\n");
   fflush(stdout);
   for (i = 0; i < 0x20000L; i++) screen[i] = 0;
   printf("cleared\n");
   return 0;
}
