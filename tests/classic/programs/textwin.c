/* TEXTWIN: the console library as text-mode programs used it: a frame
 * drawn to the last cell of the screen with _wscroll off, a window that
 * scrolls alone, cprintf's bare line feed, lines inserted and deleted, a
 * pop-up saved and put back with gettext and puttext, movetext, the
 * cursor's shape, and then what stands in screen memory at B800h. Last,
 * a key awaited by polling interrupt 16h, and a beep. */
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>
#include <string.h>
#ifdef __cplusplus
#include <iostream.h>
#include <iomanip.h>
#endif

char far *screen;
char report[24][90];
int lines = 0;

char cell(int x, int y) { return screen[((y - 1) * 80 + x - 1) * 2]; }
int attr(int x, int y) { return (unsigned char)screen[((y - 1) * 80 + x - 1) * 2 + 1]; }

/* Notes the text of row y from column x1 to x2, as screen memory has it. */
void note_row(const char *what, int y, int x1, int x2)
{
   char text[81];
   int x, n = 0;
   for (x = x1; x <= x2; x++) text[n++] = cell(x, y);
   text[n] = 0;
   sprintf(report[lines++], "%s: [%s]", what, text);
}

int main(void)
{
   static char saved[20 * 5 * 2];
   struct text_info ti;
   union REGS r;
   int i, polls, key;

   screen = (char far *)MK_FP(0xB800, 0);
   textattr(0x1F);
   clrscr();

   /* The frame's last corner at 80,25: with _wscroll off the screen stays. */
   _wscroll = 0;
   putch(0xC9);
   for (i = 2; i < 80; i++) putch(0xCD);
   putch(0xBB);
   for (i = 2; i < 25; i++) {
      gotoxy(1, i);
      putch(0xBA);
      gotoxy(80, i);
      putch(0xBA);
   }
   gotoxy(1, 25);
   putch(0xC8);
   for (i = 2; i < 80; i++) putch(0xCD);
   putch(0xBC);
   _wscroll = 1;
   sprintf(report[lines++], "frame corners %02X %02X %02X %02X, cursor %d,%d", (unsigned char)cell(1, 1),
           (unsigned char)cell(80, 1), (unsigned char)cell(1, 25), (unsigned char)cell(80, 25), wherex(), wherey());

   /* A window of its own colours scrolls alone. */
   window(10, 5, 40, 9);
   textattr(0x70);
   clrscr();
   for (i = 1; i <= 7; i++) cprintf("line %d\r\n", i);
   note_row("window row 1", 5, 10, 17);
   note_row("window row 4", 8, 10, 17);
   sprintf(report[lines++], "outside the window: %02X %02X, last row %02X", attr(9, 5), attr(41, 9), attr(10, 9));

   /* A bare line feed goes down, not back. */
   gotoxy(1, 5);
   cprintf("ab\ncd");
   note_row("after ab\\ncd, row 4", 8, 10, 14);
   note_row("row 5", 9, 10, 14);
   sprintf(report[lines++], "cursor in the window %d,%d", wherex(), wherey());

   gotoxy(1, 1);
   insline();
   note_row("insline at 1", 5, 10, 17);
   note_row("row 2", 6, 10, 17);
   gotoxy(1, 2);
   delline();
   delline();
   note_row("two dellines at 2", 6, 10, 17);

   gettextinfo(&ti);
   sprintf(report[lines++], "text_info %d-%d x %d-%d, attr %02X, cursor %d,%d, %dx%d", ti.winleft, ti.winright,
           ti.wintop, ti.winbottom, ti.attribute, ti.curx, ti.cury, ti.screenwidth, ti.screenheight);
   textcolor(BROWN + BLINK);
   textbackground(BLUE);
   highvideo();
   gettextinfo(&ti);
   i = ti.attribute;
   lowvideo();
   gettextinfo(&ti);
   sprintf(report[lines++], "brown blinking on blue, high %02X, low %02X", i, ti.attribute);

   /* A pop-up over the frame, and the screen under it put back. */
   window(1, 1, 80, 25);
   gettext(50, 10, 69, 14, saved);
   window(50, 10, 69, 14);
   textattr(0x4E);
   clrscr();
   cputs("Pop-up!");
   sprintf(report[lines++], "pop-up %c%c%c attr %02X", cell(50, 10), cell(51, 10), cell(52, 10), attr(50, 10));
   window(1, 1, 80, 25);
   puttext(50, 10, 69, 14, saved);
   sprintf(report[lines++], "put back: %c attr %02X", cell(50, 10), attr(50, 10));

   movetext(10, 6, 17, 6, 60, 20);
   note_row("movetext to 60,20", 20, 60, 67);

   _setcursortype(_NOCURSOR);
   r.h.ah = 3;
   r.h.bh = 0;
   int86(0x10, &r, &r);
   sprintf(report[lines++], "no cursor: %s", (r.h.ch & 0x20) ? "hidden" : "shown");
   _setcursortype(_NORMALCURSOR);
   int86(0x10, &r, &r);
   sprintf(report[lines++], "normal cursor: lines %d-%d", r.h.ch, r.h.cl);

   textattr(0x07);
   clrscr();
   for (i = 0; i < lines; i++) printf("%s\n", report[i]);
#ifdef __cplusplus
   cout << "table:" << setw(6) << 42 << "|" << endl;
#else
   printf("table:%6d|\n", 42);
#endif

   printf("Press a key\n");
   polls = 0;
   while (bioskey(1) == 0) {
      delay(10);
      polls++;
   }
   key = bioskey(0);
   printf("key %04X after %s\n", key, polls > 5 ? "a wait" : "no wait");
   sound(880);
   delay(50);
   nosound();
   printf("done\n");
   return 0;
}
