#include <graphics.h>
#include <stdio.h>
#include <conio.h>
#include <dos.h>
#include <bios.h>

int main(void)
{
   int gd = DETECT, gm, key, i;
   struct viewporttype vp;
   char buf[40];
   initgraph(&gd, &gm, "..\\bgi");
   setbkcolor(BLUE);
   setviewport(50, 50, 300, 200, 1);
   setcolor(WHITE);
   rectangle(0, 0, 250, 150);
   line(-50, -50, 400, 400);
   getviewsettings(&vp);
   sprintf(buf, "%d %d %d %d %d", vp.left, vp.top, vp.right, vp.bottom, vp.clip);
   outtextxy(10, 10, buf);
   delay(300);
   clearviewport();
   setviewport(0, 0, getmaxx(), getmaxy(), 1);
   for (i = 0; i < 16; i++) setrgbpalette(i, i * 4, 63 - i * 4, 32);
   setactivepage(1);
   cleardevice();
   outtextxy(100, 100, "page 1");
   setvisualpage(1);
   key = bioskey(0);
   setactivepage(0);
   setvisualpage(0);
   restorecrtmode();
   printf("Text for a while. ");
   setgraphmode(getgraphmode());
   outtextxy(10, 10, "back");
   getch();
   closegraph();
   printf("key %04X %s\n", key, buf);
   return 0;
}
