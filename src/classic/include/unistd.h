/* The C library's unistd.h for a classic program: its declarations keep
 * their own names under the classic macros (sleep, access, unlink, read,
 * write), and
 * pause, alarm, sync and nice, which the period's programs wrote for
 * themselves, are not among them. */
#pragma push_macro("sleep")
#pragma push_macro("access")
#pragma push_macro("unlink")
#pragma push_macro("read")
#pragma push_macro("write")
#pragma push_macro("pause")
#pragma push_macro("alarm")
#pragma push_macro("sync")
#pragma push_macro("nice")
#undef sleep
#undef access
#undef unlink
#undef read
#undef write
#define pause brix_host_pause
#define alarm brix_host_alarm
#define sync brix_host_sync
#define nice brix_host_nice
#include_next <unistd.h>
#pragma pop_macro("sleep")
#pragma pop_macro("access")
#pragma pop_macro("unlink")
#pragma pop_macro("read")
#pragma pop_macro("write")
#pragma pop_macro("pause")
#pragma pop_macro("alarm")
#pragma pop_macro("sync")
#pragma pop_macro("nice")
