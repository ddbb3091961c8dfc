#include "pc/host_code.h"

#include <cstdint>

#if __has_include(<link.h>) && !defined(__EMSCRIPTEN__)
#include <link.h>
#define BRIX_HAVE_PHDR 1
#endif

#include "pc/memory.h"

namespace pc {

bool is_host_code(const void* p) {
#ifdef BRIX_HAVE_PHDR
    struct Look {
        std::uintptr_t at;
        bool code = false;
    } look{reinterpret_cast<std::uintptr_t>(p)};
    // The loaded objects (the program and its libraries) and the segments
    // of each that may be executed.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& l = *static_cast<Look*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
                const std::uintptr_t from = info->dlpi_addr + ph.p_vaddr;
                if (l.at >= from && l.at < from + ph.p_memsz) l.code = true;
            }
            return l.code ? 1 : 0;
        },
        &look);
    return look.code;
#else
    (void)p;
    return true;  // no way to tell: a wrong one fails as the platform fails it
#endif
}

bool in_pc_memory(const Memory& mem, const void* p) {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    const auto base = reinterpret_cast<std::uintptr_t>(mem.data());
    return a >= base && a < base + Memory::kSize + 0x10000;
}

}  // namespace pc
