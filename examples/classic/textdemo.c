/* TEXTDEMO: colour text with the console library, in the classic way. */
#include <conio.h>
#include <stdio.h>
#include <string.h>

/* Draws one screen of text: a double-line frame, a two-column colour table, a scrolling window and
   a prompt for a name. Colours and the active window are console-wide state, so each part sets
   what it needs before printing, and the full window must be back before absolute positions work
   again. */
static void frame(int left, int top, int right, int bottom)
{
    int x, y;
    gotoxy(left, top);
    putch(201);
    for (x = left + 1; x < right; x++) putch(205);
    putch(187);
    for (y = top + 1; y < bottom; y++) {
        gotoxy(left, y);  putch(186);
        gotoxy(right, y); putch(186);
    }
    gotoxy(left, bottom);
    putch(200);
    for (x = left + 1; x < right; x++) putch(205);
    putch(188);
}

int main(void)
{
    static const char *names[] = {
        "BLACK", "BLUE", "GREEN", "CYAN", "RED", "MAGENTA", "BROWN", "LIGHTGRAY",
        "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN", "LIGHTRED", "LIGHTMAGENTA", "YELLOW", "WHITE"
    };
    int c;
    char answer[40];

    textbackground(BLUE);
    textcolor(WHITE);
    clrscr();
    /* Stops at row 24: a character put in the last cell of row 25 would scroll the screen. */
    frame(1, 1, 80, 24);
    gotoxy(30, 2);
    textcolor(YELLOW);
    cprintf("The sixteen colours");

    for (c = 0; c < 16; c++) {
        /* Eight colours to a column: colour 10 lands at column 42, row 6. */
        gotoxy(4 + (c / 8) * 38, 4 + (c % 8));
        /* Blue on blue could not be read, so that name gets black behind it. */
        textbackground(c == BLUE ? BLACK : BLUE);
        textcolor(c);
        cprintf("%2d %-12s", c, names[c]);
        textbackground(c);
        cprintf("      ");
    }

    textbackground(BLUE);
    textcolor(LIGHTCYAN);
    window(4, 14, 77, 20);
    cprintf("A window of its own: the text wraps at its right edge and the window\r\n");
    /* Positions count from the window's corner: this prints 1 and 2. */
    cprintf("scrolls when it is full. wherex() = %d, wherey() = %d.\r\n", wherex(), wherey());
    textcolor(LIGHTGREEN | BLINK);
    cputs("Blinking green.");
    window(1, 1, 80, 25);

    textcolor(WHITE);
    gotoxy(4, 22);
    cprintf("Your name: ");
    gotoxy(15, 22);
    /* 39 characters and the terminator fill answer exactly. */
    if (scanf("%39s", answer) != 1) strcpy(answer, "nobody");
    gotoxy(4, 23);
    cprintf("Hello, %s. Press a key.", answer);
    getch();

    textattr(LIGHTGRAY);
    clrscr();
    printf("TEXTDEMO done: %u characters in the name.\n", (unsigned)strlen(answer));
    puts("Press a key.");
    getch();
    return 0;
}
