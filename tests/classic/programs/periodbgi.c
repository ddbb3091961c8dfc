/* PERIODBGI: what the period's graphics programs took for granted: a line
 * style of thickness 2 is a line of normal width (not an error), and
 * printf in a graphics mode draws the BIOS font in colour 7, whatever the
 * drawing colour. Every check that fails is printed. */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>

static int failed = 0;

static void check(int ok, const char *what)
{
   if (!ok) {
      failed++;
      printf("FAILED: %s\n", what);
   }
}

int main()
{
   int gd = VGA, gm = VGAHI, x, lit = 0, grey = 0, other = 0;
   struct linesettingstype ls;

   initgraph(&gd, &gm, "");
   setlinestyle(SOLID_LINE, 0, 2);
   check(graphresult() == grOk, "thickness 2 is no error");
   getlinesettings(&ls);
   check(ls.thickness == 2, "the thickness set is the thickness given");
   setcolor(WHITE);
   line(100, 200, 300, 200);
   check(getpixel(200, 200) == WHITE, "the line is drawn");
   check(getpixel(200, 199) == BLACK && getpixel(200, 201) == BLACK, "one pixel wide");
   setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
   line(100, 300, 300, 300);
   check(getpixel(200, 299) == WHITE && getpixel(200, 301) == WHITE, "THICK_WIDTH is three wide");
   setlinestyle(7, 0, NORM_WIDTH);
   check(graphresult() == grError, "a line style of 7 is an error");

   setcolor(LIGHTRED);
   printf("MMMM");
   for (x = 0; x < 32; x++) {
      int c = getpixel(x, 8);
      if (c == LIGHTGRAY) grey++;
      else if (c != BLACK) other++;
      lit += c != BLACK;
   }
   check(lit > 0 && grey == lit && other == 0, "printf draws in colour 7");
   getch();
   closegraph();
   printf("\n%d checks failed\n", failed);
   return failed;
}
