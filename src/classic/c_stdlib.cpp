// The classic run time's extras: numbers to text, its random generator,
// delays and the speaker.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "classic/internal/c_library_streams.h"
#include "classic/internal/c_names.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

// Digits of `value` in `radix` (2-36) into s, most significant first.
char* to_text(unsigned long value, bool negative, char* s, int radix) {
    if (!s) return s;
    if (radix < 2 || radix > 36) {
        s[0] = '\0';
        return s;
    }
    char digits[sizeof(unsigned long) * 8 + 1];
    int n = 0;
    do {
        int d = int(value % unsigned(radix));
        digits[n++] = char(d < 10 ? '0' + d : 'a' + d - 10);
        value /= unsigned(radix);
    } while (value);
    char* p = s;
    if (negative) *p++ = '-';
    while (n) *p++ = digits[--n];
    *p = '\0';
    return s;
}

}  // namespace

// Outside radix 10 a negative number is written as its bits, unsigned: of
// 16 bits for an int and 32 for a long when it fits them, as the classic
// types were (so that buffers sized for them hold it), else of all its bits.
BRIX_C(char*, itoa, (int value, char* s, int radix)) {
    if (radix == 10 && value < 0) return to_text(0UL - static_cast<unsigned long>(static_cast<long>(value)), true, s, radix);
    if (value < 0 && value >= -32768) return to_text(static_cast<std::uint16_t>(value), false, s, radix);
    return to_text(radix == 10 ? static_cast<unsigned long>(value) : static_cast<unsigned long>(static_cast<unsigned>(value)), false, s, radix);
}
BRIX_C(char*, ltoa, (long value, char* s, int radix)) {
    if (radix == 10 && value < 0) return to_text(0UL - static_cast<unsigned long>(value), true, s, radix);
    if (value < 0 && value >= -2147483647L - 1) return to_text(static_cast<std::uint32_t>(value), false, s, radix);
    return to_text(static_cast<unsigned long>(value), false, s, radix);
}
BRIX_C(char*, ultoa, (unsigned long value, char* s, int radix)) { return to_text(value, false, s, radix); }

BRIX_C(int, brix_rand, ()) { return dos_rand(); }
BRIX_C(void, brix_srand, (unsigned seed)) { dos_srand(seed); }
BRIX_C(int, brix_random, (int num)) { return ::random(num); }
BRIX_C(void, randomize, ()) { ::randomize(); }
BRIX_C(void, delay, (unsigned ms)) { ::delay(ms); }
BRIX_C(void, sound, (unsigned hz)) { ::sound(hz); }
BRIX_C(void, nosound, ()) { ::nosound(); }
BRIX_C(void, brix_sleep, (unsigned seconds)) {
    pc::Machine& m = pc::machine();
    m.wait_until(m.now() + pc::Nanos(seconds) * pc::kSecond);
}

BRIX_C(char*, strupr, (char* s)) {
    for (char* p = s; p && *p; ++p) *p = char(std::toupper(static_cast<unsigned char>(*p)));
    return s;
}
BRIX_C(char*, strlwr, (char* s)) {
    for (char* p = s; p && *p; ++p) *p = char(std::tolower(static_cast<unsigned char>(*p)));
    return s;
}
BRIX_C(char*, strrev, (char* s)) {
    if (s) std::reverse(s, s + std::strlen(s));
    return s;
}
BRIX_C(int, stricmp, (const char* a, const char* b)) { return strcasecmp(a, b); }
BRIX_C(int, strcmpi, (const char* a, const char* b)) { return strcasecmp(a, b); }
BRIX_C(int, strnicmp, (const char* a, const char* b, std::size_t n)) { return strncasecmp(a, b, n); }
BRIX_C(int, strncmpi, (const char* a, const char* b, std::size_t n)) { return strncasecmp(a, b, n); }

// The classic gets: a line of standard input (the stream in its place now),
// its newline taken off; NULL at the end of the input when nothing was read,
// and after a read error. The C library's own gets is this too in the web
// build (c_library/musl.cpp).
BRIX_C(char*, brix_gets, (char* s)) {
    if (!s) return s;
    std::FILE* in = classic::standard_stream(0);
    char* p = s;
    int c;
    while ((c = std::getc(in)) != EOF && c != '\n') *p++ = char(c);
    if (c == EOF && (p == s || std::ferror(in))) return nullptr;
    *p = '\0';
    return s;
}
