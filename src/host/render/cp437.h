// Code page 437 as Unicode, for text dumps and terminals.
#pragma once
#include <cstdint>
#include <string>

namespace host {

// The Unicode code point that CP437 character `c` shows as (the graphic
// forms of 00h-1Fh and 7Fh, as the PC's character generator draws them).
char32_t cp437_to_unicode(std::uint8_t c);

// The CP437 character for a code point, or -1 when CP437 has none.
int unicode_to_cp437(char32_t u);

// Appends the UTF-8 form of `u` to `out`.
void append_utf8(std::string& out, char32_t u);

// Decodes UTF-8 into code points; invalid bytes become U+FFFD.
std::u32string decode_utf8(const std::string& s);

}  // namespace host
