/* HANDLES: the handle calls of io.h, as C programs used them beside
 * fopen: their names are on the emulated drive too. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

int main(void)
{
   FILE *fp;
   int h, n;
   char buf[20];

   fp = fopen("LOG.DAT", "wb");
   fputs("written by fopen", fp);
   fclose(fp);

   h = open("log.dat", O_RDONLY | O_BINARY);
   memset(buf, 0, sizeof buf);
   n = read(h, buf, 7);
   printf("open: %s, filelength %ld, read '%.*s'\n", h >= 0 ? "found" : "missing", filelength(h), n, buf);
   close(h);

   h = creat("NOTES.TXT", S_IREAD | S_IWRITE);
   write(h, "creat\r\n", 7);
   close(h);
   h = open("TEMP.$$$", O_CREAT | O_WRONLY | O_TRUNC, S_IREAD | S_IWRITE);
   write(h, "x", 1);
   close(h);
   fp = fopen("notes.txt", "rb");
   printf("fopen finds what creat made: %s\n", fp ? "yes" : "no");
   if (fp) fclose(fp);

   printf("access: LOG.DAT %d, TEMP.$$$ %d, MISSING %d\n", access("LOG.DAT", 0), access("temp.$$$", 0),
          access("MISSING", 0));
   n = unlink("TEMP.$$$");
   printf("unlink TEMP.$$$: %d, then access %d\n", n, access("TEMP.$$$", 0));
   printf("outside the drive: open %d, access %d\n", open("..\\AUTOEXEC.BAT", O_RDONLY), access("C:\\CONFIG.SYS", 0));
   return 0;
}
