/* LEVELS: a game's level files found as games found them: it writes a few
 * levels and a high-score file, lists the levels with findfirst and
 * findnext (in Microsoft's manner too, _dos_findfirst), loads each one it
 * finds, asks whether a file is there by finding it, and removes one. */
#include <dir.h>
#include <dos.h>
#include <stdio.h>
#include <string.h>

int write_level(const char *name, int rows)
{
   FILE *f = fopen(name, "w");
   int i;
   if (f == NULL) return 0;
   for (i = 0; i < rows; i++) fprintf(f, "#..........#\n");
   fclose(f);
   return 1;
}

int exists(const char *name)
{
   struct ffblk ff;
   return findfirst(name, &ff, 0) == 0;
}

int main(void)
{
   struct ffblk ff;
   struct find_t ft;
   char line[40];
   int done, levels = 0, rows;
   FILE *f;

   write_level("LEVEL3.DAT", 3);
   write_level("level1.dat", 5);
   write_level("Level2.Dat", 4);
   write_level("HISCORE.DAT", 1);
   write_level("NOTES", 2);

   printf("Levels on the drive:\n");
   done = findfirst("LEVEL?.DAT", &ff, 0);
   while (!done) {
      f = fopen(ff.ff_name, "r");
      rows = 0;
      while (f != NULL && fgets(line, sizeof line, f) != NULL) rows++;
      if (f != NULL) fclose(f);
      printf("  %-12s %3ld bytes, %d rows, %s%s\n", ff.ff_name, ff.ff_fsize, rows,
             (ff.ff_attrib & FA_ARCH) ? "archive" : "-", (ff.ff_fdate >> 9) + 1980 >= 2000 ? ", dated" : "");
      levels++;
      done = findnext(&ff);
   }
   printf("%d levels\n", levels);

   printf("All files:");
   for (done = _dos_findfirst("*.*", _A_NORMAL, &ft); !done; done = _dos_findnext(&ft))
      printf(" %s", ft.name);
   printf("\n");
   printf("No extension:");
   for (done = findfirst("*", &ff, 0); !done; done = findnext(&ff))
      printf(" %s", ff.ff_name);
   printf("\n");

   printf("hiscore.dat there: %s, LEVEL9.DAT there: %s\n", exists("hiscore.dat") ? "yes" : "no",
          exists("LEVEL9.DAT") ? "yes" : "no");
   remove("LEVEL3.DAT");
   printf("after remove, LEVEL3.DAT there: %s\n", exists("LEVEL3.DAT") ? "yes" : "no");
   printf("a folder that is not there: %d, nothing more: %d\n", _dos_findfirst("SAVES\\*.*", _A_NORMAL, &ft),
          _dos_findfirst("*.SAV", _A_NORMAL, &ft));
   printf("drive %c:\n", 'A' + getdisk());
   return 0;
}
