/* DOSINPUT: the keyboard through DOS as the period's programs read it
 * (functions 01h, 06h, 07h, 08h, 0Ah, 0Bh and 0Ch), gets and scanf over
 * the same line input, the console's getpass, the classic generator
 * under its standard names, the power-on equipment word, and
 * textmode(LASTMODE). */
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

union REGS r;
struct SREGS s;

int dos(int function)
{
   r.h.ah = function;
   intdos(&r, &r);
   return r.h.al;
}

void main()
{
   char line[40], name[128], *pw;
   int c, scan, n, i, same;
   struct text_info ti;
   int first[3];

   printf("Type a line: ");
   line[0] = 10;                          /* room for 9 and the CR */
   r.h.ah = 0x0A;
   r.x.dx = FP_OFF(line);
   s.ds = FP_SEG(line);
   intdosx(&r, &r, &s);
   printf("\n0Ah: %d characters '%.*s', then %02X\n", line[1], line[1], line + 2, line[2 + line[1]]);

   printf("A key with echo: ");
   c = dos(0x01);
   printf("\n01h: '%c'\n", c);
   c = dos(0x08);
   scan = dos(0x08);
   printf("08h: an extended key, %d then scan code %d\n", c, scan);
   c = dos(0x07);
   printf("07h: '%c' without echo\n", c);
   r.h.dl = 0xFF;
   dos(0x06);
   printf("06h with nothing waiting: AL %d, %s\n", r.h.al, (r.x.flags & 0x40) ? "ZF set" : "ZF clear");
   printf("0Bh with nothing waiting: %02X\n", dos(0x0B));
   while (dos(0x0B) == 0)
      ;
   printf("0Bh with a key waiting: FF\n");
   r.h.al = 0x08;
   c = dos(0x0C);
   printf("0Ch flushed the keys and read '%c'\n", c);

   printf("Your name: ");
   gets(name);
   printf("gets: '%s'\n", name);
   printf("Two numbers: ");
   n = scanf("%d %d", &i, &c);
   printf("scanf: %d numbers, %d and %d\n", n, i, c);

   pw = getpass("Password: ");
   printf("getpass: '%s' (%d characters)\n", pw, (int)strlen(pw));

   srand(1);
   for (i = 0; i < 3; i++) first[i] = rand();
   srand(1);
   same = 1;
   for (i = 0; i < 3; i++) same &= rand() == first[i];
   printf("rand after srand(1): %d %d %d, again the same: %s, RAND_MAX %d\n",
          first[0], first[1], first[2], same ? "yes" : "no", RAND_MAX);
   srand(7);
   n = random(1000);
   srand(7);
   printf("random(1000) follows srand: %s\n", random(1000) == n ? "yes" : "no");

   printf("equipment word %04X, biosequip %04X, memory %d KB and %d KB\n",
          peek(0x40, 0x10), biosequip(), peek(0x40, 0x13), biosmemory());

   textmode(C40);
   textmode(C80);
   textmode(LASTMODE);
   gettextinfo(&ti);
   c = ti.screenwidth;
   textmode(LASTMODE);
   gettextinfo(&ti);
   printf("LASTMODE: %d columns, then %d\n", c, ti.screenwidth);
}
