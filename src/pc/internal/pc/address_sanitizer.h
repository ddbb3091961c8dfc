// BRIX_ADDRESS_SANITIZER is 1 in a build for the address sanitizer, which
// keeps shadow memory of its own among the low host addresses (x86-64:
// the shadow of the low memory at 7FFF8000h-8FFF6FFFh, the gap after it
// unmapped); far_literals.cpp and memory_fault.cpp work around it.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define BRIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRIX_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(BRIX_ADDRESS_SANITIZER) && defined(__x86_64__)
#include <cstdint>
namespace pc::asan {
constexpr std::uintptr_t kShadowOffset = 0x7FFF8000;  // shadow of address a: a / 8 + this
constexpr std::uintptr_t kLowShadowBegin = 0x7FFF7000;
constexpr std::uintptr_t kGapBegin = 0x8FFF7000;
}  // namespace pc::asan
#define BRIX_ASAN_X86_64 1
#endif
