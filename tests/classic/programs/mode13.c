/* MODE13: the 256-colour mode through screen memory, as the period's demo
 * effects drew it: the mode set by the video BIOS, pixels written and read
 * at A000:0000, a palette through the DAC ports; then the same memory
 * under the BGI's 256-colour driver. */
#include <dos.h>
#include <conio.h>
#include <stdio.h>
#include <graphics.h>

#define WIDTH 320
#define HEIGHT 200

static void set_mode(unsigned char mode)
{
   union REGS r;
   r.h.ah = 0x00;
   r.h.al = mode;
   int86(0x10, &r, &r);
}

int main(void)
{
   unsigned char far *screen = (unsigned char far *)MK_FP(0xA000, 0);
   int x, y, i, bad = 0, gd, gm = 0;

   set_mode(0x13);
   outportb(0x3C8, 0);
   for (i = 0; i < 256; i++) {
      outportb(0x3C9, i / 4);
      outportb(0x3C9, 0);
      outportb(0x3C9, 63 - i / 4);
   }
   for (y = 0; y < HEIGHT; y++)
      for (x = 0; x < WIDTH; x++) screen[y * WIDTH + x] = (unsigned char)(x + y);
   for (i = 0; i < 100; i++) screen[(50 + i) * WIDTH + 100 + i] = 255;
   for (y = 0; y < HEIGHT; y++)
      for (x = 0; x < WIDTH; x++)
         if ((unsigned char)peekb(0xA000, y * WIDTH + x) != screen[y * WIDTH + x]) bad++;
   getch();
   /* A second frame, drawn in place while the first is on show. */
   for (y = 80; y < 120; y++)
      for (x = 0; x < WIDTH; x++) screen[y * WIDTH + x] = 15;
   getch();
   set_mode(0x03);

   gd = installuserdriver("VGA256", NULL);
   initgraph(&gd, &gm, "");
   if (graphresult() != grOk) {
      printf("no VGA256\n");
      return 1;
   }
   setcolor(40);
   line(0, 0, getmaxx(), getmaxy());
   if (screen[0] != 40 || screen[199 * WIDTH + 319] != 40) bad++;
   screen[10 * WIDTH + 20] = 77;
   if (getpixel(20, 10) != 77) bad++;
   for (x = 0; x < WIDTH; x++) screen[150 * WIDTH + x] = 44;
   getch();
   closegraph();
   printf("%d pixels read back wrong\n", bad);
   return 0;
}
