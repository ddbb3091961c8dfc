/* The C library's math.h as a classic program sees it: without the Bessel
 * functions of later systems, whose names (y1, j0, ...) the period's
 * programs used for their own variables, as in a line from x1,y1 to x2,y2. */
#pragma push_macro("j0")
#pragma push_macro("j1")
#pragma push_macro("jn")
#pragma push_macro("y0")
#pragma push_macro("y1")
#pragma push_macro("yn")
#define j0 brix_host_j0
#define j1 brix_host_j1
#define jn brix_host_jn
#define y0 brix_host_y0
#define y1 brix_host_y1
#define yn brix_host_yn
#include_next <math.h>
#pragma pop_macro("j0")
#pragma pop_macro("j1")
#pragma pop_macro("jn")
#pragma pop_macro("y0")
#pragma pop_macro("y1")
#pragma pop_macro("yn")
