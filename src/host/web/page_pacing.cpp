#include "host/web/page_pacing.h"

#include <algorithm>

namespace host {

int PagePacing::sleep_ms(std::int64_t wait) {
    if (wait < 0) return -1;
    constexpr std::int64_t kHour = 3'600'000'000'000;  // a timer of the browser's holds no more than ~24 days
    const std::int64_t ns = std::clamp(wait, kMinSleep, kHour);
    return int((ns + 999'999) / 1'000'000);
}

}  // namespace host
