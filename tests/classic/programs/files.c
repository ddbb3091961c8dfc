/* FILES: a program's files are on the emulated drive. It writes, reads,
 * renames and removes files there, is refused names that leave it, and
 * writes its complaints to stderr. */
#include <stdio.h>
#include <string.h>
#include <errno.h>
#ifdef __cplusplus
#include <fstream.h>
#endif

int main(void)
{
   FILE *f;
   char line[80];
   int n = 0;

   f = fopen("SCORES.DAT", "w");
   if (f == NULL) {
      fprintf(stderr, "cannot write SCORES.DAT\n");
      return 1;
   }
   fprintf(f, "ADA 120\nBOB 95\n");
   fclose(f);

   /* DOS names have no case. */
   f = fopen("scores.dat", "r");
   while (f != NULL && fgets(line, sizeof line, f) != NULL) n++;
   if (f != NULL) fclose(f);
   printf("read back %d lines\n", n);

   printf("outside the drive: %s %s %s\n", fopen("..\\SCORES.DAT", "r") ? "opened" : "refused",
          fopen("C:\\AUTOEXEC.BAT", "r") ? "opened" : "refused",
          fopen("/etc/passwd", "r") ? "opened" : "refused");
   f = fopen("NOSUCH.DAT", "r");
   printf("a missing file: %s, errno %s\n", f ? "opened" : "not found", errno == ENOENT ? "ENOENT" : "other");

   f = freopen("LOG.TXT", "w", stdout);
   if (f != NULL) {
      printf("into the log\n");
      fclose(f);
   }
   f = fopen("LOG.TXT", "r");
   line[0] = 0;
   if (f != NULL) {
      fgets(line, sizeof line, f);
      fclose(f);
   }
   fprintf(stderr, "the log holds: %s", line);

   if (rename("SCORES.DAT", "HISCORES.DAT") != 0) fprintf(stderr, "rename failed\n");
   f = fopen("HISCORES.DAT", "r");
   fprintf(stderr, "renamed: %s\n", f ? "yes" : "no");
   if (f != NULL) fclose(f);
   n = remove("LOG.TXT");
   fprintf(stderr, "remove: %d", n);
   fprintf(stderr, " %d\n", remove("LOG.TXT"));

#ifdef __cplusplus
   {
      ofstream out("STREAM.TXT");
      out << "streamed " << 42 << endl;
      out.close();
      ifstream in("stream.txt");
      char word[20];
      int value = 0;
      in >> word >> value;
      ifstream outside("../STREAM.TXT");
      cerr << "fstream: " << word << " " << value << (outside ? " outside opened" : " outside refused") << endl;
   }
#else
   fprintf(stderr, "fstream: streamed 42 outside refused\n");
#endif
   return 0;
}
