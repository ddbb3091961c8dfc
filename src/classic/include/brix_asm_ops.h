/* The numbers brix_asm.h's calls take: operations, conditions and string
 * instructions of the 8086. */
#ifndef BRIX_CLASSIC_ASM_OPS_H
#define BRIX_CLASSIC_ASM_OPS_H

/* The arithmetic and logic of the 8086 (brix_asm_alu's op). */
enum {
    BRIX_ASM_ADD, BRIX_ASM_ADC, BRIX_ASM_SUB, BRIX_ASM_SBB, BRIX_ASM_AND, BRIX_ASM_OR, BRIX_ASM_XOR,
    BRIX_ASM_INC, BRIX_ASM_DEC, BRIX_ASM_NEG, BRIX_ASM_NOT,
    BRIX_ASM_SHL, BRIX_ASM_SHR, BRIX_ASM_SAR, BRIX_ASM_ROL, BRIX_ASM_ROR
};
/* The conditions of the conditional jumps. */
enum {
    BRIX_ASM_Z, BRIX_ASM_NZ, BRIX_ASM_C, BRIX_ASM_NC, BRIX_ASM_A, BRIX_ASM_BE, BRIX_ASM_L, BRIX_ASM_GE,
    BRIX_ASM_G, BRIX_ASM_LE, BRIX_ASM_S, BRIX_ASM_NS, BRIX_ASM_O, BRIX_ASM_NO, BRIX_ASM_P, BRIX_ASM_NP
};
/* The string instructions. */
enum { BRIX_ASM_STOS, BRIX_ASM_MOVS, BRIX_ASM_LODS };

#endif
