/* STREAMS: the standard streams and files as programs of the period used
 * them. A letter picks the case:
 *   f  freopen of stdout and of a file of its own onto names the drive refuses
 *   b  freopen(NULL, "wb", stdout) and freopen(NULL, "rb", stdin)
 *   w  fileno of the standard streams, and write and read on them
 *   r  stdout put on a file twice, then closed: the screen again
 *   c  fclose(stdout), then the end of the run
 *   m  setmode of stdout and stdin (C), and open() with O_BINARY */
#include <conio.h>
#include <stdio.h>
#include <string.h>
#ifndef __cplusplus
#include <io.h>
#endif

void show_file(const char* name)
{
   char line[80];
   FILE* f = fopen(name, "r");
   if (!f) {
      printf("%s: not there\n", name);
      return;
   }
   while (fgets(line, sizeof line, f))
      printf("%s: %s", name, line);
   fclose(f);
}

int main(void)
{
   int c;
   char line[80];
   FILE* f;
   printf("Case? ");
   c = getch();
   printf("%c\n", c);
   switch (c) {
   case 'f':
      f = freopen("..\\OUT.TXT", "w", stdout);
      printf("freopen of stdout onto ..\\OUT.TXT: %s\n", f ? "opened" : "refused");
      f = fopen("MINE.TXT", "w");
      f = freopen("A*B.TXT", "w", f);
      printf("freopen of a file onto A*B.TXT: %s\n", f ? "opened" : "refused");
      break;
   case 'b':
      freopen(NULL, "wb", stdout);
      printf("one\ntwo\r\nend\n");
      freopen(NULL, "w", stdout);
      printf("\nthree\n");
      freopen(NULL, "rb", stdin);
      fgets(line, sizeof line, stdin);
      printf("%d bytes, CR LF at the end: %s\n", (int)strlen(line),
             strlen(line) >= 2 && line[strlen(line) - 2] == '\r' ? "yes" : "no");
      break;
   case 'w':
      printf("fileno: %d %d %d\n", fileno(stdin), fileno(stdout), fileno(stderr));
#ifndef __cplusplus
      {
         int n = (int)write(fileno(stdout), "written\n", 8);
         printf("write gave %d\n", n);
         write(fileno(stderr), "to standard error\n", 18);
         n = (int)read(fileno(stdin), line, sizeof line);
         printf("read gave %d\n", n);
      }
#endif
      break;
   case 'r':
      freopen("FIRST.TXT", "w", stdout);
      printf("first file\n");
      freopen("SECOND.TXT", "w", stdout);
      printf("second file\n");
      fclose(stdout);
      printf("on the screen again\n");
      show_file("FIRST.TXT");
      show_file("SECOND.TXT");
      break;
#ifndef __cplusplus
   case 'm':
      printf("was %s\n", setmode(fileno(stdout), O_BINARY) == O_TEXT ? "text" : "?");
      printf("one\r\n");
      printf("was %s\n", setmode(fileno(stdout), O_TEXT) == O_BINARY ? "binary" : "?");
      printf("bad mode: %d\n", setmode(fileno(stdout), 3));
      setmode(fileno(stdin), O_BINARY);
      fgets(line, sizeof line, stdin);
      printf("CR LF at the end: %s\n", strlen(line) >= 2 && line[strlen(line) - 2] == '\r' ? "yes" : "no");
      {
         int h = open("BIN.DAT", O_CREAT | O_WRONLY | O_BINARY, 0644);
         printf("open with O_BINARY: %s, %s\n", h >= 0 ? "opened" : "refused",
                setmode(h, O_TEXT) == O_BINARY ? "binary" : "?");
         close(h);
      }
      break;
#endif
   case 'c':
      printf("closing stdout\n");
      fclose(stdout);
      fprintf(stderr, "closed\n");
      break;
   default:
      printf("no such case\n");
      return 1;
   }
   return 0;
}
