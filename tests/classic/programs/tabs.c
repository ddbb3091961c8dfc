/* TABS: a TAB in console output moves on to the next column that is a
 * multiple of 8, as DOS moves it: printf (and cout) in text and graphics
 * modes, cprintf in a text window and in graphics. The text screen is
 * checked by the script; what graphics shows is read back here. */
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <stdio.h>
#ifdef __cplusplus
#include <iostream.h>
#endif

static int column(void)
{
   union REGS r;
   r.h.ah = 3;
   r.h.bh = 0;
   int86(0x10, &r, &r);
   return r.h.dl;
}

void main()
{
   int gd = VGA, gm = VGAHI, after_printf, after_cprintf, after_cout;

   clrscr();
   printf("name\tsize\tdate\n");
   printf("a\tbb\tccc|\n");
#ifdef __cplusplus
   cout << "1234567\t8" << endl;
#else
   printf("1234567\t8\n");
#endif
   window(11, 6, 40, 10);
   textattr(0x1E);
   clrscr();
   cprintf("in\tthe\twindow");
   window(1, 1, 80, 25);
   gotoxy(1, 12);
   textattr(0x07);
   printf("Press a key");
   getch();

   initgraph(&gd, &gm, "");
   printf("x\t");
   after_printf = column();
   gotoxy(3, 5);
   cprintf("ab\t");
   after_cprintf = column();
#ifdef __cplusplus
   cout << "\t" << flush;
#else
   printf("\t");
#endif
   after_cout = column();
   closegraph();
   printf("graphics: after printf column %d, after cprintf %d, then %d\n",
          after_printf, after_cprintf, after_cout);
}
