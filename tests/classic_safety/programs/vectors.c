/* VECTORS: interrupt vectors as programs of the period kept them, and what
 * they did wrong. A letter picks the case:
 *   r  each way of reading a vector (getvect, DOS 35h, a peek) with each way
 *      of setting it (setvect, DOS 25h, a poke), on 1Ch and 08h
 *   c  the old timer handler from DOS 35h called through a far pointer
 *      (C++: MK_FP makes a routine of a handler's address; C chains to
 *      what getvect gave)
 *   b  vector 1Ch poked to B800:0000, then a tick
 *   z  setvect(0x1C, 0), then a tick
 *   d  DOS 25h with DS:DX at the program's data, then INT 60h
 *   s  getvect of a vector that is no routine, set elsewhere and called
 *   m  mouse function 0Ch with ES:DX at B800:0000, then a click
 *   k  mouse function 0Ch with a routine of its own, then clicks
 *   n  a handler that raises its own interrupt
 *   t  a beep (sound, delay, nosound) in the timer hook
 *   w  sleep(1) in the keyboard hook, delay in the mouse routine
 *   g  getch() in the timer hook
 *   h  a timer hook that waits with kbhit() for a key that cannot come */
#include <conio.h>
#include <dos.h>
#include <stdio.h>

#ifdef __cplusplus
#define __CPPARGS ...
#else
#define __CPPARGS
#endif

volatile int hooked = 0;
volatile unsigned long before, after;
char table[16];

void interrupt hook(__CPPARGS)
{
   hooked++;
   outportb(0x20, 0x20); /* for 08h: the end of the interrupt, which the BIOS sent */
}

unsigned long bios_ticks(void) { return ((unsigned long)(unsigned short)peek(0x40, 0x6E) << 16) | (unsigned short)peek(0x40, 0x6C); }

void wait_ticks(int n)
{
   unsigned long start = bios_ticks();
   while (bios_ticks() - start < (unsigned long)n)
      ;
}

unsigned long vector_of(int n) { return ((unsigned long)(unsigned short)peek(0, n * 4 + 2) << 16) | (unsigned short)peek(0, n * 4); }

/* Vector n read one way (0 getvect, 1 DOS, 2 peek) and set back another. */
typedef struct { unsigned seg, off; void interrupt (*isr)(__CPPARGS); } saved;

saved read_vector(int how, int n)
{
   saved s = {0, 0, 0};
   union REGS r;
   struct SREGS sr;
   if (how == 0)
      s.isr = getvect(n);
   else if (how == 1) {
      r.h.ah = 0x35;
      r.h.al = n;
      int86x(0x21, &r, &r, &sr);
      s.seg = sr.es;
      s.off = r.x.bx;
   } else {
      s.off = peek(0, n * 4);
      s.seg = peek(0, n * 4 + 2);
   }
   return s;
}

void set_vector(int how, int n, saved s, int read_how)
{
   union REGS r;
   struct SREGS sr;
   if (read_how == 0) {
      s.seg = FP_SEG(s.isr);
      s.off = FP_OFF(s.isr);
   }
   if (how == 0)
      setvect(n, read_how == 0 ? s.isr : (void interrupt (*)(__CPPARGS))MK_FP(s.seg, s.off));
   else if (how == 1) {
      segread(&sr);
      sr.ds = s.seg;
      r.x.dx = s.off;
      r.h.ah = 0x25;
      r.h.al = n;
      int86x(0x21, &r, &r, &sr);
   } else {
      disable();
      poke(0, n * 4, s.off);
      poke(0, n * 4 + 2, s.seg);
      enable();
   }
}

void round_trips(int n)
{
   static const char* way[] = {"getvect", "DOS", "peek"};
   int read_how, set_how, fine = 0;
   for (read_how = 0; read_how < 3; read_how++)
      for (set_how = 0; set_how < 3; set_how++) {
         unsigned long first = vector_of(n), ticks;
         saved s = read_vector(read_how, n);
         hooked = 0;
         setvect(n, hook);
         while (hooked < 2)
            kbhit();
         set_vector(set_how, n, s, read_how);
         ticks = bios_ticks();
         wait_ticks(2);
         if (vector_of(n) == first && hooked > 0 && bios_ticks() - ticks >= 2 && hooked < 4)
            fine++;
         else
            printf("%02Xh: %s, then %s: %08lX, not %08lX\n", n, way[read_how], way[set_how], vector_of(n), first);
      }
   printf("vector %02Xh: %d of 9 round trips\n", n, fine);
}

void interrupt (*old_timer)(__CPPARGS);
void interrupt counting_timer(__CPPARGS)
{
   hooked++;
   (*old_timer)();
}

void interrupt self_raising(__CPPARGS)
{
   hooked++;
   geninterrupt(0x60);
}

volatile int beeped = 0;
void interrupt beeping(__CPPARGS)
{
   if (++hooked == 3) {
      before = clock();
      sound(880);
      delay(100);
      nosound();
      after = clock();
      beeped = 1;
   }
}

void interrupt (*old_keyboard)(__CPPARGS);
void interrupt sleepy_keyboard(__CPPARGS)
{
   (*old_keyboard)();
   before = clock();
   sleep(1);
   after = clock();
   beeped = 1;
}

void interrupt key_waiting(__CPPARGS) { getch(); }
void interrupt key_polling(__CPPARGS)
{
   while (!kbhit())
      ;
}

volatile int clicks = 0;
void far mouse_routine(void)
{
   clicks++;
   before = clock();
   delay(20);
   after = clock();
}

void mouse_events(unsigned seg, unsigned off, unsigned mask)
{
   union REGS r;
   struct SREGS sr;
   segread(&sr);
   r.x.ax = 0;
   int86(0x33, &r, &r);
   r.x.ax = 0x0C;
   r.x.cx = mask;
   r.x.dx = off;
   sr.es = seg;
   int86x(0x33, &r, &r, &sr);
}

int main(void)
{
   union REGS r;
   struct SREGS sr;
   int c;
   printf("Case? ");
   c = getch();
   printf("%c\n", c);
   switch (c) {
   case 'r':
      round_trips(0x1C);
      round_trips(0x08);
      break;
   case 'c': {
      r.x.ax = 0x3508;
      int86x(0x21, &r, &r, &sr);
#ifdef __cplusplus
      old_timer = (void interrupt (*)(__CPPARGS))MK_FP(sr.es, r.x.bx);
#else
      old_timer = getvect(8);
#endif
      setvect(8, counting_timer);
      before = bios_ticks();
      wait_ticks(5);
      setvect(8, old_timer);
      printf("own handler %d times, BIOS counted %lu\n", hooked, bios_ticks() - before);
      break;
   }
   case 'b':
      poke(0, 0x1C * 4, 0x0000);
      poke(0, 0x1C * 4 + 2, 0xB800);
      wait_ticks(2);
      break;
   case 'z':
      setvect(0x1C, (void interrupt (*)(__CPPARGS))0);
      wait_ticks(2);
      break;
   case 'd':
      segread(&sr);
      sr.ds = FP_SEG(table);
      r.x.dx = FP_OFF(table);
      r.x.ax = 0x2560;
      int86x(0x21, &r, &r, &sr);
      printf("vector 60h is %08lX\n", vector_of(0x60));
      int86(0x60, &r, &r);
      break;
   case 's': {
      void interrupt (*v)(__CPPARGS);
      poke(0, 0x60 * 4, 0x0000);
      poke(0, 0x60 * 4 + 2, 0xB800);
      v = getvect(0x60);
      setvect(0x61, v);
      printf("vector 61h is %08lX\n", vector_of(0x61));
      (*v)();
      break;
   }
   case 'm':
      mouse_events(0xB800, 0x0000, 0x02);
      printf("click\n");
      while (!kbhit())
         ;
      break;
   case 'k':
      mouse_events(FP_SEG(mouse_routine), FP_OFF(mouse_routine), 0x02);
      printf("click\n");
      while (clicks < 2)
         kbhit();
      mouse_events(0, 0, 0);
      printf("%d clicks\n", clicks);
      break;
   case 'n':
      setvect(0x60, self_raising);
      geninterrupt(0x60);
      break;
   case 't': {
      void interrupt (*old)(__CPPARGS) = getvect(0x1C);
      setvect(0x1C, beeping);
      while (!beeped)
         kbhit();
      setvect(0x1C, old);
      printf("the beep took %lu ms\n", (after - before) * 1000 / CLOCKS_PER_SEC);
      break;
   }
   case 'w':
      old_keyboard = getvect(9);
      setvect(9, sleepy_keyboard);
      printf("press a key\n");
      while (!beeped)
         kbhit();
      setvect(9, old_keyboard);
      printf("sleep(1) in the handler took %lu ms\n", (after - before) * 1000 / CLOCKS_PER_SEC);
      getch();
      mouse_events(FP_SEG(mouse_routine), FP_OFF(mouse_routine), 0x02);
      printf("click\n");
      while (clicks < 1)
         kbhit();
      mouse_events(0, 0, 0);
      printf("delay(20) in the mouse routine took %lu ms\n", (after - before) * 1000 / CLOCKS_PER_SEC);
      break;
   case 'g':
      setvect(0x1C, key_waiting);
      while (1)
         kbhit();
   case 'h':
      setvect(0x1C, key_polling);
      while (1)
         kbhit();
   default:
      printf("no such case\n");
      return 1;
   }
   return 0;
}
