// Plain decimal numbers ("2", "0.5", "16.25": digits with at most one
// point) to double, the same on every standard library: std::from_chars
// where it takes floating point, else an exact conversion of our own.
#pragma once
#include <string_view>

namespace portable {

// The value of the whole of `s`, correctly rounded. False when `s` is not
// such a number (empty, a sign, an exponent, a second point, "."); `out`
// is then left as it was.
bool parse_decimal(std::string_view s, double& out);

// Our own conversion, which parse_decimal uses where the library has no
// floating-point from_chars (apart so that it is tested everywhere).
bool parse_decimal_without_library(std::string_view s, double& out);

}  // namespace portable
