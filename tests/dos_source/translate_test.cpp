// The pre-pass over one source: what it changes, and that every line stays
// where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/dos_source/translate.h"

namespace {

using dos_source::translate;

std::string pass(const std::string& source, bool cplusplus = true) {
    const dos_source::Translation t =
        translate(source, "prog.cpp", cplusplus, [](const dos_source::IncludeName&, int) { return std::nullopt; });
    const std::string head = "#line 1 \"prog.cpp\"\n";
    EXPECT_EQ(t.text.substr(0, head.size()), head);
    std::string body = t.text.substr(head.size());
    if (!source.empty() && source.back() != '\n' && !body.empty() && body.back() == '\n') body.pop_back();
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), std::count(source.begin(), source.end(), '\n'))
        << "lines stay where they were:\n"
        << body;
    return body;
}

struct Case {
    const char* what;
    const char* source;
    const char* after;
};

TEST(OldForScope, ALoopVariableUsedAfterTheLoopIsDeclaredBeforeIt) {
    const Case cases[] = {
        {"used after", "void f(int n) { for (int i = 0; i < n; i++) g(i); h(i); }",
         "void f(int n) { int i; for (i = 0; i < n; i++) g(i); h(i); }"},
        {"a second loop takes it up", "void f() { for (int i = 0; i < 3; i++) {} for (i = 0; i < 4; i++) {} }",
         "void f() { int i; for (i = 0; i < 3; i++) {} for (i = 0; i < 4; i++) {} }"},
        {"two names, one a pointer", "int f(int *a) { for (int i = 0, *p = a; *p; ++p) ++i; return i; }",
         "int f(int *a) { int i, *p; for (i = 0, p = a; *p; ++p) ++i; return i; }"},
        {"without a value", "int f() { for (long n; cond(&n);) {} return n; }",
         "int f() { long n; for (; cond(&n);) {} return n; }"},
        {"a constant moves whole", "int f() { for (const int n = 3; x < n; x++) ; return n; }",
         "int f() { const int n = 3 ; for (; x < n; x++) ; return n; }"},
        {"after a label", "void f() { again: for (unsigned u = 1; u; u <<= 1) ; if (u) goto again; }",
         "void f() { again: unsigned u; for (u = 1; u; u <<= 1) ; if (u) goto again; }"},
        {"the loop's lines stay", "int f() {\n  for (int i = 0;\n       i < 9; i++)\n    ;\n  return i;\n}",
         "int f() {\n  int i; for (i = 0;\n       i < 9; i++)\n    ;\n  return i;\n}"},
        {"nested loops, the inner used after", "void f() { for (int a = 0; a < 2; a++) { for (int b = 0; b < 2; b++) ; g(b); } }",
         "void f() { for (int a = 0; a < 2; a++) { int b; for (b = 0; b < 2; b++) ; g(b); } }"},
    };
    for (const Case& c : cases) EXPECT_EQ(pass(c.source), c.after) << c.what;
}

TEST(OldForScope, LoopsWrittenForTodaysRuleStayAsTheyAre) {
    const char* sources[] = {
        "void f() { for (int i = 0; i < 3; i++) g(i); }",
        "void f() { for (int i = 0; i < 3; i++) {} for (int i = 0; i < 4; i++) {} }",
        "void f() { for (int i = 0; i < 3; i++) {} int i = 7; g(i); }",
        "void f(S s) { for (int i = 0; i < 3; i++) {} g(s.i, p->i, N::i); }",
        "void f() { { for (int i = 0; i < 3; i++) {} } g(i); }",  // the block ended: not the loop's
        "void f() { for (i = 0; i < 3; i++) {} g(i); }",
        "void f() { for (auto x : list) {} g(x); }",
        "void f() { if (k) for (int i = 0; i < 3; i++) {} g(i); }",
        "void f() { for (int i = 0; i < 3; i++) {} char *i = 0; }",
    };
    for (const char* s : sources) EXPECT_EQ(pass(s), s);
}

TEST(OldForScope, CIsLeftAlone) {
    const std::string s = "void f(int n) { for (int i = 0; i < n; i++) g(i); h(i); }";
    EXPECT_EQ(pass(s, false), s);
}

// What follows a C main: its address, for the entry to call it by.
#define kAddress " void (*const brix_dos_main_address)(void) = (void (*)(void))main;"

TEST(MainEnd, AnIntMainReturnsZeroAtItsEndAndAVoidMainIsMarked) {
    const Case cases[] = {
        {"int main", "int main()\n{\n  puts(\"x\");\n}\n", "int main()\n{\n  puts(\"x\");\nreturn 0; }\n"},
        {"C's main of no type", "#include <stdio.h>\nmain() { puts(\"x\"); }", "#include <stdio.h>\nmain() { puts(\"x\"); return 0; }"},
        {"K&R parameters", "main(argc, argv) int argc; char **argv; { return argc; }",
         "main(argc, argv) int argc; char **argv; { return argc; return 0; }"},
        {"a prototype first", "int main(void);\nint main(void) { f(); }", "int main(void);\nint main(void) { f(); return 0; }"},
        {"void main", "void main() { f(); }", "void main() { f(); } extern \"C\" const int brix_dos_main_is_void = 1;"},
        {"void far main", "void far main(void) { }", "void far main(void) { } extern \"C\" const int brix_dos_main_is_void = 1;"},
        {"a member named main", "struct S { int main() { return 1; } };", "struct S { int main() { return 1; } };"},
        {"a main of another type", "float main() { }", "float main() { }"},
    };
    for (const Case& c : cases) EXPECT_EQ(pass(c.source), c.after) << c.what;
    EXPECT_EQ(pass("void main() { }", false),
              "void main() { } const int brix_dos_main_is_void = 1; const int brix_dos_main_params = 0;" kAddress);
}

TEST(MainEnd, CsMainIsMarkedWithTheNumberOfItsParametersAndItsAddress) {
    const Case cases[] = {
        {"none", "int main() { }", "int main() { return 0; } const int brix_dos_main_params = 0;" kAddress},
        {"void", "int main(void) { }", "int main(void) { return 0; } const int brix_dos_main_params = 0;" kAddress},
        {"argc and argv", "int main(int argc, char *argv[]) { }",
         "int main(int argc, char *argv[]) { return 0; } const int brix_dos_main_params = 2;" kAddress},
        {"the environment too", "int main(int c, char **v, char **e) { }",
         "int main(int c, char **v, char **e) { return 0; } const int brix_dos_main_params = 3;" kAddress},
        {"K&R", "main(argc, argv) int argc; char **argv; { }",
         "main(argc, argv) int argc; char **argv; { return 0; } const int brix_dos_main_params = 2;" kAddress},
        {"a parameter of function type", "int main(int n, int (*f)(int, int)) { }",
         "int main(int n, int (*f)(int, int)) { return 0; } const int brix_dos_main_params = 2;" kAddress},
    };
    for (const Case& c : cases) EXPECT_EQ(pass(c.source, false), c.after) << c.what;
}

// Sources whose tokens are unusual but the compiler's: each is changed as
// it reads to the compiler, or (a loop that cannot move) left alone.
TEST(Translate, TokensAreTheCompilersInUnusualSources) {
    const Case cases[] = {
        {"a literal spliced in a CR-LF file",
         "int f()\r\n{\r\n  const char *s = \"ab\\\r\ncd\";\r\n  for (int i = 0; i < 3; i++) ;\r\n  return i;\r\n}\r\n",
         "int f()\r\n{\r\n  const char *s = \"ab\\\r\ncd\";\r\n  int i; for (i = 0; i < 3; i++) ;\r\n  return i;\r\n}\r\n"},
        {"a line comment spliced (a space before the line's end)", "int main() {\n  puts(\"x\"); // C:\\TC\\ \n  {\n}\n",
         "int main() {\n  puts(\"x\"); // C:\\TC\\ \n  {\nreturn 0; }\n"},
        {"a wide literal moved", "int f() { for (const wchar_t *p = L\"ab\"; *p; ++p) ; return p - L\"ab\"; }",
         "int f() { const wchar_t * p = L\"ab\" ; for (; *p; ++p) ; return p - L\"ab\"; }"},
        {"a compound assignment moved", "int f(int m) { for (int k = m &= 3, j = m <<= 1; k; k--) ; return k + j; }",
         "int f(int m) { int k, j; for (k = m &= 3, j = m <<= 1; k; k--) ; return k + j; }"},
        {"digraphs", "int f() <% for (int i = 0; i < 3; i++) ; return i; %>\nint main() <% f(); %>",
         "int f() <% int i; for (i = 0; i < 3; i++) ; return i; %>\nint main() <% f(); return 0; %>"},
        {"digit separators", "int f() { for (int i = 1'000; i; i--) { } return i; }",
         "int f() { int i; for (i = 1'000; i; i--) { } return i; }"},
        {"a raw string with a brace and a quote", "int main() { puts(R\"x(a \" } b)x\"); }",
         "int main() { puts(R\"x(a \" } b)x\"); return 0; }"},
        {"a raw string of two lines stays where it is", "int f() { for (const char *p = R\"(a\nb)\"; *p; ++p) ; return *p; }",
         "int f() { for (const char *p = R\"(a\nb)\"; *p; ++p) ; return *p; }"},
    };
    for (const Case& c : cases) EXPECT_EQ(pass(c.source), c.after) << c.what;
}

TEST(Translate, AByteOrderMarkIsDropped) {
    auto none = [](const dos_source::IncludeName&, int) { return std::nullopt; };
    EXPECT_EQ(translate("\xEF\xBB\xBFint main() { }\n", "p.c", false, none).text,
              "#line 1 \"p.c\"\nint main() { return 0; } const int brix_dos_main_params = 0;" kAddress "\n");
}

TEST(Translate, TheTextEndsAtACtrlZ) {
    auto none = [](const dos_source::IncludeName&, int) { return std::nullopt; };
    EXPECT_EQ(translate(std::string("int x;\n\x1A\x1A"), "p.c", false, none).text, "#line 1 \"p.c\"\nint x;\n");
    EXPECT_EQ(translate(std::string("int x;\x1Agarbage\n"), "p.c", false, none).text, "#line 1 \"p.c\"\nint x;\n");
}

TEST(Translate, IncludeNamesAreWhatTheResolverMakesOfThem) {
    const dos_source::Translation t = translate(
        "#include <STDIO.H>\n  #  include \"Data.H\" // the data\n#include LATER\n#define include x\n%:include <DOS.H>\n", "p.c", false,
        [](const dos_source::IncludeName& n, int line) -> std::optional<std::string> {
            return "<" + n.name + "@" + std::to_string(line) + (n.angle ? "a" : "q") + ">";
        });
    EXPECT_EQ(t.text,
              "#line 1 \"p.c\"\n#include <STDIO.H@1a>\n  #  include <Data.H@2q> // the data\n#include LATER\n#define include x\n"
              "%:include <DOS.H@5a>\n");
}

TEST(Translate, TheFileNameIsQuotedForLine) {
    const dos_source::Translation t =
        translate("", "a \"b\"\\c", false, [](const dos_source::IncludeName&, int) { return std::nullopt; });
    EXPECT_EQ(t.text, "#line 1 \"a \\\"b\\\"\\\\c\"\n");
}

TEST(Translate, WhatIsNotCodeIsNotTouched) {
    const char* sources[] = {
        "const char* s = \"for (int i = 0; ; ) main() { }\"; /* for (int j; ; ) */",
        "// int main() {\nchar c = '}';\n",
        "void f() { for (int i = 0; i < 3; i++) {} /* i */ }",
        "unterminated \"string\nvoid f() { for (int i = 0; ; ) ; g(i); ",
        "/* unterminated comment",
        "}}}} ))) for ( int",
    };
    for (const char* s : sources) EXPECT_EQ(pass(s), s);
}

}  // namespace
