/* KEYHANDLER: the keyboard at its ports, as action games read it: port
 * 60h polled for make and break codes, then a handler of its own on
 * vector 09h keeping a table of the keys held, with the BIOS left out,
 * then one that looks at each byte and chains to the BIOS's. */
#include <conio.h>
#include <dos.h>
#include <stdio.h>

#ifdef __cplusplus
#define __CPPARGS ...
#else
#define __CPPARGS
#endif

void interrupt (*old9)(__CPPARGS);
volatile char held[128];
volatile int events = 0, grey = 0;
volatile unsigned char seen = 0;

void interrupt keyhandler(__CPPARGS)
{
   unsigned char code = inportb(0x60), b;
   if (code == 0xE0)
      grey++;
   else {
      held[code & 0x7F] = (code & 0x80) ? 0 : 1;
      events++;
   }
   b = inportb(0x61);                 /* acknowledge, as the XT needed */
   outportb(0x61, b | 0x80);
   outportb(0x61, b);
   outportb(0x20, 0x20);
}

void interrupt chainhandler(__CPPARGS)
{
   seen = inportb(0x60);
   (*old9)();
}

int main(void)
{
   unsigned char scan, last = 0;
   int x = 40, y = 12, moves = 0;

   printf("Polling port 60h; ESC ends\n");
   do {
      scan = inportb(0x60);
      if (scan != last) {
         last = scan;
         printf("%s %02X\n", (scan & 0x80) ? "break" : "make ", scan);
         while (kbhit()) getch();
      }
   } while (scan != 0x01);
   while (inportb(0x60) != 0x81)
      ;

   old9 = getvect(9);
   setvect(9, keyhandler);
   printf("Own handler; arrows move, ESC ends\n");
   while (!held[0x01]) {
      if (held[0x48]) y--, moves++;
      if (held[0x50]) y++, moves++;
      if (held[0x4B]) x--, moves++;
      if (held[0x4D]) x++, moves++;
      delay(10);
   }
   setvect(9, old9);
   printf("%d key events (%d grey), moved: %s, BIOS buffer %s\n", events, grey,
          moves && x > 40 && y < 12 ? "right and up" : "no", kbhit() ? "has keys" : "empty");
   setvect(9, chainhandler);
   printf("Chained to the BIOS: press a key\n");
   scan = getch();
   printf("got '%c', handler saw %02X\n", scan, seen);
   setvect(9, old9);
   return 0;
}
