/* DOSNAMES: a source as DOS editors left it: include names in other
 * cases than the files, a folder named with a backslash, a CTRL-Z at the
 * end of the file. */
#include <STDIO.H>
#include <Conio.H>
#include "DOSNAMES.H"
#include "..\programs\DosNames.h"

void main()
{
   printf("%s\n", DOSNAMES_MESSAGE);
}
