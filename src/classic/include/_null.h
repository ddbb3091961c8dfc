/* NULL alone, as the period's _null.h gave it. */
#ifndef NULL
#define __need_NULL
#include <stddef.h>
#endif
