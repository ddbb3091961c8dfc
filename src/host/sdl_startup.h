// What SDL allocates while it starts (its D-Bus connection, the GL driver's
// state for the process) it keeps until the process ends and never frees.
// Under the leak sanitizer, the allocations made on this thread while a
// SdlStartup is alive are left out of the leak report; nothing else is.
// Without the sanitizer it does nothing.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define BRIX_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define BRIX_LEAK_CHECKED 1
#endif
#endif

#ifdef BRIX_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace host {

class SdlStartup {
public:
#ifdef BRIX_LEAK_CHECKED
    SdlStartup() { __lsan_disable(); }
    ~SdlStartup() { __lsan_enable(); }
#else
    SdlStartup() = default;
    ~SdlStartup() {}  // a guard, never an unused variable
#endif
    SdlStartup(const SdlStartup&) = delete;
    SdlStartup& operator=(const SdlStartup&) = delete;
};

}  // namespace host
