// std::bit_cast where the standard library has it, else the compiler's own
// builtin (every compiler we build with has one; some libraries of C++20
// still lack the function).
#pragma once
#include <bit>
#include <type_traits>

namespace portable {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

}  // namespace portable
