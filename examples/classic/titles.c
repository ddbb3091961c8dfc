/* TITLES: stroked titles and figures with the BGI, in the classic way. */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>

/* Starts graphics mode, draws titles, filled shapes and a vertical caption, then returns to text
   mode for the last message. Font, justification, colour and fill stay set in the library until
   changed, so the calls before each drawing decide its look. */
static void title(int font, int size, int y, const char *text)
{
    settextstyle(font, HORIZ_DIR, size);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(getmaxx() / 2, y, text);
}

int main(void)
{
    int gdriver = DETECT, gmode, errorcode;
    int maxx, maxy, i;
    /* Eleven x,y pairs; the last repeats the first to close the outline. */
    int star[] = {320, 250, 340, 300, 395, 300, 350, 330, 370, 385, 320, 352, 270, 385, 290, 330, 245, 300, 300, 300, 320, 250};

    initgraph(&gdriver, &gmode, "C:\\TC\\BGI");
    /* Kept in a variable because graphresult() clears the error once read. */
    errorcode = graphresult();
    if (errorcode != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(errorcode));
        printf("Press any key to halt:");
        getch();
        exit(1);
    }
    maxx = getmaxx();
    maxy = getmaxy();

    setcolor(LIGHTBLUE);
    rectangle(0, 0, maxx, maxy);
    setcolor(YELLOW);
    title(TRIPLEX_FONT, 4, 10, "Stroked Titles");
    setcolor(LIGHTCYAN);
    title(SANS_SERIF_FONT, 2, 60, "in the fonts of the graphics library");

    setfillstyle(SOLID_FILL, RED);
    setcolor(WHITE);
    fillpoly(11, star);
    setfillstyle(HATCH_FILL, GREEN);
    bar3d(40, 250, 140, 400, 15, 1);
    setfillstyle(SOLID_FILL, MAGENTA);
    pieslice(520, 320, 30, 300, 70);
    /* Radii 10, 25, 40, 55 and 70; the outermost follows the slice's edge. */
    for (i = 0; i < 5; i++) circle(520, 320, 10 + 15 * i);

    setcolor(LIGHTGREEN);
    settextstyle(GOTHIC_FONT, VERT_DIR, 3);
    /* title() left the text centred, so the justification is set again here. */
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    outtextxy(180, 420, "Gothic");
    setcolor(WHITE);
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    settextjustify(CENTER_TEXT, BOTTOM_TEXT);
    outtextxy(maxx / 2, maxy - 10, "Press any key");
    getch();

    closegraph();
    printf("TITLES done. Press a key.\n");
    getch();
    return 0;
}
