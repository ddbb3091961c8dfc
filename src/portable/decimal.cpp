#include "portable/decimal.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace portable {
namespace {

bool plain_decimal(std::string_view s) {
    return !s.empty() && s != "." && s.find_first_not_of("0123456789.") == std::string_view::npos &&
           s.find('.') == s.rfind('.');
}

}  // namespace

// Up to 15 significant digits and 22 decimals, the digits and the power of
// ten are both exact in a double, so one division rounds correctly
// (Clinger's fast path); longer numbers go to strtod, which the C library
// rounds correctly too (in the "C" locale of a program that sets none).
bool parse_decimal_without_library(std::string_view s, double& out) {
    if (!plain_decimal(s)) return false;
    double digits = 0;
    int significant = 0, decimals = 0;
    bool after_point = false;
    for (char c : s) {
        if (c == '.') {
            after_point = true;
            continue;
        }
        if (significant > 0 || c != '0') ++significant;
        digits = digits * 10 + (c - '0');
        if (after_point) ++decimals;
    }
    if (significant <= 15 && decimals <= 22) {
        double power = 1;
        for (int i = 0; i < decimals; ++i) power *= 10;
        out = digits / power;
        return true;
    }
    const std::string copy(s);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    out = v;
    return true;
}

bool parse_decimal(std::string_view s, double& out) {
#if defined(__cpp_lib_to_chars)
    if (!plain_decimal(s)) return false;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
#else
    return parse_decimal_without_library(s, out);
#endif
}

}  // namespace portable
