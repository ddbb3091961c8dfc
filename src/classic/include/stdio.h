/* The C library's stdio.h as a classic program sees it: without the names
 * of later systems that the period's programs used for their own functions
 * (getline, getdelim, dprintf). */
#pragma push_macro("getline")
#pragma push_macro("getdelim")
#pragma push_macro("dprintf")
#define getline brix_host_getline
#define getdelim brix_host_getdelim
#define dprintf brix_host_dprintf
#include_next <stdio.h>
#pragma pop_macro("getline")
#pragma pop_macro("getdelim")
#pragma pop_macro("dprintf")
