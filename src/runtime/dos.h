// What a DOS compiler's run-time library gave a program for the machine
// itself: software interrupts with a register block, I/O ports, interrupt
// vectors and the interrupt flag, delays and the speaker, far pointers into
// the first megabyte, time of day and the pseudo-random generator.
#pragma once
#include <cstdint>

#include "pc/types.h"

// The register block of int86(), laid out as the 8086 registers.
struct WORDREGS {
    std::uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};
struct BYTEREGS {
    std::uint8_t al, ah, bl, bh, cl, ch, dl, dh;
};
union REGS {
    WORDREGS x;
    BYTEREGS h;
};
struct SREGS {
    std::uint16_t es, cs, ss, ds;
};

// Raises software interrupt `intno` with the registers of `in`, and stores
// the registers after it in `out` (which may be `in`). Returns AX.
int int86(int intno, REGS* in, REGS* out);
// As int86, with segment registers; `far_buffer` is the host address of the
// buffer that the service takes in ES:DX or ES:DI (nullptr for none).
int int86x(int intno, REGS* in, REGS* out, SREGS* segs, void* far_buffer = nullptr);

std::uint8_t inportb(int port);
void outportb(int port, std::uint8_t value);
std::uint16_t inport(int port);
void outport(int port, std::uint16_t value);

// An interrupt handler: what an `interrupt` function was. What getvect
// gives, setvect puts back as the same vector, whichever way it was set (a
// vector the program pointed at no routine gives a function that ends the
// run when called, as the PC would have crashed there).
using InterruptVector = void (*)();
InterruptVector getvect(int intno);
void setvect(int intno, InterruptVector handler);
void disable();  // CLI
void enable();   // STI

void delay(unsigned milliseconds);
// A tone on timer channel 2 and the speaker. 18 Hz and less leave the tone
// as it is (the divisor would not fit the timer).
void sound(unsigned hz);
void nosound();

// A far pointer into the PC's first megabyte.
void* MK_FP(std::uint16_t seg, std::uint16_t off);
std::uint8_t peekb(std::uint16_t seg, std::uint16_t off);
void pokeb(std::uint16_t seg, std::uint16_t off, std::uint8_t value);
std::uint16_t peek(std::uint16_t seg, std::uint16_t off);
void poke(std::uint16_t seg, std::uint16_t off, std::uint16_t value);

// DOS version, as read at start-up.
extern std::uint8_t _osmajor, _osminor;

// Time of day and date of the PC (its clock, not the host's).
struct dostime_t {
    std::uint8_t hour, minute, second, hsecond;
};
struct dosdate_t {
    std::uint8_t day, month;
    std::uint16_t year;
    std::uint8_t dayofweek;
};
void _dos_gettime(dostime_t* t);
void _dos_getdate(dosdate_t* d);
// Seconds since 1970-01-01 00:00 of the PC's clock.
long dos_time();

// The run time's pseudo-random generator (a linear congruential one, its
// state in the program), and its seeding from the time of day.
int dos_rand();           // 0-32767
void dos_srand(unsigned seed);
int random(int n);        // 0 to n-1
void randomize();         // seeds from the time of day

// What the run time does before the program's main(): reads the DOS version
// and starts the random generator at its fixed seed. Every machine does it
// as it powers on.
void dos_startup();

// A function the run time calls when the program has ended (see
// dos_shutdown): how a library puts back what it changed in the PC, such as
// an interrupt vector. Last registered, first called; registering one again
// does nothing.
void dos_atexit(void (*fn)());
// What the run time does after the program's main() has returned or the
// program has exited, while the PC is still on: calls the dos_atexit
// functions, with no interrupt delivered and no host served meanwhile.
void dos_shutdown();

// Ends the program with an exit code (DOS function 4Ch): open files are
// closed and output flushed as DOS would.
[[noreturn]] void dos_exit(int code);
