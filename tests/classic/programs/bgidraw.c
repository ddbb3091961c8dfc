/* BGIDRAW: the drawing half of the BGI, screen by screen as the period's
 * demonstration programs showed it: lines and their styles, fills and
 * user patterns, arcs and pies, bars, polygons, flood fills, pixels,
 * images in every write mode, viewports, and the stroked text. Every
 * check that fails is printed; the last line counts them. */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <conio.h>
#include <alloc.h>

static int failed = 0;

static void check(int ok, const char *what)
{
   if (!ok) {
      failed++;
      printf("FAILED: %s\n", what);
   }
}

static void title(const char *text)
{
   cleardevice();
   setviewport(0, 0, getmaxx(), getmaxy(), 1);
   setcolor(WHITE);
   settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
   settextjustify(CENTER_TEXT, TOP_TEXT);
   outtextxy(getmaxx() / 2, 2, text);
   settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
   settextjustify(LEFT_TEXT, TOP_TEXT);
   rectangle(0, 30, getmaxx(), getmaxy());
}

static void lines_screen(void)
{
   int style, x, y;
   struct linesettingstype ls;

   title("Lines");
   for (style = SOLID_LINE; style <= USERBIT_LINE; style++) {
      setlinestyle(style, 0x3C3C, NORM_WIDTH);
      line(20, 50 + style * 20, 300, 50 + style * 20);
      setlinestyle(style, 0x3C3C, THICK_WIDTH);
      line(340, 50 + style * 20, 620, 50 + style * 20);
   }
   getlinesettings(&ls);
   check(ls.linestyle == USERBIT_LINE && ls.upattern == 0x3C3C && ls.thickness == THICK_WIDTH,
         "getlinesettings of a user pattern");
   check(getpixel(20, 130) == BLACK && getpixel(22, 130) == WHITE && getpixel(26, 130) == BLACK,
         "the user pattern 3C3Ch starts at bit 15");
   setlinestyle(SOLID_LINE, 0, NORM_WIDTH);

   setcolor(LIGHTCYAN);
   moveto(20, 200);
   lineto(120, 200);
   linerel(0, 60);
   moverel(-50, 10);
   check(getx() == 70 && gety() == 270, "lineto, linerel, moverel and getx, gety");
   linerel(-50, 0);
   for (x = 0; x < 300; x += 10) line(320, 200, 320 + x, 400);

   setwritemode(XOR_PUT);
   setcolor(YELLOW);
   line(150, 220, 250, 380);
   y = getpixel(200, 300);
   line(150, 220, 250, 380);
   check(getpixel(200, 300) == BLACK && y == YELLOW, "a line in XOR_PUT drawn twice leaves nothing");
   setwritemode(COPY_PUT);

   putpixel(600, 450, LIGHTRED);
   check(getpixel(600, 450) == LIGHTRED, "putpixel, getpixel");
   getch();
}

static void fills_screen(void)
{
   static char checker[8] = { 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55 };
   char got[8];
   struct fillsettingstype fs;
   int style, poly[10], tri[8];

   title("Fills and bars");
   for (style = EMPTY_FILL; style < USER_FILL; style++) {
      setfillstyle(style, style + 1);
      bar(20 + style * 50, 40, 60 + style * 50, 90);
      rectangle(20 + style * 50, 40, 60 + style * 50, 90);
   }
   setfillpattern(checker, LIGHTMAGENTA);
   getfillpattern(got);
   getfillsettings(&fs);
   check(memcmp(got, checker, 8) == 0, "setfillpattern, getfillpattern");
   check(fs.pattern == USER_FILL && fs.color == LIGHTMAGENTA, "getfillsettings of a user pattern");
   bar(620 - 40, 40, 620, 90);
   check(getpixel(580, 40) != getpixel(581, 40), "the user pattern is a checker board");

   setfillstyle(SOLID_FILL, BLUE);
   bar3d(40, 150, 120, 250, 20, 1);
   bar3d(180, 150, 260, 250, 20, 0);
   check(getpixel(80, 150 - 20) == WHITE, "bar3d with its top");
   check(getpixel(220, 150 - 20) == BLACK, "bar3d without its top");

   poly[0] = 320; poly[1] = 150;
   poly[2] = 420; poly[3] = 250;
   poly[4] = 320; poly[5] = 350;
   poly[6] = 300; poly[7] = 250;
   poly[8] = poly[0]; poly[9] = poly[1];
   setfillstyle(XHATCH_FILL, GREEN);
   fillpoly(5, poly);
   drawpoly(5, poly);
   tri[0] = 450; tri[1] = 350; tri[2] = 600; tri[3] = 350; tri[4] = 525; tri[5] = 200;
   tri[6] = 450; tri[7] = 350;
   setcolor(LIGHTRED);
   drawpoly(4, tri);
   setfillstyle(SOLID_FILL, RED);
   floodfill(525, 300, LIGHTRED);
   check(getpixel(525, 300) == RED && getpixel(525, 190) == BLACK, "floodfill inside the border only");

   setcolor(WHITE);
   rectangle(40, 380, 200, 460);
   setfillstyle(WIDE_DOT_FILL, YELLOW);
   floodfill(100, 420, WHITE);
   getch();
}

static void arcs_screen(void)
{
   struct arccoordstype ac;

   title("Arcs, circles and pies");
   setcolor(YELLOW);
   arc(100, 150, 0, 90, 60);
   getarccoords(&ac);
   check(ac.x == 100 && ac.y == 150 && ac.xstart == 160 && ac.ystart == 150 && ac.xend == 100 &&
         ac.yend == 90, "getarccoords after arc");
   line(ac.x, ac.y, ac.xstart, ac.ystart);
   line(ac.x, ac.y, ac.xend, ac.yend);
   circle(250, 150, 60);
   check(getpixel(310, 150) == YELLOW && getpixel(250, 90) == YELLOW, "circle");
   ellipse(420, 150, 45, 315, 80, 40);
   setfillstyle(SOLID_FILL, CYAN);
   fillellipse(560, 150, 50, 30);
   check(getpixel(560, 150) == CYAN, "fillellipse fills");
   setfillstyle(LINE_FILL, LIGHTGREEN);
   pieslice(120, 350, 30, 300, 80);
   setfillstyle(HATCH_FILL, LIGHTBLUE);
   sector(350, 350, 0, 270, 100, 50);
   getarccoords(&ac);
   check(ac.xstart == 450 && ac.ystart == 350, "getarccoords after sector");
   setfillstyle(SOLID_FILL, MAGENTA);
   pieslice(550, 350, 0, 360, 60);
   getch();
}

static void images_screen(void)
{
   void far *block;
   unsigned size;
   int op, x;
   static const int ops[] = { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };
   static const char *names[] = { "COPY", "XOR", "OR", "AND", "NOT" };

   title("Images");
   setfillstyle(SOLID_FILL, LIGHTBLUE);   /* 9 */
   bar(20, 50, 59, 89);
   setfillstyle(SOLID_FILL, RED);         /* 4 */
   bar(30, 60, 49, 79);
   size = imagesize(20, 50, 59, 89);
   check(size == 40 / 8 * 4 * 40 + 6, "imagesize in 16 colours");
   block = farmalloc(size);
   if (block == NULL) {
      check(0, "farmalloc of an image");
      return;
   }
   getimage(20, 50, 59, 89, block);
   for (op = 0; op < 5; op++) {
      x = 100 + op * 100;
      setfillstyle(SOLID_FILL, GREEN);    /* 2 */
      bar(x, 150, x + 39, 189);
      putimage(x, 150, block, ops[op]);
      outtextxy(x, 200, names[op]);
   }
   check(getpixel(100, 150) == LIGHTBLUE && getpixel(110, 160) == RED, "putimage COPY_PUT");
   check(getpixel(200, 150) == (LIGHTBLUE ^ GREEN) && getpixel(210, 160) == (RED ^ GREEN), "putimage XOR_PUT");
   check(getpixel(300, 150) == (LIGHTBLUE | GREEN) && getpixel(310, 160) == (RED | GREEN), "putimage OR_PUT");
   check(getpixel(400, 150) == (LIGHTBLUE & GREEN) && getpixel(410, 160) == (RED & GREEN), "putimage AND_PUT");
   check(getpixel(500, 150) == (~LIGHTBLUE & 15) && getpixel(510, 160) == (~RED & 15), "putimage NOT_PUT");
   putimage(200, 150, block, XOR_PUT);
   check(getpixel(200, 150) == GREEN, "XOR_PUT twice puts back what was there");

   /* A sprite moved across in XOR_PUT, leaving the background whole. */
   setfillstyle(CLOSE_DOT_FILL, WHITE);
   bar(20, 300, 620, 400);
   for (x = 20; x < 560; x += 20) {
      putimage(x, 330, block, XOR_PUT);
      putimage(x, 330, block, XOR_PUT);
   }
   putimage(560, 330, block, COPY_PUT);
   farfree(block);
   getch();
}

static void viewport_screen(void)
{
   struct viewporttype vp;

   title("Viewports");
   setviewport(100, 100, 300, 250, 1);
   getviewsettings(&vp);
   check(vp.left == 100 && vp.top == 100 && vp.right == 300 && vp.bottom == 250 && vp.clip == 1,
         "getviewsettings");
   setfillstyle(SOLID_FILL, BLUE);
   bar(0, 0, 1000, 1000);
   setcolor(YELLOW);
   line(-50, -50, 400, 400);
   circle(100, 75, 120);
   check(getpixel(0, 0) != BLACK, "getpixel is relative to the viewport");
   setviewport(0, 0, getmaxx(), getmaxy(), 1);
   check(getpixel(99, 99) == BLACK && getpixel(301, 200) == BLACK && getpixel(300, 200) == BLUE,
         "drawing clips to the viewport");
   setviewport(350, 100, 600, 250, 1);
   setfillstyle(SOLID_FILL, RED);
   bar(0, 0, 250, 150);
   clearviewport();
   check(getpixel(400, 150) == BLACK, "clearviewport");
   setviewport(350, 300, 600, 450, 0);
   setcolor(LIGHTGREEN);
   line(0, 0, 300, 0);
   setviewport(0, 0, getmaxx(), getmaxy(), 1);
   check(getpixel(620, 300) == LIGHTGREEN, "a viewport without clipping");
   getch();
}

static void text_screen(void)
{
   static const char *fonts[] = { "Default", "Triplex", "Small", "Sans serif", "Gothic", "Script",
                                  "Simplex", "Triplex script", "Complex", "European", "Bold" };
   struct textsettingstype ts;
   int font, y = 40, w, h;

   title("Text");
   for (font = DEFAULT_FONT; font <= BOLD_FONT; font++) {
      settextstyle(font, HORIZ_DIR, font == DEFAULT_FONT ? 2 : 1);
      check(graphresult() == grOk, fonts[font]);
      outtextxy(20, y, fonts[font]);
      y += textheight("H") + 6;
   }
   settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
   w = textwidth("Size 4");
   h = textheight("Size 4");
   check(w > 0 && h > 0, "textwidth, textheight");
   settextstyle(TRIPLEX_FONT, HORIZ_DIR, 8);
   check(textwidth("Size 4") > w && textheight("Size 4") > h, "size 8 is larger than size 4");
   settextstyle(TRIPLEX_FONT, VERT_DIR, 4);
   check(textwidth("Size 4") == w, "textwidth is the same upward");
   settextjustify(CENTER_TEXT, CENTER_TEXT);
   outtextxy(600, 250, "Upward");
   gettextsettings(&ts);
   check(ts.font == TRIPLEX_FONT && ts.direction == VERT_DIR && ts.charsize == 4 && ts.horiz == CENTER_TEXT &&
         ts.vert == CENTER_TEXT, "gettextsettings");

   settextstyle(SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE);
   setusercharsize(3, 1, 1, 1);
   settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
   outtextxy(560, 300, "Wide");
   setusercharsize(1, 1, 3, 1);
   settextjustify(LEFT_TEXT, TOP_TEXT);
   moveto(300, 330);
   outtext("Tall");
   check(getx() == 300 + textwidth("Tall"), "outtext moves the position on");
   outtext("!");
   getch();
}

int main(void)
{
   int gdriver = VGA, gmode = VGAHI, errorcode;

   initgraph(&gdriver, &gmode, "");
   errorcode = graphresult();
   if (errorcode != grOk) {
      printf("Graphics error: %s\n", grapherrormsg(errorcode));
      exit(1);
   }
   lines_screen();
   fills_screen();
   arcs_screen();
   images_screen();
   viewport_screen();
   text_screen();
   closegraph();
   printf("%d checks failed\n", failed);
   return failed;
}
