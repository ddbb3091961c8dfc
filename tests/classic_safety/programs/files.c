/* FILES: the drive as programs of the period used it. A letter picks the
 * case:
 *   d  the devices: NUL, PRN, AUX (also with an extension), CON
 *   n  names DOS refuses for a new file, and .\OK1.TXT
 *   w  a findfirst/findnext walk over 300 files of its own
 *   x  the files of the drive listed, and X opened
 *   p  PIPE, a FIFO on the drive, opened each way a program opens a file */
#include <conio.h>
#include <dir.h>
#include <dos.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#ifndef __cplusplus
#include <fcntl.h>
#include <io.h>
#else
#include <fstream.h>
#endif

void list(const char* pattern)
{
   struct ffblk f;
   int done = findfirst(pattern, &f, 0), n = 0;
   while (!done) {
      printf("found %s\n", f.ff_name);
      n++;
      done = findnext(&f);
   }
   if (!n)
      printf("no files\n");
}

void to_device(const char* name)
{
   FILE* f = fopen(name, "w");
   printf("%s: %s\n", name, f && fprintf(f, "dropped\n") == 8 && fclose(f) == 0 ? "written" : "refused");
}

int main(void)
{
   static const char* bad[] = {"A*B.TXT", "A?B.TXT", "A;B.TXT", "A+B.TXT", "A|B", "A<B", "A=B.DAT", "A[1].DAT"};
   char line[80];
   FILE* f;
   int c, i;
   printf("Case? ");
   c = getch();
   printf("%c\n", c);
   switch (c) {
   case 'd':
      to_device("NUL");
      to_device("nul.txt");
      to_device("PRN");
      to_device("AUX.DAT");
      f = fopen("NUL", "r");
      printf("NUL reads %s\n", f && fgetc(f) == EOF ? "nothing" : "something");
      if (f)
         fclose(f);
      f = fopen("CON", "w");
      fprintf(f, "to the console\n");
      fclose(f);
      f = fopen("CON", "r");
      if (f && fgets(line, sizeof line, f))
         printf("CON read: %s", line);
      if (f)
         fclose(f);
#ifndef __cplusplus
      i = open("NUL", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      printf("open NUL: %s\n", i >= 0 && write(i, "abc", 3) == 3 && close(i) == 0 ? "written" : "refused");
#endif
      list("*.*");
      break;
   case 'n':
      for (i = 0; i < (int)(sizeof bad / sizeof bad[0]); i++) {
         errno = 0;
         f = fopen(bad[i], "w");
         printf("%s: %s\n", bad[i], f ? "made" : errno == ENOENT ? "refused" : "refused, errno not ENOENT");
         if (f)
            fclose(f);
      }
      f = fopen(".\\OK1.TXT", "w");
      fputs("ok\n", f);
      fclose(f);
      f = fopen("ok1.txt", "r");
      fgets(line, sizeof line, f);
      fclose(f);
      printf("OK1.TXT holds %s", line);
      list("*.*");
      break;
   case 'w': {
      struct ffblk blk, copy;
      int n = 0, copied = 0;
      for (i = 0; i < 300; i++) {
         sprintf(line, "F%03d.DAT", i);
         f = fopen(line, "w");
         fclose(f);
      }
      for (i = findfirst("*.DAT", &blk, 0); !i; i = findnext(&blk)) {
         if (++n == 150)
            copy = blk;
      }
      for (i = findnext(&copy); !i; i = findnext(&copy))
         copied++;
      printf("%d files, %d after the 150th, the last %s\n", n, copied, blk.ff_name);
      n = 0;
      {
         struct find_t t;
         for (i = _dos_findfirst("F1*.DAT", _A_NORMAL, &t); !i; i = _dos_findnext(&t))
            n++;
         printf("F1*.DAT: %d files, then %d\n", n, i);
      }
      break;
   }
   case 'x':
      list("*.*");
      f = fopen("X", "r");
      if (f && fgets(line, sizeof line, f))
         printf("X holds %s", line);
      else
         printf("X: not there\n");
      if (f)
         fclose(f);
      break;
   case 'p':
      f = fopen("PIPE", "r");
      printf("fopen: %s\n", f ? "opened" : errno == EACCES ? "refused" : "refused, errno not EACCES");
      f = fopen("OWN.TXT", "w");
      f = freopen("pipe", "r", f);
      printf("freopen: %s\n", f ? "opened" : errno == EACCES ? "refused" : "refused, errno not EACCES");
#ifndef __cplusplus
      i = open("PIPE", O_RDONLY);
      printf("open: %s\n", i >= 0 ? "opened" : errno == EACCES ? "refused" : "refused, errno not EACCES");
#else
      {
         ifstream in("PIPE");
         printf("ifstream: %s\n", in ? "opened" : "refused");
      }
#endif
      break;
   default:
      printf("no such case\n");
      return 1;
   }
   return 0;
}
