/* Memory blocks for classic programs, in C and C++: the heap of the C
 * library, and the far heap with its classic limit of what is left. */
#ifndef BRIX_CLASSIC_ALLOC_H
#define BRIX_CLASSIC_ALLOC_H

#include <stdlib.h>

#include "brix_classic.h"

#define _HEAPEMPTY 1
#define _HEAPOK 2
#define _FREEENTRY 3
#define _USEDENTRY 4
#define _HEAPEND 5
#define _HEAPCORRUPT -1
#define _BADNODE -2
#define _BADVALUE -3

BRIX_C_BEGIN

/* Blocks of the far heap, which holds what conventional memory has left
 * for the program: farcoreleft() says how much of it is free. */
void* farmalloc(unsigned long nbytes);
void* farcalloc(unsigned long nunits, unsigned long unitsz);
void* farrealloc(void* oldblock, unsigned long nbytes);
void farfree(void* block);
unsigned long farcoreleft(void);
unsigned long coreleft(void);
/* The heaps are always found whole. */
int heapcheck(void);
int farheapcheck(void);

BRIX_C_END

#endif
