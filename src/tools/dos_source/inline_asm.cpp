#include "tools/dos_source/inline_asm.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace dos_source {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Binary digits in C: in decimal, or in hexadecimal when they are more
// than 64 bits (too large for C too, which says so as of any number).
std::string binary_number(std::string_view bits) {
    bits.remove_prefix(std::min(bits.find_first_not_of('0'), bits.size()));
    if (bits.size() <= 64) {
        unsigned long long value = 0;
        for (char b : bits) value = value << 1 | unsigned(b - '0');
        return std::to_string(value);
    }
    std::string hex = "0x";
    for (std::size_t i = 0, n = bits.size() % 4 ? bits.size() % 4 : 4; i < bits.size(); i += n, n = 4) {
        unsigned digit = 0;
        for (std::size_t k = i; k < i + n; ++k) digit = digit << 1 | unsigned(bits[k] - '0');
        hex += "0123456789abcdef"[digit];
    }
    return hex;
}

// A number as the assembler wrote it (0A000h, 101b, 10d, 0x10, 12) in C.
std::string c_number(std::string_view s) {
    const std::string l = lower(s);
    auto all = [&](std::size_t n, const char* digits) {
        return n > 0 && l.find_first_not_of(digits) >= n && l.substr(0, n).find_first_not_of(digits) == std::string::npos;
    };
    const std::size_t body = l.size() - 1;
    if (l.size() > 1 && l.back() == 'h' && all(body, "0123456789abcdef")) return "0x" + l.substr(0, body);
    if (l.size() > 1 && l.back() == 'b' && all(body, "01")) return binary_number(std::string_view(l).substr(0, body));
    std::string decimal = l.size() > 1 && l.back() == 'd' && all(body, "0123456789") ? l.substr(0, body) : "";
    if (decimal.empty() && l.find_first_not_of("0123456789") == std::string::npos) decimal = l;
    if (!decimal.empty()) {
        // The assembler's 08 is eight, where C's would be a bad octal number.
        decimal.erase(0, std::min(decimal.find_first_not_of('0'), decimal.size() - 1));
        return decimal;
    }
    return std::string(s);
}

struct Register {
    const char* lvalue;
    int width;
    bool segment;
};

const std::map<std::string, Register> kRegisters = {
    {"al", {"brix_pseudo_regs.h.al", 1, false}}, {"ah", {"brix_pseudo_regs.h.ah", 1, false}},
    {"bl", {"brix_pseudo_regs.h.bl", 1, false}}, {"bh", {"brix_pseudo_regs.h.bh", 1, false}},
    {"cl", {"brix_pseudo_regs.h.cl", 1, false}}, {"ch", {"brix_pseudo_regs.h.ch", 1, false}},
    {"dl", {"brix_pseudo_regs.h.dl", 1, false}}, {"dh", {"brix_pseudo_regs.h.dh", 1, false}},
    {"ax", {"brix_pseudo_regs.x.ax", 2, false}}, {"bx", {"brix_pseudo_regs.x.bx", 2, false}},
    {"cx", {"brix_pseudo_regs.x.cx", 2, false}}, {"dx", {"brix_pseudo_regs.x.dx", 2, false}},
    {"si", {"brix_pseudo_regs.x.si", 2, false}}, {"di", {"brix_pseudo_regs.x.di", 2, false}},
    {"bp", {"brix_asm_bp", 2, false}},           {"es", {"brix_pseudo_sregs.es", 2, true}},
    {"ds", {"brix_pseudo_sregs.ds", 2, true}},
};
// Registers a program of the period could name that have no meaning here.
const std::set<std::string> kRefusedRegisters = {"sp", "cs", "ss", "fs", "gs", "ip", "eax", "ebx", "ecx",
                                                 "edx", "esi", "edi", "ebp", "esp"};

struct Operand {
    enum Kind { Reg, Mem, Expr } kind = Expr;
    int width = 0;        // 0: not known from the operand
    std::string value;    // Reg: its lvalue; Expr: the C expression
    std::string segment;  // Mem: the segment and offset expressions
    std::string offset;
    bool segment_register = false;
    bool number = false;  // an Expr made of numbers alone
};

class Failure {
public:
    explicit Failure(std::string why) : why_(std::move(why)) {}
    const std::string& why() const { return why_; }

private:
    std::string why_;
};

// One instruction's tokens, as spellings.
using Words = std::vector<std::string>;

class Instruction {
public:
    Instruction(const TokenTree& t, std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            words_.push_back(t.flat(k, k + 1));  // a literal's spliced lines as one
            numbers_.push_back(t.tokens()[k].kind == Kind::Number);
            chars_.push_back(t.tokens()[k].kind == Kind::Char);
        }
    }

    std::string text() const {
        std::string s;
        for (std::size_t k = 0; k < words_.size(); ++k) {
            const bool tight = k == 0 || words_[k] == "," || words_[k] == ":" || words_[k] == "]" || words_[k - 1] == "[" ||
                               words_[k - 1] == ":" || words_[k] == "+" || words_[k - 1] == "+" || words_[k] == "-" ||
                               words_[k - 1] == "-" || words_[k - 1] == "@" ||
                               (words_[k] == "[" && (words_[k - 1] == "]" || (k > 1 && words_[k - 1] != ",")));
            if (!tight) s += ' ';
            s += words_[k];
        }
        return s;
    }

    // The C statements of the whole instruction (labels first).
    std::string translate() {
        std::string out;
        std::size_t at = 0;
        while (at + 1 < words_.size() && words_[at + 1] == ":" && !kRegisters.count(lower(words_[at]))) {
            out += label(words_[at]) + ":; ";
            at += 2;
        }
        while (at + 3 < words_.size() && words_[at] == "@" && words_[at + 1] == "@" && words_[at + 3] == ":") {
            out += label("@@" + words_[at + 2]) + ":; ";
            at += 4;
        }
        if (at >= words_.size()) return out;
        mnemonic_ = lower(words_[at]);
        std::size_t first = at + 1;
        bool rep = false;
        if (mnemonic_ == "rep" || mnemonic_ == "repe" || mnemonic_ == "repz") {
            if (first >= words_.size()) throw Failure("'" + mnemonic_ + "' needs an instruction after it");
            rep = true;
            mnemonic_ = lower(words_[first++]);
            if (mnemonic_ != "stosb" && mnemonic_ != "stosw" && mnemonic_ != "movsb" && mnemonic_ != "movsw")
                throw Failure("'rep " + mnemonic_ + "' is not an instruction a classic program can run here");
        }
        split_operands(first);
        return out + statement(rep);
    }

private:
    static std::string label(const std::string& name) {
        return name.rfind("@@", 0) == 0 ? "brix_asm_local_" + name.substr(2) : name;
    }

    void split_operands(std::size_t first) {
        Words current;
        std::vector<bool> current_numbers, current_chars;
        int depth = 0;
        for (std::size_t k = first; k < words_.size(); ++k) {
            const std::string& w = words_[k];
            if (w == "(" || w == "[") ++depth;
            if (w == ")" || w == "]") --depth;
            if (w == "," && depth == 0) {
                operands_.push_back(current);
                numbers_of_.push_back(current_numbers);
                current.clear(), current_numbers.clear();
                continue;
            }
            current.push_back(w);
            current_numbers.push_back(numbers_[k] || chars_[k]);
        }
        if (!current.empty() || !operands_.empty()) {
            operands_.push_back(current);
            numbers_of_.push_back(current_numbers);
        }
    }

    [[noreturn]] void refuse_operand(const std::string& why) const {
        throw Failure("'" + text() + "': " + why);
    }

    void want(std::size_t n) const {
        if (operands_.size() != n)
            throw Failure("'" + text() + "': '" + mnemonic_ + "' takes " + std::to_string(n) + (n == 1 ? " operand" : " operands"));
    }

    // A C expression from an operand's words: numbers in C's way, the rest
    // as written (names of the program's variables and constants).
    std::string expression(const Words& w, const std::vector<bool>& numbers, std::size_t from, std::size_t to) const {
        std::string e;
        for (std::size_t k = from; k < to; ++k) {
            const std::string l = lower(w[k]);
            if (kRegisters.count(l) || kRefusedRegisters.count(l)) refuse_operand("a register within an expression");
            if (l == "offset" || l == "seg" || l == "ptr") refuse_operand("'" + w[k] + "' is not taken here");
            if (!e.empty()) e += ' ';
            e += numbers[k] ? c_number(w[k]) : w[k];
        }
        if (e.empty()) refuse_operand("an operand is missing");
        return e;
    }

    Operand operand(std::size_t n) const {
        const Words& w = operands_[n];
        const std::vector<bool>& numbers = numbers_of_[n];
        Operand op;
        if (w.empty()) refuse_operand("an operand is missing");
        std::size_t at = 0;
        // byte ptr, word ptr
        if (w.size() > 2 && lower(w[1]) == "ptr") {
            const std::string size = lower(w[0]);
            if (size == "byte")
                op.width = 1;
            else if (size == "word")
                op.width = 2;
            else
                refuse_operand("'" + w[0] + " ptr' is not taken here (byte ptr and word ptr are)");
            at = 2;
        }
        const std::string first = lower(w[at]);
        if (at + 1 == w.size() && kRegisters.count(first)) {
            const Register& r = kRegisters.at(first);
            op.kind = Operand::Reg;
            op.value = r.lvalue;
            op.width = r.width;
            op.segment_register = r.segment;
            return op;
        }
        std::string segment = "brix_pseudo_sregs.ds";
        if (at + 1 < w.size() && w[at + 1] == ":") {
            if (first == "es" || first == "ds")
                segment = kRegisters.at(first).lvalue;
            else
                refuse_operand("memory in " + w[at] + " is not memory a classic program has here");
            at += 2;
            if (at >= w.size()) refuse_operand("an operand is missing");
        }
        if (kRefusedRegisters.count(lower(w[at]))) refuse_operand("register " + w[at] + " is not one a classic program has here");
        const bool memory = std::find(w.begin() + std::ptrdiff_t(at), w.end(), "[") != w.end();
        if (!memory) {
            if (segment != "brix_pseudo_sregs.ds") refuse_operand("a segment without [ ]");
            op.kind = Operand::Expr;
            op.value = expression(w, numbers, at, w.size());
            op.number = std::all_of(numbers.begin() + std::ptrdiff_t(at), numbers.end(), [](bool b) { return b; }) ||
                        (w.size() == at + 2 && w[at] == "-" && numbers[at + 1]);
            return op;
        }
        // [bx+si+4], 4[bx][si], [di-2]: registers and numbers added up.
        std::string offset;
        char sign = '+';
        for (std::size_t k = at; k < w.size(); ++k) {
            const std::string l = lower(w[k]);
            if (l == "[" || l == "]") continue;
            if (l == "+" || l == "-") {
                sign = l[0];
                continue;
            }
            std::string term;
            if (l == "bx" || l == "si" || l == "di") {
                if (sign == '-') refuse_operand("a register taken away in an address");
                term = kRegisters.at(l).lvalue;
            } else if (l == "bp" || l == "sp") {
                refuse_operand("[" + w[k] + "] is the stack, which a classic program does not reach here");
            } else if (numbers[k]) {
                term = c_number(w[k]);
            } else {
                refuse_operand("'" + w[k] + "' in an address (a C variable cannot be indexed here)");
            }
            offset += (offset.empty() && sign == '+' ? "" : std::string(" ") + sign + " ") + term;
            sign = '+';
        }
        if (offset.empty()) refuse_operand("an address without registers or numbers");
        op.kind = Operand::Mem;
        op.segment = segment;
        op.offset = offset;
        return op;
    }

    static std::string cast(int width, const std::string& v) {
        return std::string(width == 1 ? "(unsigned char)(" : "(unsigned short)(") + v + ")";
    }

    std::string read(const Operand& op, int width) const {
        switch (op.kind) {
            case Operand::Reg: return op.value;
            case Operand::Mem: return "brix_asm_read(" + op.segment + ", " + op.offset + ", " + std::to_string(width) + ")";
            case Operand::Expr: break;
        }
        return "(" + op.value + ")";
    }

    std::string write(const Operand& op, int width, const std::string& value) const {
        switch (op.kind) {
            case Operand::Reg: return op.value + " = " + cast(width, value) + ";";
            case Operand::Mem:
                return "brix_asm_write(" + op.segment + ", " + op.offset + ", " + std::to_string(width) + ", " + value + ");";
            case Operand::Expr: break;
        }
        if (op.number) refuse_operand("a number cannot be written to");
        return op.value + " = " + value + ";";
    }

    int width_of(const Operand& a, const Operand& b) const {
        if (a.kind == Operand::Reg || (a.width && b.kind != Operand::Reg)) return a.width;
        if (b.kind == Operand::Reg || b.width) return b.width;
        if (a.kind == Operand::Expr && b.kind == Operand::Expr) return 2;  // C values: a word
        refuse_operand("its size is not known: say byte ptr or word ptr");
    }

    std::string target() const {
        want(1);
        Words w = operands_[0];
        if (w.size() > 1 && (lower(w[0]) == "short" || lower(w[0]) == "near")) w.erase(w.begin());
        if (w.size() == 1 && (std::isalpha(static_cast<unsigned char>(w[0][0])) || w[0][0] == '_')) return label(w[0]);
        if (w.size() == 3 && w[0] == "@" && w[1] == "@") return label("@@" + w[2]);
        refuse_operand("a jump goes to a label");
    }

    std::string alu(const char* op, bool keep, const Operand& a, const Operand& b, int width) const {
        const std::string call = std::string("brix_asm_alu(") + op + ", " + std::to_string(width) + ", " + read(a, width) +
                                 ", " + read(b, width) + ")";
        return keep ? write(a, width, call) : "(void)" + call + ";";
    }

    std::string statement(bool rep) {
        if (auto s = string_or_bare(rep)) return *s;
        if (auto s = arithmetic()) return *s;
        if (auto s = stack_ports_or_interrupt()) return *s;
        if (auto s = jump()) return *s;
        throw Failure("'" + words_[0] + "' is not an instruction a classic program can run here");
    }

    // The string instructions and those without operands.
    std::optional<std::string> string_or_bare(bool rep) {
        static const std::map<std::string, std::string> kBare = {
            {"cli", "disable();"},
            {"sti", "enable();"},
            {"cld", "brix_pseudo_regs.x.flags &= (unsigned short)~0x400u;"},
            {"std", "brix_pseudo_regs.x.flags |= 0x400u;"},
            {"clc", "brix_pseudo_regs.x.flags &= (unsigned short)~1u;"},
            {"stc", "brix_pseudo_regs.x.flags |= 1u;"},
            {"cmc", "brix_pseudo_regs.x.flags ^= 1u;"},
            {"nop", ";"},
            {"pushf", "brix_asm_push(brix_pseudo_regs.x.flags);"},
            {"popf", "brix_pseudo_regs.x.flags = (unsigned short)brix_asm_pop();"}};
        static const std::map<std::string, std::pair<const char*, int>> kStrings = {
            {"stosb", {"BRIX_ASM_STOS", 1}}, {"stosw", {"BRIX_ASM_STOS", 2}}, {"movsb", {"BRIX_ASM_MOVS", 1}},
            {"movsw", {"BRIX_ASM_MOVS", 2}}, {"lodsb", {"BRIX_ASM_LODS", 1}}, {"lodsw", {"BRIX_ASM_LODS", 2}}};

        const std::string& m = mnemonic_;
        if (auto s = kStrings.find(m); s != kStrings.end()) {
            want(0);
            return std::string("brix_asm_string(") + s->second.first + ", " + std::to_string(s->second.second) + ", " +
                   (rep ? "1" : "0") + ");";
        }
        if (auto b = kBare.find(m); b != kBare.end()) {
            want(0);
            return b->second;
        }
        return std::nullopt;
    }

    // Moves, arithmetic and logic, shifts and multiplication.
    std::optional<std::string> arithmetic() {
        static const std::map<std::string, std::pair<const char*, bool>> kTwo = {
            {"add", {"BRIX_ASM_ADD", true}}, {"adc", {"BRIX_ASM_ADC", true}}, {"sub", {"BRIX_ASM_SUB", true}},
            {"sbb", {"BRIX_ASM_SBB", true}}, {"and", {"BRIX_ASM_AND", true}}, {"or", {"BRIX_ASM_OR", true}},
            {"xor", {"BRIX_ASM_XOR", true}}, {"cmp", {"BRIX_ASM_SUB", false}}, {"test", {"BRIX_ASM_AND", false}}};
        static const std::map<std::string, const char*> kShifts = {
            {"shl", "BRIX_ASM_SHL"}, {"sal", "BRIX_ASM_SHL"}, {"shr", "BRIX_ASM_SHR"},
            {"sar", "BRIX_ASM_SAR"}, {"rol", "BRIX_ASM_ROL"}, {"ror", "BRIX_ASM_ROR"}};
        static const std::map<std::string, const char*> kOne = {
            {"inc", "BRIX_ASM_INC"}, {"dec", "BRIX_ASM_DEC"}, {"neg", "BRIX_ASM_NEG"}, {"not", "BRIX_ASM_NOT"}};
        const std::string& m = mnemonic_;
        if (m == "mov") {
            want(2);
            const Operand d = operand(0), s = operand(1);
            return write(d, width_of(d, s), read(s, width_of(d, s)));
        }
        if (m == "xchg") {
            want(2);
            const Operand a = operand(0), b = operand(1);
            const int w = width_of(a, b);
            return "{ unsigned brix_asm_t = " + read(a, w) + "; " + write(a, w, read(b, w)) + " " + write(b, w, "brix_asm_t") + " }";
        }
        if (auto two = kTwo.find(m); two != kTwo.end()) {
            want(2);
            const Operand a = operand(0), b = operand(1);
            return alu(two->second.first, two->second.second, a, b, width_of(a, b));
        }
        if (auto shift = kShifts.find(m); shift != kShifts.end()) {
            want(2);
            const Operand a = operand(0), count = operand(1);
            if (count.kind == Operand::Mem || (count.kind == Operand::Reg && count.value != kRegisters.at("cl").lvalue))
                refuse_operand("a shift counts by a number or by CL");
            Operand sized = count;
            sized.kind = Operand::Expr;
            const int w = a.width ? a.width : a.kind == Operand::Expr ? 2 : 0;
            if (!w) refuse_operand("its size is not known: say byte ptr or word ptr");
            return alu(shift->second, true, a, sized, w);
        }
        if (auto one = kOne.find(m); one != kOne.end()) {
            want(1);
            const Operand a = operand(0);
            Operand nothing;
            nothing.value = "0";
            const int w = a.width ? a.width : a.kind == Operand::Expr ? 2 : 0;
            if (!w) refuse_operand("its size is not known: say byte ptr or word ptr");
            return alu(one->second, true, a, nothing, w);
        }
        if (m == "mul" || m == "imul") {
            want(1);
            const Operand a = operand(0);
            const int w = a.width ? a.width : a.kind == Operand::Expr ? 2 : 0;
            if (!w) refuse_operand("its size is not known: say byte ptr or word ptr");
            return std::string("brix_asm_multiply(") + (m == "imul" ? "1" : "0") + ", " + std::to_string(w) + ", " + read(a, w) + ");";
        }
        return std::nullopt;
    }

    // The stack, the ports and software interrupts.
    std::optional<std::string> stack_ports_or_interrupt() {
        const std::string& m = mnemonic_;
        if (m == "push") {
            want(1);
            const Operand a = operand(0);
            return "brix_asm_push(" + read(a, a.width ? a.width : 2) + ");";
        }
        if (m == "pop") {
            want(1);
            const Operand a = operand(0);
            return write(a, a.width ? a.width : 2, "brix_asm_pop()");
        }
        if (m == "int") {
            want(1);
            const Operand n = operand(0);
            if (n.kind != Operand::Expr) refuse_operand("an interrupt's number");
            return "geninterrupt(" + n.value + ");";
        }
        if (m == "out") {
            want(2);
            const Operand port = operand(0), value = operand(1);
            if (value.kind != Operand::Reg || (value.value != kRegisters.at("al").lvalue && value.value != kRegisters.at("ax").lvalue))
                refuse_operand("out writes AL or AX");
            if (port.kind == Operand::Mem || (port.kind == Operand::Reg && port.value != kRegisters.at("dx").lvalue))
                refuse_operand("a port is DX or a number");
            return "brix_asm_out(" + read(port, 2) + ", " + std::to_string(value.width) + ", " + value.value + ");";
        }
        if (m == "in") {
            want(2);
            const Operand value = operand(0), port = operand(1);
            if (value.kind != Operand::Reg || (value.value != kRegisters.at("al").lvalue && value.value != kRegisters.at("ax").lvalue))
                refuse_operand("in reads AL or AX");
            if (port.kind == Operand::Mem || (port.kind == Operand::Reg && port.value != kRegisters.at("dx").lvalue))
                refuse_operand("a port is DX or a number");
            return write(value, value.width, "brix_asm_in(" + read(port, 2) + ", " + std::to_string(value.width) + ")");
        }
        return std::nullopt;
    }

    // Jumps and loops, to labels of the same function.
    std::optional<std::string> jump() {
        static const std::map<std::string, const char*> kJumps = {
            {"jz", "BRIX_ASM_Z"},    {"je", "BRIX_ASM_Z"},    {"jnz", "BRIX_ASM_NZ"},  {"jne", "BRIX_ASM_NZ"},
            {"jc", "BRIX_ASM_C"},    {"jb", "BRIX_ASM_C"},    {"jnae", "BRIX_ASM_C"},  {"jnc", "BRIX_ASM_NC"},
            {"jae", "BRIX_ASM_NC"},  {"jnb", "BRIX_ASM_NC"},  {"ja", "BRIX_ASM_A"},    {"jnbe", "BRIX_ASM_A"},
            {"jbe", "BRIX_ASM_BE"},  {"jna", "BRIX_ASM_BE"},  {"jl", "BRIX_ASM_L"},    {"jnge", "BRIX_ASM_L"},
            {"jge", "BRIX_ASM_GE"},  {"jnl", "BRIX_ASM_GE"},  {"jg", "BRIX_ASM_G"},    {"jnle", "BRIX_ASM_G"},
            {"jle", "BRIX_ASM_LE"},  {"jng", "BRIX_ASM_LE"},  {"js", "BRIX_ASM_S"},    {"jns", "BRIX_ASM_NS"},
            {"jo", "BRIX_ASM_O"},    {"jno", "BRIX_ASM_NO"},  {"jp", "BRIX_ASM_P"},    {"jpe", "BRIX_ASM_P"},
            {"jnp", "BRIX_ASM_NP"},  {"jpo", "BRIX_ASM_NP"}};
        const std::string& m = mnemonic_;
        if (m == "jmp") return "goto " + target() + ";";
        if (auto j = kJumps.find(m); j != kJumps.end()) return std::string("if (brix_asm_condition(") + j->second + ")) goto " + target() + ";";
        if (m == "jcxz") return "if (brix_pseudo_regs.x.cx == 0) goto " + target() + ";";
        if (m == "loop") return "if (--brix_pseudo_regs.x.cx != 0) goto " + target() + ";";
        if (m == "loope" || m == "loopz")
            return "if (--brix_pseudo_regs.x.cx != 0 && brix_asm_condition(BRIX_ASM_Z)) goto " + target() + ";";
        if (m == "loopne" || m == "loopnz")
            return "if (--brix_pseudo_regs.x.cx != 0 && brix_asm_condition(BRIX_ASM_NZ)) goto " + target() + ";";
        return std::nullopt;
    }

    Words words_;
    std::vector<bool> numbers_, chars_;
    std::string mnemonic_;
    std::vector<Words> operands_;
    std::vector<std::vector<bool>> numbers_of_;
};

bool is_asm_keyword(const TokenTree& t, std::size_t i) {
    if (!t.is_name(i)) return false;
    const std::string_view s = t.at(i);
    if (s != "asm" && s != "_asm" && s != "__asm") return false;
    // GCC's asm("..."), asm volatile (...), asm goto: GCC's own.
    return !(t.is(i + 1, "(") || t.is(i + 1, "volatile") || t.is(i + 1, "__volatile__") || t.is(i + 1, "goto") ||
             t.is(i + 1, "inline"));
}

// Translates the instruction in tokens [from, to) in place.
void translate_instruction(const TokenTree& t, std::size_t from, std::size_t to, AsmResult& out) {
    if (from >= to) return;
    Instruction ins(t, from, to);
    try {
        const std::string code = ins.translate();
        // Each line stays where it was: a raw string's lines cannot move.
        if (code.find('\n') != std::string::npos) throw Failure("'" + ins.text() + "': a literal of more than one line");
        const std::size_t begin = t.tokens()[from].begin, end = t.tokens()[to - 1].end;
        out.edits.push_back({begin, end, code + newlines_of(t.text().substr(begin, end - begin))});
    } catch (const Failure& f) {
        out.errors.push_back({t.tokens()[from].line, "asm: " + f.why()});
    }
}

}  // namespace

AsmResult inline_asm(const TokenTree& t) {
    AsmResult out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!is_asm_keyword(t, i)) continue;
        out.any = true;
        const Token& keyword = t.tokens()[i];
        if (t.is(i + 1, "{")) {
            const std::size_t close = t.partner(i + 1);
            if (close >= t.size()) {
                out.errors.push_back({keyword.line, "asm: '{' without its '}'"});
                return out;
            }
            // asm {  ->  {
            const std::size_t brace = t.tokens()[i + 1].begin;
            out.edits.push_back({keyword.begin, brace, newlines_of(t.text().substr(keyword.begin, brace - keyword.begin))});
            // An instruction a line, or up to a semicolon.
            std::size_t from = i + 2;
            for (std::size_t k = i + 2; k <= close; ++k) {
                const bool ends = k == close || t.is(k, ";") || t.tokens()[k].line != t.tokens()[from].line ||
                                  t.tokens()[k].kind == Kind::Directive;
                if (!ends) continue;
                translate_instruction(t, from, k, out);
                if (k < close && t.is(k, ";")) {
                    out.edits.push_back({t.tokens()[k].begin, t.tokens()[k].end, " "});
                    from = k + 1;
                } else {
                    from = k;
                }
                if (k < close && t.tokens()[k].kind == Kind::Directive) from = k + 1;
            }
            i = close;
            continue;
        }
        // asm mov ax, 13h  (to the line's end, a semicolon or a closing brace)
        std::size_t end = i + 1;
        while (end < t.size() && t.tokens()[end].line == keyword.line && !t.tokens()[end].line_start && !t.is(end, ";") &&
               !t.is(end, "}") && t.tokens()[end].kind != Kind::Directive)
            ++end;
        if (end == i + 1) {
            out.errors.push_back({keyword.line, "asm: an instruction is missing"});
            continue;
        }
        AsmResult one;
        translate_instruction(t, i + 1, end, one);
        for (Edit& e : one.edits) {
            // The keyword goes with its instruction.
            e.begin = keyword.begin;
            out.edits.push_back(e);
        }
        out.errors.insert(out.errors.end(), one.errors.begin(), one.errors.end());
        i = end - 1;
    }
    return out;
}

}  // namespace dos_source
