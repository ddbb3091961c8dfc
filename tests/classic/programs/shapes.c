#include <graphics.h>
#include <stdlib.h>
#include <stdio.h>
#include <conio.h>

#define MAXPTS 10

void main()
{
   int gd = VGA, gm = VGAHI;
   int poly[MAXPTS * 2];
   int i, style, midx, midy;
   struct arccoordstype arcinfo;
   struct fillsettingstype fill;
   struct linesettingstype lines;
   struct palettetype pal;
   char msg[80];

   initgraph(&gd, &gm, "");
   if (graphresult() != grOk) exit(1);
   midx = getmaxx() / 2;
   midy = getmaxy() / 2;

   for (style = EMPTY_FILL; style < USER_FILL; style++) {
      setfillstyle(style, style + 1);
      bar(10 + style * 50, 10, 50 + style * 50, 60);
      rectangle(10 + style * 50, 10, 50 + style * 50, 60);
   }
   setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
   line(0, 70, getmaxx(), 70);
   getlinesettings(&lines);
   setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
   setcolor(LIGHTMAGENTA);
   arc(midx, midy, 0, 135, 80);
   getarccoords(&arcinfo);
   line(arcinfo.x, arcinfo.y, arcinfo.xstart, arcinfo.ystart);
   ellipse(midx, midy, 0, 360, 120, 50);
   sector(midx - 200, midy + 100, 45, 135, 60, 40);
   for (i = 0; i < MAXPTS; i++) {
      poly[2 * i] = 100 + (i % 2 ? 60 : 20) * (i & 2 ? -1 : 1) + i * 8;
      poly[2 * i + 1] = 300 + (i % 3) * 25;
   }
   setfillstyle(XHATCH_FILL, CYAN);
   fillpoly(MAXPTS, poly);
   drawpoly(MAXPTS, poly);
   setcolor(WHITE);
   rectangle(400, 300, 500, 400);
   setfillstyle(SOLID_FILL, BLUE);
   floodfill(450, 350, WHITE);
   getfillsettings(&fill);
   getpalette(&pal);
   setpalette(BLUE, EGA_LIGHTBLUE);
   moveto(10, 450);
   outtext("moveto/outtext ");
   outtext("goes on");
   lineto(600, 460);
   linerel(-20, -20);
   moverel(5, 5);
   sprintf(msg, "fill %d/%d line %d/%u/%d pal %d cp %d,%d max %d", fill.pattern, fill.color,
           lines.linestyle, lines.upattern, lines.thickness, pal.size, getx(), gety(), getmaxcolor());
   settextjustify(LEFT_TEXT, TOP_TEXT);
   outtextxy(10, 420, msg);
   getch();
   closegraph();
   printf("%s\n", msg);
}
