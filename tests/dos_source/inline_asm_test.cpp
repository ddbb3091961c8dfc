// Inline assembly in the pre-pass: what each form becomes, line for line,
// and what is refused, with the line and the instruction.
#include <gtest/gtest.h>

#include <string>

#include "tools/dos_source/translate.h"

namespace {

// Feeds small C sources to the pre-pass and compares the translated text, or the reported error,
// with an exact expectation. Accepted instructions go through body, which checks and removes the
// fixed two-line head so that the table holds just the translated statements. Refused instructions
// and GCC's own asm call pass directly, because they need the error list or the untouched head.
// The include callback finds nothing, so a source here cannot depend on a header.
dos_source::Translation pass(const std::string& source) {
    return dos_source::translate(source, "p.c", false, [](const dos_source::IncludeName&, int) { return std::nullopt; });
}

// The body of the translation of `source`, without its first two lines.
std::string body(const std::string& source) {
    const dos_source::Translation t = pass(source);
    // A non-fatal check, since ASSERT cannot be used in a function that returns a value; the first
    // error's text is read only when there is one.
    EXPECT_TRUE(t.errors.empty()) << source << ": " << (t.errors.empty() ? "" : t.errors[0].text);
    // The #line directive restarts numbering at 1 after the added include, so positions still
    // refer to p.c.
    const std::string head = "#include <brix_asm.h>\n#line 1 \"p.c\"\n";
    EXPECT_EQ(t.text.substr(0, head.size()), head);
    std::string b = t.text.substr(head.size());
    // The translation ends with a newline even when the source does not, and that added one is
    // dropped here. With a source ending in a newline nothing is removed, so the spliced literal
    // keeps two newlines in one case and one in the other. The empty() test comes first because
    // back() needs a non-empty string.
    if (!b.empty() && b.back() == '\n' && (source.empty() || source.back() != '\n')) b.pop_back();
    return b;
}

TEST(InlineAsm, EachFormOfTheSubsetBecomesStatementsOnThePc) {
    // Number forms are rewritten for C: 13h becomes 0x13, 101b becomes 5, and 0800 loses its
    // leading zero, which C would take as octal. Operand size comes from the register or from byte
    // ptr and word ptr, and an address without a segment uses ds. The cmp form subtracts and
    // discards the result, while loop counts cx down without the arithmetic helper that dec uses.
    // A label gets its own semicolon because C wants a statement after it.
    const struct {
        const char* source;
        const char* after;
    } cases[] = {
        {"asm mov ax, 13h", "brix_pseudo_regs.x.ax = (unsigned short)((0x13));"},
        {"_asm mov al, 101b;", "brix_pseudo_regs.h.al = (unsigned char)((5));;"},
        {"asm mov al, 'A\\\n'\n", "brix_pseudo_regs.h.al = (unsigned char)(('A'));\n\n"},  // a spliced literal, its line kept
        {"asm mov al, 'A\\\n'", "brix_pseudo_regs.h.al = (unsigned char)(('A'));\n"},  // the same on a last line without its newline
        {"asm mov ax, 11111111111111111111111111111111111111111111111111111111111111111b",  // 65 bits: C says it is too large
         "brix_pseudo_regs.x.ax = (unsigned short)((0x1ffffffffffffffff));"},
        {"__asm int 10h", "geninterrupt(0x10);"},
        {"asm mov cx, 0800", "brix_pseudo_regs.x.cx = (unsigned short)((800));"},
        {"asm mov dl, 0", "brix_pseudo_regs.h.dl = (unsigned char)((0));"},
        {"asm mov es, ax", "brix_pseudo_sregs.es = (unsigned short)(brix_pseudo_regs.x.ax);"},
        {"asm mov byte ptr es:[di+2], 0Fh",
         "brix_asm_write(brix_pseudo_sregs.es, brix_pseudo_regs.x.di + 2, 1, (0x0f));"},
        {"asm mov ax, [bx][si]", "brix_pseudo_regs.x.ax = (unsigned short)(brix_asm_read(brix_pseudo_sregs.ds, "
                                 "brix_pseudo_regs.x.bx + brix_pseudo_regs.x.si, 2));"},
        {"asm mov mode, al", "mode = brix_pseudo_regs.h.al;"},
        {"asm add word ptr count, 2", "count = brix_asm_alu(BRIX_ASM_ADD, 2, (count), (2));"},
        {"asm cmp al, 'q'", "(void)brix_asm_alu(BRIX_ASM_SUB, 1, brix_pseudo_regs.h.al, ('q'));"},
        {"asm shl bx, cl", "brix_pseudo_regs.x.bx = (unsigned short)(brix_asm_alu(BRIX_ASM_SHL, 2, brix_pseudo_regs.x.bx, "
                           "(brix_pseudo_regs.h.cl)));"},
        {"asm inc byte ptr [si]", "brix_asm_write(brix_pseudo_sregs.ds, brix_pseudo_regs.x.si, 1, brix_asm_alu(BRIX_ASM_INC, 1, "
                                  "brix_asm_read(brix_pseudo_sregs.ds, brix_pseudo_regs.x.si, 1), (0)));"},
        {"asm out dx, al", "brix_asm_out(brix_pseudo_regs.x.dx, 1, brix_pseudo_regs.h.al);"},
        {"asm in al, 60h", "brix_pseudo_regs.h.al = (unsigned char)(brix_asm_in((0x60), 1));"},
        {"asm push ds", "brix_asm_push(brix_pseudo_sregs.ds);"},
        {"asm pop bp", "brix_asm_bp = (unsigned short)(brix_asm_pop());"},
        {"asm rep movsw", "brix_asm_string(BRIX_ASM_MOVS, 2, 1);"},
        {"asm jnz again", "if (brix_asm_condition(BRIX_ASM_NZ)) goto again;"},
        {"asm jmp short @@out", "goto brix_asm_local_out;"},
        {"asm loop top", "if (--brix_pseudo_regs.x.cx != 0) goto top;"},
        {"asm cli", "disable();"},
        {"asm xchg ah, al", "{ unsigned brix_asm_t = brix_pseudo_regs.h.ah; brix_pseudo_regs.h.ah = (unsigned char)(brix_pseudo_regs.h.al); "
                            "brix_pseudo_regs.h.al = (unsigned char)(brix_asm_t); }"},
        {"asm {\n  top: dec cx\n  @@x: jnz top ; nop\n}", "{\n  top:; brix_pseudo_regs.x.cx = (unsigned short)(brix_asm_alu(BRIX_ASM_DEC, 2, "
                                                          "brix_pseudo_regs.x.cx, (0)));\n  brix_asm_local_x:; if (brix_asm_condition(BRIX_ASM_NZ"
                                                          ")) goto top;   ;\n}"},
    };
    for (const auto& c : cases) EXPECT_EQ(body(c.source), c.after) << c.source;
}

// Parentheses after asm mark GCC's syntax. The text passes through unchanged and gets no
// brix_asm.h include, so the whole output is compared instead of using body, which expects that
// include.
TEST(InlineAsm, GccsOwnAsmIsLeftToGcc) {
    const std::string s = "int f() { asm(\"nop\"); asm volatile (\"\" ::: \"memory\"); return 0; }";
    const dos_source::Translation t = pass(s);
    EXPECT_EQ(t.text, "#line 1 \"p.c\"\n" + s + "\n");
}

TEST(InlineAsm, WhatIsOutsideTheSubsetIsRefusedWithItsLineAndInstruction) {
    // Most messages quote the whole instruction, but an unknown mnemonic such as lea is named
    // alone. The size case fails because neither [bx] nor 1 tells whether a byte or a word is
    // meant.
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"\n\nasm lea si, table", "asm: 'lea' is not an instruction a classic program can run here"},
        {"asm mov ax, [bp+4]", "asm: 'mov ax, [bp+4]': [bp] is the stack, which a classic program does not reach here"},
        {"asm mov ax, ss:[bx]", "asm: 'mov ax, ss:[bx]': memory in ss is not memory a classic program has here"},
        {"asm mov sp, ax", "asm: 'mov sp, ax': register sp is not one a classic program has here"},
        {"asm mov [bx], 1", "asm: 'mov [bx], 1': its size is not known: say byte ptr or word ptr"},
        {"asm mov ax, table[si]", "asm: 'mov ax, table[si]': 'table' in an address (a C variable cannot be indexed here)"},
        {"asm mov ax", "asm: 'mov ax': 'mov' takes 2 operands"},
        {"asm rep lodsb", "asm: 'rep lodsb' is not an instruction a classic program can run here"},
        {"asm mov 5, ax", "asm: 'mov 5, ax': a number cannot be written to"},
        {"asm jmp [bx]", "asm: 'jmp [bx]': a jump goes to a label"},
        {"asm mov eax, 1", "asm: 'mov eax, 1': register eax is not one a classic program has here"},
    };
    for (const auto& c : cases) {
        const dos_source::Translation t = pass(c.source);
        // Exactly one error per source, so a refusal must not set off follow-up messages. The
        // ASSERT also guards errors[0] below, and a wrong count ends the test before the remaining
        // cases.
        ASSERT_EQ(t.errors.size(), 1u) << c.source;
        EXPECT_EQ(t.errors[0].text, c.message);
        EXPECT_EQ(t.errors[0].line, c.source[0] == '\n' ? 3 : 1);
    }
}

}  // namespace
