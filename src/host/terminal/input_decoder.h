// Turns the bytes a terminal sends into key, mouse and reply events.
// Pure: no terminal is needed. A lone ESC is told from the start of an escape
// sequence by time: bytes that begin a sequence are held until the rest comes
// or the timeout passes, and a sequence split across reads decodes as if it
// had come whole.
#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "host/terminal/input_event.h"

namespace host::terminal {

class InputDecoder {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kEscTimeout{50};

    // Decodes `bytes` that arrived at `now`, appending events to `out`.
    // Held bytes older than the timeout are given up first.
    void feed(std::string_view bytes, Clock::time_point now, std::vector<InputEvent>& out);

    // The timeout has passed when `now` is at or after deadline(): what is
    // held is taken as typed keys (a lone ESC is the ESC key).
    void expire(Clock::time_point now, std::vector<InputEvent>& out);
    // Takes what is held as typed keys, whatever the time.
    void flush(std::vector<InputEvent>& out);

    bool holding() const { return !held_.empty(); }

    // SGR mouse reports count pixels from now on (the host turned mode 1016 on).
    void set_pixel_mouse(bool on) { pixel_mouse_ = on; }
    Clock::time_point deadline() const { return held_since_ + kEscTimeout; }

private:
    enum class Parse { Done, Incomplete };
    // Decodes one unit from the front of held_ into out; `force` takes an
    // incomplete unit as typed keys. Sets `used` to the bytes consumed.
    Parse parse_one(std::string_view s, bool force, std::vector<InputEvent>& out, std::size_t& used);
    std::size_t drain(bool force, std::vector<InputEvent>& out);  // bytes consumed

    std::size_t parse_escape(std::string_view s, bool force, std::vector<InputEvent>& out, bool& incomplete);
    std::size_t parse_csi(std::string_view s, bool force, std::vector<InputEvent>& out, bool& incomplete);
    std::size_t parse_ss3(std::string_view s, std::vector<InputEvent>& out, bool& incomplete);
    std::size_t parse_string(std::string_view s, std::vector<InputEvent>& out, bool& incomplete);
    std::size_t parse_plain(std::string_view s, bool force, std::vector<InputEvent>& out, bool& incomplete);
    void mouse_report(int code, int col, int row, bool release, std::vector<InputEvent>& out);

    bool pixel_mouse_ = false;
    std::string held_;
    Clock::time_point held_since_{};
    int buttons_ = 0;  // mouse buttons held, from the reports so far
};

}  // namespace host::terminal
