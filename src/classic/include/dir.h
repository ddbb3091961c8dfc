/* Finding files on the emulated drive, as dir.h gave it: findfirst and
 * findnext with the DOS wildcards (* and ?) in the last part of a name,
 * the drive's current folder or one of its folders before it. DOS sees
 * only the entries whose names are DOS names (eight characters, a dot and
 * three more at most), in capitals, in the order of their names; a pattern
 * without a dot ("*") finds only names without an extension, "*.*" all. */
#ifndef BRIX_CLASSIC_DIR_H
#define BRIX_CLASSIC_DIR_H

#include "brix_classic.h"

#define FA_NORMAL 0x00
#define FA_RDONLY 0x01
#define FA_HIDDEN 0x02
#define FA_SYSTEM 0x04
#define FA_LABEL 0x08
#define FA_DIREC 0x10
#define FA_ARCH 0x20

#define MAXPATH 80
#define MAXDRIVE 3
#define MAXDIR 66
#define MAXFILE 9
#define MAXEXT 5

struct ffblk {
    char ff_reserved[21]; /* the search, for findnext */
    char ff_attrib;
    unsigned ff_ftime;    /* hours << 11 | minutes << 5 | seconds / 2 */
    unsigned ff_fdate;    /* (year - 1980) << 9 | month << 5 | day */
    long ff_fsize;
    char ff_name[13];
};

BRIX_C_BEGIN
/* 0 and the first entry that matches in *ffblk; -1 (errno ENOENT) when none
 * does or the folder is not there. Folders are found only when attrib holds
 * FA_DIREC; files always. */
int findfirst(const char* pathname, struct ffblk* ffblk, int attrib);
/* 0 and the next entry of the search; -1 (errno ENOENT) at its end. */
int findnext(struct ffblk* ffblk);
/* The one drive: C (2). setdisk gives the number of drives, 3. */
int getdisk(void);
int setdisk(int drive);
BRIX_C_END

#endif
