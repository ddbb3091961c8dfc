/* FARJUMP: the period's restart of the PC, a jump to FFFF:0000 through a
 * far pointer to a function written as a number: no routine of the
 * program's is there, and the run ends with a message that says so. */
#include <dos.h>
#include <stdio.h>

typedef void (far *restart_t)(void);

int main(void)
{
   restart_t restart = (restart_t)0xFFFF0000L;

   printf("restarting\n");
   fflush(stdout);
   restart();
   printf("still here\n");
   return 0;
}
