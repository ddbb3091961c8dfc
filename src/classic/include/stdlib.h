/* The C library's stdlib.h under the classic generator (brix_classic.h):
 * its declarations keep their own names, and RAND_MAX stays the classic
 * one, whenever a program includes it. */
#pragma push_macro("rand")
#pragma push_macro("srand")
#pragma push_macro("random")
#undef rand
#undef srand
#undef random
#ifdef BRIX_CLASSIC_H
#undef RAND_MAX
#endif
#include_next <stdlib.h>
#pragma pop_macro("rand")
#pragma pop_macro("srand")
#pragma pop_macro("random")
#ifdef BRIX_CLASSIC_H
#undef RAND_MAX
#define RAND_MAX 0x7FFF
#endif
