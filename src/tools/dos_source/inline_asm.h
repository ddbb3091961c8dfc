// Inline assembly as the period's compilers took it (`asm mov ax, 13h`,
// `asm { ... }`, `_asm`, `__asm`), made into C statements on the program's
// pseudo-registers (_AX, _ES, ...) and the run time's calls for interrupts,
// ports and the PC's memory (brix_asm.h), one line for one line.
//
// The subset is what programs of the period used: mov, xchg, push, pop,
// pushf, popf, add, adc, sub, sbb, and, or, xor, not, neg, inc, dec, cmp,
// test, shl/sal, shr, sar, rol, ror, mul, imul, int, in, out, jmp, the
// conditional jumps, jcxz, loop, loope, loopne, labels, stosb/stosw,
// movsb/movsw, lodsb/lodsw (rep before the first two), cli, sti, cld, std,
// clc, stc, cmc and nop; registers AX-DX (and their halves), SI, DI, BP, ES
// and DS; memory as [BX], [SI], [DI] with a displacement, in DS or ES;
// numbers in C's or the assembler's way (0A000h, 101b); C variables and
// constants by name. Anything else is refused, with its line and the
// instruction. GCC's own asm("...") is left to GCC.
#pragma once
#include <vector>

#include "tools/dos_source/edits.h"
#include "tools/dos_source/token_tree.h"
#include "tools/dos_source/translate.h"

namespace dos_source {

struct AsmResult {
    std::vector<Edit> edits;
    std::vector<Message> errors;
    bool any = false;  // the source holds inline assembly (and needs brix_asm.h)
};

AsmResult inline_asm(const TokenTree& tree);

}  // namespace dos_source
