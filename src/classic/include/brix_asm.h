/* What a classic program's inline assembly becomes: C statements on the
 * pseudo-registers (_AX, _ES, ... of dos.h; FLAGS holds the flags) and these
 * calls of the run time, which reach the PC's memory, ports and interrupts.
 * The build's pre-pass writes them; a program does not call them itself. */
#ifndef BRIX_CLASSIC_ASM_H
#define BRIX_CLASSIC_ASM_H

#include "dos.h"

#include "brix_asm_ops.h"

BRIX_C_BEGIN

/* BP, which the program's C code does not use here. */
extern unsigned short brix_asm_bp;

/* A byte (width 1) or a word (2) of the PC's memory at segment:offset
 * (a word's second byte at offset + 1 within the segment). */
unsigned brix_asm_read(unsigned segment, unsigned offset, int width);
void brix_asm_write(unsigned segment, unsigned offset, int width, unsigned value);
/* a op b in `width` bytes, the flags set as the 8086 sets them. */
unsigned brix_asm_alu(int op, int width, unsigned a, unsigned b);
int brix_asm_condition(int condition);
/* MUL and IMUL: AX = AL * a, or DX:AX = AX * a. */
void brix_asm_multiply(int is_signed, int width, unsigned a);
/* The assembly's own stack (PUSH, POP), of 512 words. */
void brix_asm_push(unsigned value);
unsigned brix_asm_pop(void);
/* STOS, MOVS and LODS at ES:DI and DS:SI, the direction flag's way; with
 * `rep` as many times as CX says. */
void brix_asm_string(int op, int width, int rep);
void brix_asm_out(unsigned port, int width, unsigned value);
unsigned brix_asm_in(unsigned port, int width);

BRIX_C_END

#endif
