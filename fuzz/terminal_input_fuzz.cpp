// The terminal input decoder: bytes fed in pieces whose sizes the input's
// first byte chooses, at times that step past the ESC timeout now and then.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/terminal/input_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using host::terminal::InputDecoder;
    const unsigned piece = 1 + data[0] % 16;
    std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    InputDecoder decoder;
    std::vector<host::terminal::InputEvent> events;
    InputDecoder::Clock::time_point now{};
    while (!bytes.empty()) {
        auto n = std::min<std::size_t>(piece, bytes.size());
        decoder.feed(bytes.substr(0, n), now, events);
        bytes.remove_prefix(n);
        now += (n % 3 == 0) ? InputDecoder::kEscTimeout : std::chrono::milliseconds(1);
        if (decoder.holding() && now >= decoder.deadline()) decoder.expire(now, events);
    }
    decoder.flush(events);
    if (decoder.holding()) __builtin_trap();  // flush takes everything held
    return 0;
}
