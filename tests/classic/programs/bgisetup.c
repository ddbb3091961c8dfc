/* BGISETUP: the start-up and palette half of the BGI as the period's
 * demonstration programs used it: linked drivers and fonts, a user driver,
 * detection, modes and their names, the text mode between graphics, the
 * palettes, pages and aspect ratio. Every check that fails is printed;
 * the last line counts them. */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <conio.h>
#include <dos.h>

static int failed = 0;

static void check(int ok, const char *what)
{
   if (!ok) {
      failed++;
      printf("FAILED: %s\n", what);
   }
}

/* The period's way to offer a user driver: it says no, so the
   hardware's own driver is chosen. */
int huge no_vga256(void)
{
   return grError;
}

static void report_error(const char *where)
{
   int code = graphresult();
   if (code != grOk) {
      closegraph();
      printf("%s: %s (%d)\n", where, grapherrormsg(code), code);
      exit(1);
   }
}

int main(void)
{
   int gdriver = DETECT, gmode, errorcode, lo, hi, xasp, yasp, i, vga256;
   int d2, m2;
   struct palettetype pal, saved;
   struct palettetype far *def;
   struct viewporttype vp;
   struct linesettingstype ls;
   struct fillsettingstype fs;
   struct textsettingstype ts;
   char pattern[8], driver[20], mode[40];
   void far *mem;

   /* Everything linked in, as BGIOBJ made it. */
   check(registerbgidriver(EGAVGA_driver) >= 0, "registerbgidriver(EGAVGA_driver)");
   check(registerfarbgidriver(EGAVGA_driver_far) >= 0, "registerfarbgidriver(EGAVGA_driver_far)");
   check(registerbgifont(triplex_font) == TRIPLEX_FONT, "registerbgifont(triplex_font)");
   check(registerbgifont(small_font) == SMALL_FONT, "registerbgifont(small_font)");
   check(registerbgifont(sansserif_font) == SANS_SERIF_FONT, "registerbgifont(sansserif_font)");
   check(registerbgifont(gothic_font) == GOTHIC_FONT, "registerbgifont(gothic_font)");
   check(registerfarbgifont(gothic_font_far) == GOTHIC_FONT, "registerfarbgifont(gothic_font_far)");
   check(registerbgidriver(CGA_driver) < 0, "registerbgidriver(CGA_driver) fails");
   graphresult();

   vga256 = installuserdriver("VGA256", no_vga256);
   check(vga256 > PC3270, "installuserdriver gives a number past the built-in drivers");
   check(installuserdriver("vga256", NULL) == vga256, "the same driver, in any case, keeps its number");

   detectgraph(&d2, &m2);
   check(d2 == VGA && m2 == VGAHI, "detectgraph finds the VGA in 640x480");

   mem = _graphgetmem(1000);
   check(mem != NULL, "_graphgetmem");
   _graphfreemem(mem, 1000);

   initgraph(&gdriver, &gmode, "C:\\TC\\BGI");
   errorcode = graphresult();
   if (errorcode != grOk) {
      printf("Graphics error: %s\n", grapherrormsg(errorcode));
      printf("Press any key to halt:");
      getch();
      exit(1);
   }
   check(gdriver == VGA && gmode == VGAHI, "DETECT chose VGA, VGAHI");
   strcpy(driver, getdrivername());
   strcpy(mode, getmodename(gmode));
   check(getgraphmode() == VGAHI, "getgraphmode");
   check(getmaxmode() == VGAHI, "getmaxmode");
   getmoderange(gdriver, &lo, &hi);
   check(lo == VGALO && hi == VGAHI, "getmoderange(VGA)");
   getmoderange(CURRENT_DRIVER, &lo, &hi);
   check(lo == VGALO && hi == VGAHI, "getmoderange(CURRENT_DRIVER)");
   getmoderange(EGA, &lo, &hi);
   check(lo == EGALO && hi == EGAHI, "getmoderange(EGA)");
   check(getmaxx() == 639 && getmaxy() == 479, "getmaxx, getmaxy");
   check(getmaxcolor() == 15, "getmaxcolor");
   check(getpalettesize() == 16, "getpalettesize");
   check(strcmp(grapherrormsg(grOk), "No error") == 0, "grapherrormsg(grOk)");
   check(strlen(grapherrormsg(grInvalidMode)) > 0 && strlen(grapherrormsg(grInvalidDeviceNum)) > 0,
         "grapherrormsg of the errors");

   /* Palettes. */
   def = getdefaultpalette();
   check(def->size == 16 && def->colors[BROWN] == EGA_BROWN && def->colors[WHITE] == EGA_WHITE,
         "getdefaultpalette");
   getpalette(&saved);
   check(saved.size == 16 && memcmp(saved.colors, def->colors, 16) == 0, "getpalette after initgraph");
   setpalette(RED, EGA_LIGHTGREEN);
   getpalette(&pal);
   check(pal.colors[RED] == EGA_LIGHTGREEN, "setpalette");
   for (i = 0; i < 16; i++) pal.colors[i] = -1;
   pal.colors[BLUE] = EGA_YELLOW;
   setallpalette(&pal);
   getpalette(&pal);
   check(pal.colors[BLUE] == EGA_YELLOW && pal.colors[RED] == EGA_LIGHTGREEN,
         "setallpalette keeps the entries given as -1");
   setallpalette(&saved);
   setrgbpalette(saved.colors[CYAN], 0, 40 << 2, 63 << 2);
   setbkcolor(BLUE);
   check(getbkcolor() == BLUE, "setbkcolor, getbkcolor");
   setbkcolor(BLACK);

   /* Aspect ratio. */
   getaspectratio(&xasp, &yasp);
   check(xasp > 0 && yasp == 10000, "getaspectratio");
   setaspectratio(xasp * 2, yasp);
   getaspectratio(&lo, &hi);
   check(lo == xasp * 2 && hi == yasp, "setaspectratio");
   setaspectratio(xasp, yasp);

   /* Settings, then graphdefaults puts them back. */
   setcolor(YELLOW);
   setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
   setfillstyle(HATCH_FILL, RED);
   settextstyle(GOTHIC_FONT, VERT_DIR, 3);
   settextjustify(CENTER_TEXT, CENTER_TEXT);
   setviewport(10, 10, 200, 100, 0);
   moveto(5, 5);
   graphdefaults();
   getviewsettings(&vp);
   getlinesettings(&ls);
   getfillsettings(&fs);
   gettextsettings(&ts);
   getfillpattern(pattern);
   check(vp.left == 0 && vp.top == 0 && vp.right == 639 && vp.bottom == 479 && vp.clip == 1,
         "graphdefaults: the viewport");
   check(ls.linestyle == SOLID_LINE && ls.thickness == NORM_WIDTH, "graphdefaults: the line style");
   check(fs.pattern == SOLID_FILL && fs.color == getmaxcolor(), "graphdefaults: the fill");
   check(ts.font == DEFAULT_FONT && ts.direction == HORIZ_DIR && ts.charsize == 1 &&
         ts.horiz == LEFT_TEXT && ts.vert == TOP_TEXT, "graphdefaults: the text");
   check(getcolor() == getmaxcolor() && getx() == 0 && gety() == 0, "graphdefaults: colour, position");

   /* Modes: another one and back, an invalid one, the text mode between. */
   setgraphmode(VGAMED);
   check(getgraphmode() == VGAMED && getmaxy() == 349, "setgraphmode(VGAMED)");
   setgraphmode(VGAHI + 5);
   check(graphresult() == grInvalidMode, "setgraphmode of a mode the driver lacks");
   setgraphmode(gmode);
   check(getmaxy() == 479, "setgraphmode(VGAHI)");

   setcolor(WHITE);
   rectangle(0, 0, getmaxx(), getmaxy());
   check(getpixel(0, 0) == WHITE && getpixel(getmaxx(), getmaxy()) == WHITE, "rectangle round the screen");
   settextjustify(CENTER_TEXT, CENTER_TEXT);
   settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
   outtextxy(getmaxx() / 2, 60, "BGI set-up");
   settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
   outtextxy(getmaxx() / 2, 120, driver);
   outtextxy(getmaxx() / 2, 140, mode);
   for (i = 0; i < 16; i++) {
      setfillstyle(SOLID_FILL, i);
      bar(40 + i * 35, 200, 70 + i * 35, 260);
   }

   /* Two pages: draw on the one not shown, then show it. */
   setactivepage(1);
   cleardevice();
   setcolor(LIGHTGREEN);
   outtextxy(getmaxx() / 2, getmaxy() / 2, "page 1");
   setactivepage(0);
   outtextxy(getmaxx() / 2, 300, "page 0: press a key");
   getch();
   setvisualpage(1);
   getch();
   setvisualpage(0);

   restorecrtmode();
   printf("In text mode between graphics. Press a key.\n");
   getch();
   setgraphmode(getgraphmode());
   check(getmaxx() == 639, "setgraphmode after restorecrtmode");
   closegraph();

   /* The user driver, chosen by its number. */
   gdriver = vga256;
   gmode = 0;
   initgraph(&gdriver, &gmode, "");
   report_error("VGA256");
   check(getmaxx() == 319 && getmaxy() == 199 && getmaxcolor() == 255, "the VGA256 driver's mode");
   check(strcmp(getdrivername(), "VGA256") == 0, "getdrivername of the user driver");
   for (i = 0; i < 64; i++) {
      setrgbpalette(64 + i, i << 2, 0, (63 - i) << 2);
      setcolor(64 + i);
      line(i * 5, 0, i * 5 + 4, getmaxy());
   }
   check(getpixel(10, 0) == 66 && getpixel(14, getmaxy()) == 66, "getpixel in 256 colours");
   getch();
   closegraph();

   printf("%s, %s: %d checks failed\n", driver, mode, failed);
   return failed;
}
