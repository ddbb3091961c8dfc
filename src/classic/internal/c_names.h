// Functions of the classic C interface: each is defined here under a name
// of its own and given its classic name as its symbol, since the library's
// C++ functions of the same names (with other types) sit beside them.
#pragma once

// BRIX_C(ret, name, params) { body } defines the C function `name`. The
// definition is weak: a program that defines a function of the same name
// itself (its own delay(), say) has its own, as with the classic library.
#define BRIX_C(ret, name, params)                      \
    extern "C" ret classic_##name params __asm__(#name); \
    extern "C" __attribute__((weak)) ret classic_##name params

// A function that only hands its arguments to the library's own.
#define BRIX_C_FORWARD(ret, name, params, args) \
    BRIX_C(ret, name, params) { return ::name args; }
