/* MOUSEPAINT: the mouse through interrupt 33h as programs used it: a reset
 * that says whether a driver is there and with how many buttons, the
 * pointer shown in text mode and held to a part of the screen, a routine
 * of the program's own (function 0Ch) that paints the cells under the
 * pointer while the left button is down, reading the event in the
 * registers, and the right button polled to end. */
#include <conio.h>
#include <dos.h>
#include <stdio.h>

volatile int events = 0, presses = 0, painted = 0, down = 0;

void far paint(void)
{
   unsigned cond = _AX, x = _CX, y = _DX;
   char far *cell;

   events++;
   if (cond & 2) {
      down = 1;
      presses++;
   }
   if (cond & 4) down = 0;
   if (down) {
      cell = (char far *)MK_FP(0xB800, (y / 8) * 160 + (x / 8) * 2);
      if (*cell != '#') {
         *cell = '#';
         painted++;
      }
   }
}

int main(void)
{
   union REGS r;
   struct SREGS s;
   int x, n = 0;
   char far *row;

   r.x.ax = 0;
   int86(0x33, &r, &r);
   if (r.x.ax != 0xFFFF) {
      printf("no mouse driver\n");
      return 1;
   }
   clrscr();
   printf("A mouse of %d buttons: paint with the left, the right button ends\n", r.x.bx);
   r.x.ax = 1;
   int86(0x33, &r, &r);
   r.x.ax = 8;      /* not on the first two rows */
   r.x.cx = 16;
   r.x.dx = 199;
   int86(0x33, &r, &r);
   r.x.ax = 0x0C;   /* moves and the left button */
   r.x.cx = 0x07;
   r.x.dx = FP_OFF(paint);
   s.es = FP_SEG(paint);
   int86x(0x33, &r, &r, &s);

   do {
      r.x.ax = 3;
      int86(0x33, &r, &r);
   } while (!(r.x.bx & 2));

   r.x.ax = 0x0C;
   r.x.cx = 0;
   r.x.dx = 0;
   s.es = 0;
   int86x(0x33, &r, &r, &s);
   r.x.ax = 2;
   int86(0x33, &r, &r);
   r.x.ax = 5;
   r.x.bx = 1;
   int86(0x33, &r, &r);

   row = (char far *)MK_FP(0xB800, 5 * 160);
   for (x = 0; x < 80; x++) n += row[x * 2] == '#';
   gotoxy(1, 3);
   printf("%d events, %d left presses, %d cells painted (%d on row 5), right presses %d at %d,%d\n", events,
          presses, painted, n, r.x.bx, r.x.cx, r.x.dx);
   r.x.ax = 4;      /* put at the top: it stays on row 2 */
   r.x.cx = 300;
   r.x.dx = 0;
   int86(0x33, &r, &r);
   r.x.ax = 3;
   int86(0x33, &r, &r);
   printf("put at 300,0, it stands at %d,%d\n", r.x.cx, r.x.dx);
   r.x.ax = 0;
   int86(0x33, &r, &r);
   return 0;
}
