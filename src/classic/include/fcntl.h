/* The C library's fcntl.h for a classic program: its declarations keep
 * their own names under the classic macros of C (open, creat). */
#pragma push_macro("open")
#pragma push_macro("creat")
#undef open
#undef creat
#include_next <fcntl.h>
#pragma pop_macro("open")
#pragma pop_macro("creat")
