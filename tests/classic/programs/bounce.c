#include <graphics.h>
#include <stdlib.h>
#include <stdio.h>
#include <conio.h>
#include <dos.h>
#include <alloc.h>

int main(void)
{
   int gdriver = DETECT, gmode, errorcode;
   void far *ball;
   unsigned size;
   int x, y, dx = 3, dy = 2, maxx, maxy, frames = 0;
   struct viewporttype vp;

   detectgraph(&gdriver, &gmode);
   initgraph(&gdriver, &gmode, "c:\\bc\\bgi");
   errorcode = graphresult();
   if (errorcode != grOk)
   {
      printf("Graphics error: %s\n", grapherrormsg(errorcode));
      printf("Press any key to halt:");
      getch();
      exit(1);
   }
   printf("Driver %s, mode %s\n", getdrivername(), getmodename(gmode));
   maxx = getmaxx();
   maxy = getmaxy();
   randomize();
   setcolor(YELLOW);
   setfillstyle(SOLID_FILL, RED);
   fillellipse(20, 20, 15, 15);
   circle(20, 20, 15);
   size = imagesize(5, 5, 35, 35);
   ball = farmalloc(size);
   if (ball == NULL) { closegraph(); printf("no memory\n"); return 1; }
   getimage(5, 5, 35, 35, ball);
   putimage(5, 5, ball, XOR_PUT);
   for (x = 0; x < 50; x++) {
      setcolor(random(15) + 1);
      line(random(maxx), random(maxy), random(maxx), random(maxy));
   }
   getviewsettings(&vp);
   x = 100; y = 100;
   while (!kbhit() && frames < 300) {
      putimage(x, y, ball, XOR_PUT);
      delay(10);
      putimage(x, y, ball, XOR_PUT);
      x += dx; y += dy;
      if (x < 0 || x > maxx - 31) dx = -dx;
      if (y < 0 || y > maxy - 31) dy = -dy;
      frames++;
   }
   if (kbhit()) getch();
   farfree(ball);
   closegraph();
   printf("%d frames, viewport %d,%d-%d,%d\n", frames, vp.left, vp.top, vp.right, vp.bottom);
   return 0;
}
