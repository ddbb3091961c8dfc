/* OLDSTYLE: the period's habits: pseudo-registers and geninterrupt, an
 * interrupt handler declared for C and C++ alike, a void main, printf in
 * a graphics mode, and cprintf there. (A wait on the counter alone, with no call in it, would
 * never let the PC run.) */
#include <dos.h>
#include <conio.h>
#include <graphics.h>
#include <stdio.h>

#ifdef __cplusplus
#define __CPPARGS ...
#else
#define __CPPARGS
#endif

void interrupt (*oldhandler)(__CPPARGS);
int count = 0;

void interrupt handler(__CPPARGS)
{
    count++;
    oldhandler();
}

int twice(int x)
{
    return 2 * x;
}

void main(void)
{
    int gd = DETECT, gm;
    unsigned char mode;

    _AH = 0x0F;
    geninterrupt(0x10);
    mode = _AL;

    oldhandler = getvect(0x1C);
    setvect(0x1C, handler);
    while (count < twice(5))
        kbhit();
    setvect(0x1C, oldhandler);

    initgraph(&gd, &gm, "");
    printf("In graphics: mode %d before, %d ticks.\n", mode, count);
    gotoxy(1, 5);
    textcolor(YELLOW);
    cprintf("cprintf draws here too");
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(10, 100, "Press a key");
    getch();
    closegraph();
    printf("OLDSTYLE done\n");
}
