/* FARLIT: screen memory through far pointers written as numbers, as the
 * period's programs reached it: a text cell at 0xB8000000L + 160*y + 2*x,
 * MK_FP of a constant segment in an initialiser at file scope, the
 * 256-colour page at A000:0000, a segment of conventional memory named by
 * number, and FP_SEG and FP_OFF of such pointers, which lead back to the
 * PC's memory (FE00:0010 too) and not to the program's own data. */
#include <dos.h>
#include <mem.h>
#include <conio.h>
#include <stdio.h>

char far *screen = (char far *)0xB8000000L;
unsigned char far *vga = MK_FP(0xA000, 0);
unsigned short far *cells = (unsigned short far *)MK_FP(0xB800, 0);
/* The program's own scratch segment, above where DOS keeps it. */
unsigned char far *scratch = (unsigned char far *)0x70000000L;

static void put(int x, int y, const char *s, unsigned char attr)
{
   char far *cell = screen + 160 * y + 2 * x;
   while (*s) {
      *cell++ = *s++;
      *cell++ = attr;
   }
}

static void mode(unsigned char m)
{
   union REGS r;
   r.h.ah = 0;
   r.h.al = m;
   int86(0x10, &r, &r);
}

int main(void)
{
   int x, y, bad = 0;
   unsigned char far *pixel;
   unsigned char own[2] = {1, 2};
   unsigned char far *high = (unsigned char far *)0xFE000010L;

   clrscr();
   put(30, 10, "Far literals", 0x1E);
   cells[80 * 12 + 30] = 0x4F00 | 'W';
   if (peekb(0xB800, 160 * 10 + 60) != 'F' || peekb(0xB800, 160 * 10 + 61) != 0x1E) bad++;
   if (peek(0xB800, 160 * 12 + 60) != (int)(0x4F00 | 'W')) bad++;
   pokeb(0xB800, 160 * 14 + 60, 'P');
   if (screen[160 * 14 + 60] != 'P') bad++;
   printf("FP_SEG %04X FP_OFF %04X\n", FP_SEG(screen + 160 * 10 + 60), FP_OFF(screen + 160 * 10 + 60));
   printf("same cell: %s\n", (char far *)MK_FP(0xB800, 160) == screen + 160 ? "yes" : "no");

   scratch[5] = 0x5A;
   /* 6F00:1005 is the same byte as 7000:0005. */
   printf("7000:0005 through peekb: %02X, as 6F00:1005: %02X\n", (unsigned char)peekb(0x7000, 5),
          *(unsigned char far *)0x6F001005L);
   *high = 0x77;
   movedata(FP_SEG(own), FP_OFF(own) + 1, FP_SEG(high), FP_OFF(high) + 1, 1);
   movedata(FP_SEG(high), FP_OFF(high), FP_SEG(own), FP_OFF(own), 1);
   printf("FE00:0010 through movedata: %02X %02X, own data %02X %02X\n", *high, high[1], own[0], own[1]);
   getch();

   mode(0x13);
   for (y = 0; y < 200; y++)
      for (x = 0; x < 320; x++) vga[y * 320 + x] = (unsigned char)((x / 20 + y / 25) & 15);
   pixel = (unsigned char far *)0xA0000000L + 320 * 100 + 160;
   *pixel = 40;
   if (peekb(0xA000, 320 * 100 + 160) != 40) bad++;
   getch();
   mode(0x03);
   printf("%d read back wrong\n", bad);
   return 0;
}
