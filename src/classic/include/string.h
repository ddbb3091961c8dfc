/* The C library's string.h as a classic program sees it: without the names
 * of later systems that the period's programs used for their own variables
 * and functions (index, rindex). */
#pragma push_macro("index")
#pragma push_macro("rindex")
#define index brix_host_index
#define rindex brix_host_rindex
#include_next <string.h>
#pragma pop_macro("index")
#pragma pop_macro("rindex")
