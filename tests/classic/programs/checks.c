/* CHECKS: the classic C interface, call by call; each line of output is
 * compared with checks.expected. Ends through exit() with atexit handlers. */
#include <alloc.h>
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <mem.h>
#include <process.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int ticks_seen = 0;
static void interrupt (*old_tick)(void);
static void interrupt on_tick(void) { ticks_seen++; old_tick(); }

static void first_handler(void) { printf("atexit: registered first, runs last\n"); }
static void second_handler(void) { printf("atexit: registered second, runs first\n"); }

int main(void)
{
    char buf[40];
    union REGS r;
    struct SREGS s;
    char far *screen;
    static char message[] = "DOS prints this$";
    unsigned long before;
    void far *block;
    struct time t;
    struct date d;
    int n, i, lo = 100, hi = -1;

    printf("itoa %s %s %s\n", itoa(-1234, buf, 10), itoa(255, buf + 10, 16), itoa(5, buf + 20, 2));
    printf("ltoa %s ultoa %s\n", ltoa(-70000L, buf, 10), ultoa(4000000000UL, buf + 20, 36));
    printf("negative in radix 16: int %s long %s\n", itoa(-1, buf, 16), ltoa(-2L, buf + 20, 16));

    r.h.ah = 0x0F;
    int86(0x10, &r, &r);
    printf("video mode %d, %d columns\n", r.h.al, r.h.ah);

    screen = (char far *)MK_FP(0xB800, 0);
    screen[2 * 79] = 'Q';
    printf("screen memory %c, peekb %c, peek(0x40,0x4A) %d\n", screen[2 * 79], peekb(0xB800, 2 * 79), peek(0x40, 0x4A));
    poke(0xB800, 2 * 78, 0x1E00 | 'W');
    printf("poke %c attr %02X\n", screen[2 * 78], (unsigned char)screen[2 * 78 + 1]);
    printf("FP_SEG %04X FP_OFF %04X of B800:0100\n", FP_SEG(screen + 0x100), FP_OFF(screen + 0x100));

    r.h.ah = 0x09;
    s.ds = FP_SEG(message);
    r.x.dx = FP_OFF(message);
    intdosx(&r, &r, &s);
    printf("\n");
    r.x.ax = 0x1017;  /* read the DAC block: 256 x 3 bytes, at the very end of memory */
    r.x.bx = 0;
    r.x.cx = 256;
    r.x.dx = 0xFFF0;
    s.es = 0xFFFF;
    int86x(0x10, &r, &r, &s);
    printf("DAC block at FFFF:FFF0, colour 1: %d %d %d\n", peekb(0xFFFF, 0xFFF3), peekb(0xFFFF, 0xFFF4), peekb(0xFFFF, 0xFFF5));
    printf("MK_FP(FP_SEG, FP_OFF) is the pointer: %s\n", (char *)MK_FP(FP_SEG(message), FP_OFF(message)) == message ? "yes" : "no");

    printf("bioskey(1) with no key: %d, shift %d\n", bioskey(1), bioskey(2));
    printf("biosequip colour 80x25: %s, mouse: %s, memory %dK\n", (biosequip() & 0x30) == 0x20 ? "yes" : "no",
           biosequip() & 4 ? "yes" : "no", biosmemory());

    old_tick = getvect(0x1C);
    setvect(0x1C, on_tick);
    delay(1000);
    setvect(0x1C, old_tick);
    printf("one second of delay: %s ticks\n", ticks_seen >= 17 && ticks_seen <= 19 ? "18" : "not 18");
    printf("vector back: %s\n", getvect(0x1C) == old_tick ? "yes" : "no");

    before = farcoreleft();
    block = farmalloc(1000);
    printf("farmalloc(1000) takes %lu\n", before - farcoreleft());
    block = farrealloc(block, 5000);
    farfree(block);
    printf("farfree gives it back: %s\n", farcoreleft() == before ? "yes" : "no");
    printf("farmalloc of too much: %s\n", farmalloc(1000000UL) == NULL ? "NULL" : "a block");

    movedata(FP_SEG(message), FP_OFF(message), 0xB800, 0, 3);
    printf("movedata %c%c%c\n", screen[0], screen[1], screen[2]);

    for (i = 0; i < 1000; i++) {
        n = random(10);
        if (n < lo) lo = n;
        if (n > hi) hi = n;
    }
    printf("random(10) from %d to %d\n", lo, hi);
    gettime(&t);
    getdate(&d);
    printf("PC clock %02d:%02d on %d-%02d-%02d, time() %s\n", t.ti_hour, t.ti_min, d.da_year, d.da_mon, d.da_day,
           time(NULL) == dostounix(&d, &t) ? "agrees" : "differs");
    printf("system: %d, spawnl: %d\n", system("dir"), spawnl(P_WAIT, "x.exe", "x.exe", NULL));
    printf("max %d min %d\n", max(3, 9), min(3, 9));
    strcpy(buf, "Mixed Case");
    printf("%s ", strupr(buf));
    printf("%s ", strlwr(buf));
    printf("%s %d %d\n", strrev(buf), stricmp("ABC", "abc"), strnicmp("abX", "ABY", 2));

    atexit(first_handler);
    atexit(second_handler);
    exit(3);
    printf("not reached\n");
    return 0;
}
