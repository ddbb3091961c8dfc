/* GAMELOOP: a game's main loop as Microsoft C programs wrote it: the timer
 * run four times as fast by a handler on vector 08h that passes every
 * fourth tick on to the BIOS's with _chain_intr, a keyboard handler on
 * vector 09h keeping a table of the keys held, both put in with interrupts
 * off, one frame per vertical retrace read at port 3DAh, and the player
 * drawn straight into screen memory at B800h. */
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>

#ifdef __cplusplus
#define ARGS ...
#else
#define ARGS
#endif

void (__interrupt __far *old_timer)(ARGS);
void (__interrupt __far *old_keyboard)(ARGS);
volatile unsigned long fast_ticks = 0;
volatile int quarter = 0;
volatile unsigned char held[128];
volatile int grey_bytes = 0;

void __interrupt __far timer_handler(ARGS)
{
   fast_ticks++;
   if (++quarter == 4) {
      quarter = 0;
      _chain_intr(old_timer);
   } else
      outp(0x20, 0x20);
}

void __interrupt __far keyboard_handler(ARGS)
{
   unsigned char code = inp(0x60);
   if (code == 0xE0)
      grey_bytes++;
   else
      held[code & 0x7F] = (code & 0x80) ? 0 : 1;
   outp(0x20, 0x20);
}

void set_timer(unsigned divisor)
{
   outp(0x43, 0x36);
   outp(0x40, divisor & 0xFF);
   outp(0x40, divisor >> 8);
}

void wait_retrace(void)
{
   while (inp(0x3DA) & 8)
      ;
   while (!(inp(0x3DA) & 8))
      ;
}

void put(int x, int y, char c, unsigned char a)
{
   unsigned char far *v = (unsigned char far *)MK_FP(0xB800, (y * 80 + x) * 2);
   v[0] = c;
   v[1] = a;
}

int main(void)
{
   long bios_start, bios_end, bios_ticks;
   long fast;
   int x = 40, y = 12, frames = 0, rights = 0, ups = 0;
   unsigned char far *v;

   _setcursortype(_NOCURSOR);
   clrscr();
   printf("Arrows move @, ESC ends\n");
   _disable();
   old_timer = _dos_getvect(8);
   old_keyboard = _dos_getvect(9);
   _dos_setvect(8, timer_handler);
   _dos_setvect(9, keyboard_handler);
   set_timer(16384);
   _enable();

   _bios_timeofday(_TIME_GETCLOCK, &bios_start);
   fast = (long)fast_ticks;
   put(x, y, '@', 0x0E);
   while (!held[1]) {
      wait_retrace();
      frames++;
      if (held[0x48] || held[0x4D]) {
         put(x, y, ' ', 0x07);
         if (held[0x48] && y > 1) y--, ups++;
         if (held[0x4D] && x < 79) x++, rights++;
         put(x, y, '@', 0x0E);
      }
   }
   _bios_timeofday(_TIME_GETCLOCK, &bios_end);
   fast = (long)fast_ticks - fast;
   bios_ticks = bios_end - bios_start;

   _disable();
   set_timer(0);
   _dos_setvect(8, old_timer);
   _dos_setvect(9, old_keyboard);
   _enable();

   v = (unsigned char far *)MK_FP(0xB800, (y * 80 + x) * 2);
   printf("player at %d,%d: '%c' %02X; right %s up\n", x, y, v[0], v[1], rights > ups ? "more than" : "no more than");
   printf("moved: %s, grey bytes %d\n", rights >= 10 && ups >= 5 ? "yes" : "no", grey_bytes);
   printf("BIOS ticks counted at 18.2 a second: %s\n", bios_ticks >= 9 && bios_ticks <= 12 ? "yes" : "no");
   printf("own timer four times as fast: %s\n", fast >= 4 * bios_ticks - 4 && fast <= 4 * bios_ticks + 4 ? "yes" : "no");
   printf("a frame per retrace: %s\n", frames >= 3 * bios_ticks && frames <= 5 * bios_ticks ? "yes" : "no");
   printf("BIOS buffer: %s\n", _bios_keybrd(_KEYBRD_READY) ? "has keys" : "empty");
   printf("Press a key\n");
   printf("got %04X\n", _bios_keybrd(_KEYBRD_READ));
   _setcursortype(_NORMALCURSOR);
   return 0;
}
