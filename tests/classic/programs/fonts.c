#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <conio.h>
#include <string.h>

char *fname[] = { "DEFAULT font", "TRIPLEX font", "SMALL font", "SANS SERIF font", "GOTHIC font",
                  "SCRIPT font", "SIMPLEX font", "TRIPLEX SCRIPT font", "COMPLEX font", "EUROPEAN font", "BOLD font" };

int main()
{
   int gdriver = DETECT, gmode, errorcode;
   int style, midx, midy, size = 1;
   struct textsettingstype ts;

   initgraph(&gdriver, &gmode, "");
   errorcode = graphresult();
   if (errorcode != grOk) {
      printf("Graphics error: %s\n", grapherrormsg(errorcode));
      exit(1);
   }
   midx = getmaxx() / 2;
   midy = getmaxy() / 2;
   settextjustify(CENTER_TEXT, CENTER_TEXT);
   for (style = DEFAULT_FONT; style <= BOLD_FONT; style++) {
      cleardevice();
      if (style == TRIPLEX_FONT) size = 4;
      settextstyle(style, HORIZ_DIR, size);
      if (graphresult() != grOk) { closegraph(); printf("font %d failed\n", style); return 1; }
      outtextxy(midx, midy, fname[style]);
      rectangle(midx - textwidth(fname[style]) / 2, midy - textheight(fname[style]) / 2,
                midx + textwidth(fname[style]) / 2, midy + textheight(fname[style]) / 2);
      settextstyle(style, VERT_DIR, size);
      outtextxy(40, midy, "Up");
      getch();
   }
   settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
   setusercharsize(2, 1, 3, 2);
   gettextsettings(&ts);
   cleardevice();
   outtextxy(midx, midy, "User size");
   getch();
   closegraph();
   printf("font %d dir %d size %d just %d %d\n", ts.font, ts.direction, ts.charsize, ts.horiz, ts.vert);
   return 0;
}
