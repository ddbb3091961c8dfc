/* TICKER: the timer interrupt hooked, and the ports read, in the classic
 * way: a handler on vector 1Ch counts the ticks, the main loop shows them
 * with what the timer and the VGA ports say, until a key or five seconds. */
#include <conio.h>
#include <dos.h>
#include <stdio.h>

#define TIMER_TICK 0x1C

static volatile unsigned long ticks = 0;
static void interrupt (*old_tick)(void);

static void interrupt tick_handler(void)
{
    ticks++;
    old_tick();
}

static unsigned read_timer(void)
{
    unsigned lo, hi;
    disable();
    outportb(0x43, 0x00);          /* latch channel 0 */
    lo = inportb(0x40);
    hi = inportb(0x40);
    enable();
    return (hi << 8) | lo;
}

int main(void)
{
    unsigned long last = 0;
    unsigned far *bios_ticks = (unsigned far *)MK_FP(0x0040, 0x006C);  /* the BIOS tick count */
    int retraces = 0, i;

    clrscr();
    textcolor(WHITE);
    cprintf("TICKER: vector %02Xh hooked; a key ends it.\r\n", TIMER_TICK);
    old_tick = getvect(TIMER_TICK);
    setvect(TIMER_TICK, tick_handler);

    while (ticks < 91 && !kbhit()) {
        if (ticks != last) {
            unsigned speaker, timer;
            last = ticks;
            gotoxy(1, 3);
            /* The ports one after the other: the arguments of a call are
             * evaluated in whatever order the compiler likes. */
            speaker = inportb(0x61) & 0xFC;
            timer = read_timer();
            cprintf("ticks %4lu   BIOS count %5u   timer %5u   speaker port %02X",
                    ticks, *bios_ticks & 0xFFFFu, timer, speaker);
        }
    }
    setvect(TIMER_TICK, old_tick);
    if (kbhit()) getch();

    for (i = 0; i < 200; i++) {
        while (inportb(0x3DA) & 8) ;
        while (!(inportb(0x3DA) & 8)) ;
        retraces++;
    }
    gotoxy(1, 5);
    cprintf("%d vertical retraces waited for.", retraces);
    gotoxy(1, 6);
    cprintf("Vector %02Xh restored: %s.", TIMER_TICK, getvect(TIMER_TICK) == old_tick ? "yes" : "no");
    gotoxy(1, 8);
    printf("TICKER done after %lu ticks. Press a key.\n", ticks);
    getch();
    return 0;
}
