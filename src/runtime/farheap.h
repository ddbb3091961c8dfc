// The far heap: the conventional memory a program has left for its buffers
// once DOS, its drivers and the program itself are loaded. Image blocks and
// screen save buffers come from here, and a program asks farcoreleft()
// before it asks for a large one.
//
// The PC is one with 640 KB of conventional memory and no memory manager:
// DOS 6.22 with its command interpreter and buffers, and a mouse driver,
// leave 560 KB (573440 bytes) for programs; a large-model program of this
// library with its drivers, data and stack takes 160 KB of that. So the far
// heap holds 400 KB (409600 bytes) when the program starts.
#pragma once

// Bytes the far heap starts with on every machine.
constexpr unsigned long kFarHeapBytes = 409600UL;

// A block of nbytes, or nullptr when the far heap cannot give it (or for 0
// bytes). Each block costs its size and a 4-byte header, rounded up to
// whole 16-byte paragraphs, as DOS memory is handed out.
void* farmalloc(unsigned long nbytes);
// Gives a block of farmalloc back; nullptr does nothing.
void farfree(void* block);
// Bytes still free in the far heap.
unsigned long farcoreleft();
