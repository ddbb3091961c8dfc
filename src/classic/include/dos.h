/* The machine itself, for classic programs in C and C++: software
 * interrupts with register blocks, far pointers into the PC's memory, I/O
 * ports, interrupt vectors, the time and date of the PC, delays and the
 * speaker. */
#ifndef BRIX_CLASSIC_DOS_H
#define BRIX_CLASSIC_DOS_H

#include "brix_classic.h"

struct WORDREGS {
    unsigned short ax, bx, cx, dx, si, di, cflag, flags;
};
struct BYTEREGS {
    unsigned char al, ah, bl, bh, cl, ch, dl, dh;
};
union REGS {
    struct WORDREGS x;
    struct BYTEREGS h;
};
struct SREGS {
    unsigned short es, cs, ss, ds;
};
struct REGPACK {
    unsigned short r_ax, r_bx, r_cx, r_dx, r_bp, r_si, r_di, r_ds, r_es, r_flags;
};

struct date {
    int da_year;
    char da_day;
    char da_mon;
};
struct time {
    unsigned char ti_min, ti_hour, ti_hund, ti_sec;
};
struct dostime_t {
    unsigned char hour, minute, second, hsecond;
};
struct dosdate_t {
    unsigned char day, month;
    unsigned short year;
    unsigned char dayofweek;
};

/* A found file, for _dos_findfirst and _dos_findnext (dir.h's findfirst
 * has the same search). */
#define _A_NORMAL 0x00
#define _A_RDONLY 0x01
#define _A_HIDDEN 0x02
#define _A_SYSTEM 0x04
#define _A_VOLID 0x08
#define _A_SUBDIR 0x10
#define _A_ARCH 0x20
struct find_t {
    char reserved[21];
    char attrib;
    unsigned wr_time, wr_date;
    long size;
    char name[13];
};

/* A far pointer written as a number, 0xB8000000L: its upper 16 bits the
 * segment, its lower 16 the offset. Those of a segment that is a multiple
 * of 100h, but not 0, reach the PC's memory (docs/classic-programs.md). */
#define BRIX_FAR_LITERAL(segment, offset) \
    (((unsigned long)(unsigned short)(segment) << 16) | (unsigned short)(offset))
#define BRIX_FAR_LITERAL_SEGMENT(segment) \
    (__builtin_constant_p(segment) && ((segment) & 0xFF) == 0 && (unsigned short)(segment) != 0)

BRIX_C_BEGIN

/* Software interrupt intno with the registers of in; the registers after it
 * go to out (which may be in). A service that takes a buffer finds it at
 * DS:DX (interrupt 21h) or ES:DX (the others), as FP_SEG and FP_OFF give
 * it. Return AX. */
int int86(int intno, union REGS* in, union REGS* out);
int int86x(int intno, union REGS* in, union REGS* out, struct SREGS* segs);
int intdos(union REGS* in, union REGS* out);
int intdosx(union REGS* in, union REGS* out, struct SREGS* segs);
void intr(int intno, struct REGPACK* preg);
void segread(struct SREGS* segs);

/* A far pointer: segment:offset in the PC's memory. Any other pointer
 * (the program's own data) is given a segment of its own, so that
 * MK_FP(FP_SEG(p), FP_OFF(p)) is p again and a service finds the buffer. */
unsigned FP_SEG(const volatile void* p);
unsigned FP_OFF(const volatile void* p);
int peek(unsigned segment, unsigned offset);
char peekb(unsigned segment, unsigned offset);
void poke(unsigned segment, unsigned offset, int value);
void pokeb(unsigned segment, unsigned offset, char value);

unsigned char inportb(int portid);
void outportb(int portid, unsigned char value);
int inport(int portid);
void outport(int portid, int value);
int inp(unsigned port);
int outp(unsigned port, int value);
unsigned inpw(unsigned port);
unsigned outpw(unsigned port, unsigned value);

void disable(void);
void enable(void);
void _disable(void);
void _enable(void);

#ifndef __cplusplus
void getdate(struct date* datep);
#else
void brix_getdate(struct date* datep) __asm__("getdate");
#endif
void gettime(struct time* timep);
void setdate(struct date* datep);
void settime(struct time* timep);
void _dos_getdate(struct dosdate_t* datep);
void _dos_gettime(struct dostime_t* timep);
/* 0 and the entry found; else DOS's error: 3 for a folder that is not
 * there, 18 when nothing (more) matches. */
unsigned _dos_findfirst(const char* path, unsigned attributes, struct find_t* fileinfo);
unsigned _dos_findnext(struct find_t* fileinfo);
long dostounix(struct date* d, struct time* t);

/* Ends the program: a resident program's handlers end with it here. */
void keep(unsigned char status, unsigned size);
/* Ctrl-Break checking: kept and reported, nothing breaks a program here. */
int getcbrk(void);
int setcbrk(int cbrkvalue);
void ctrlbrk(int (*handler)(void));

extern unsigned char _osmajor, _osminor;
/* The stack and near heap sizes a program could set: kept, and unused. */
extern unsigned _stklen, _heaplen;

/* The pseudo-registers of the classic compilers, and geninterrupt(), which
 * raises an interrupt with them and leaves its registers in them. */
extern union REGS brix_pseudo_regs;
extern struct SREGS brix_pseudo_sregs;
void geninterrupt(int intno);

#ifndef __cplusplus
void* MK_FP(unsigned segment, unsigned offset);
/* MK_FP of a constant segment that is a multiple of 100h (A000h, B800h) is
 * a constant too, the pointer that the same far pointer written as a
 * number is, so that it can stand in an initialiser at file scope:
 *     unsigned char far *vga = MK_FP(0xA000, 0);
 * Any other gives the pointer into the PC's memory at run time. */
#define MK_FP(segment, offset) \
    (BRIX_FAR_LITERAL_SEGMENT(segment) ? (void*)BRIX_FAR_LITERAL(segment, offset) : (MK_FP)(segment, offset))
/* An interrupt handler, as interrupt functions were: called with no
 * arguments when its interrupt comes. */
void (*getvect(int interruptno))();
void setvect(int interruptno, void (*isr)());
void (*_dos_getvect(unsigned interruptno))();
void _dos_setvect(unsigned interruptno, void (*isr)());
/* Passes the interrupt on to the handler `target` (the one it replaced),
 * as the last thing an interrupt function does: what follows the call runs
 * after that handler, where it never ran before. */
void _chain_intr(void (*target)());
#else
void* brix_mk_fp(unsigned segment, unsigned offset) __asm__("MK_FP");
void* brix_far_routine(const void* p);
void (*brix_getvect(int interruptno))(...) __asm__("getvect");
void brix_setvect(int interruptno, void (*isr)(...)) __asm__("setvect");
void brix_chain_intr(void (*target)(...)) __asm__("_chain_intr");
#endif

BRIX_C_END

#define _AX brix_pseudo_regs.x.ax
#define _BX brix_pseudo_regs.x.bx
#define _CX brix_pseudo_regs.x.cx
#define _DX brix_pseudo_regs.x.dx
#define _SI brix_pseudo_regs.x.si
#define _DI brix_pseudo_regs.x.di
#define _FLAGS brix_pseudo_regs.x.flags
#define _AL brix_pseudo_regs.h.al
#define _AH brix_pseudo_regs.h.ah
#define _BL brix_pseudo_regs.h.bl
#define _BH brix_pseudo_regs.h.bh
#define _CL brix_pseudo_regs.h.cl
#define _CH brix_pseudo_regs.h.ch
#define _DL brix_pseudo_regs.h.dl
#define _DH brix_pseudo_regs.h.dh
#define _ES brix_pseudo_sregs.es
#define _DS brix_pseudo_sregs.ds

#ifdef __cplusplus
#include <type_traits>
/* C++ programs wrote their handlers as void interrupt f(...) or f(): both
 * go in, and what getvect gives goes into a pointer of either kind. */
struct brix_vector {
    void (*isr)(...);
    typedef void (*plain)();
    typedef void (*dots)(...);
    operator plain() const { return reinterpret_cast<plain>(isr); }
    operator dots() const { return isr; }
};
/* Beside the C library's getdate(const char*). */
inline void getdate(struct date* datep) { brix_getdate(datep); }

inline brix_vector getvect(int interruptno) { return brix_vector{brix_getvect(interruptno)}; }
inline void setvect(int interruptno, void (*isr)(...)) { brix_setvect(interruptno, isr); }
inline void setvect(int interruptno, void (*isr)()) { brix_setvect(interruptno, reinterpret_cast<void (*)(...)>(isr)); }
inline brix_vector _dos_getvect(unsigned interruptno) { return getvect(int(interruptno)); }
inline void _dos_setvect(unsigned interruptno, void (*isr)(...)) { setvect(int(interruptno), isr); }
inline void _dos_setvect(unsigned interruptno, void (*isr)()) { setvect(int(interruptno), isr); }
inline void _chain_intr(void (*target)(...)) { brix_chain_intr(target); }
inline void _chain_intr(void (*target)()) { brix_chain_intr(reinterpret_cast<void (*)(...)>(target)); }

/* A routine's address as well, for a service that calls it (the mouse
 * driver's function 0Ch). */
template <class R, class... A>
inline unsigned FP_SEG(R (*f)(A...)) { return FP_SEG(reinterpret_cast<const volatile void*>(f)); }
template <class R, class... A>
inline unsigned FP_OFF(R (*f)(A...)) { return FP_OFF(reinterpret_cast<const volatile void*>(f)); }
template <class R, class... A>
inline unsigned FP_SEG(R (*f)(A..., ...)) { return FP_SEG(reinterpret_cast<const volatile void*>(f)); }
template <class R, class... A>
inline unsigned FP_OFF(R (*f)(A..., ...)) { return FP_OFF(reinterpret_cast<const volatile void*>(f)); }

/* MK_FP's pointer goes into a pointer of any type, as a far pointer did:
 * also a routine's, where the address of a handler (as DOS function 35h
 * gives it) is that handler, to call. */
struct brix_far_pointer {
    void* p;
    template <class T>
    operator T*() const {
        if constexpr (std::is_function_v<T>)
            return reinterpret_cast<T*>(brix_far_routine(p));
        else
            return static_cast<T*>(p);
    }
};
inline brix_far_pointer MK_FP(unsigned segment, unsigned offset) { return brix_far_pointer{brix_mk_fp(segment, offset)}; }
/* MK_FP of a constant segment that is a multiple of 100h: the pointer that
 * the same far pointer written as a number is (as in C). */
#define MK_FP(segment, offset)                                                                         \
    (BRIX_FAR_LITERAL_SEGMENT(segment) ? brix_far_pointer{reinterpret_cast<void*>(BRIX_FAR_LITERAL(segment, offset))} \
                                       : (MK_FP)(segment, offset))
#endif

#endif
