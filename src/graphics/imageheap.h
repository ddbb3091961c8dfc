// Where the graphics objects get their image buffers: the C heap (malloc
// and free), behind one door so that a program can be run as it would run
// on a PC whose heap is full.
#pragma once
#include <cstddef>

// A buffer of `size` bytes, or nullptr when size is 0 or the heap refuses.
void* imagealloc(std::size_t size);
// Frees what imagealloc gave (nullptr is ignored).
void imagefree(void* block);

// From now on the next `n` image allocations succeed and every later one
// fails, as on a PC with that little memory left; a negative n gives the
// whole heap back. Each new PC starts with the whole heap.
void imageheap_failafter(int n);
