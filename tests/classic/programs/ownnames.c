/* OWNNAMES: a program's own names that later systems' headers also use
 * (pause, sync, getline, index, y1, ...), next to the headers the period's
 * programs included, and C's exit() called with no argument and no
 * stdlib.h. */
#include <_null.h>
#include <conio.h>
#include <io.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

int index = 3;
int x1 = 10, y1 = 20, x2 = 30, y0 = 5, j1 = 7;
int paused = 0;

void pause(void)
{
   paused++;
}

void sync(void)
{
   paused += 10;
}

/* The line reader of the C book, over a string. */
int getline(char s[], int lim)
{
   static const char *text = "first line\nsecond\n";
   int c, i;

   for (i = 0; i < lim - 1 && (c = *text) != '\0' && c != '\n'; ++i, ++text)
      s[i] = c;
   if (*text == '\n') {
      s[i++] = '\n';
      ++text;
   }
   s[i] = '\0';
   return i;
}

int main()
{
   char line[40];
   char *nothing = NULL;
   int n;

   pause();
   sync();
   n = getline(line, sizeof line);
   printf("pause and sync: %d\n", paused);
   printf("getline: %d '%.*s'\n", n, n - 1, line);
   printf("index %d, line from %d,%d to %d, y0 %d, j1 %d\n", index, x1, y1, x2, y0, j1);
   printf("sqrt(2) %.3f, strlen %d, NULL %s\n", sqrt(2.0), (int)strlen(line), nothing == 0 ? "is 0" : "is not 0");
#ifndef __cplusplus
   if (index != 3)
      exit();
#endif
   return 0;
}
