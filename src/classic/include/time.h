/* The C library's time.h as a classic program sees it: in C, without the
 * later systems' getdate(const char*) that some C libraries declare there
 * (getdate is dos.h's, as in the period's run time). C++ has both. */
#ifndef __cplusplus
#pragma push_macro("getdate")
#define getdate brix_host_getdate
#endif
#include_next <time.h>
#ifndef __cplusplus
#pragma pop_macro("getdate")
#endif
