// The window's input: SDL's key, mouse and window events as the PC's
// keyboard and mouse, with the keyboard's own repeat. The window's own keys
// (Ctrl+Alt+F, Ctrl+Alt+S, Ctrl+Alt+P) are the host's: no part of them
// reaches the PC, not even the ALT or CTRL pressed on the way to them. Keys
// typed while the PC is paused wait for it.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/window/pc_key.h"
#include "host/window/typematic.h"
#include "pc/host_port.h"
#include "pc/types.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace host {

class SdlPresenter;

// What an event asks of the window host beyond the PC's input.
enum class WindowRequest { None, Closed, Redraw, FullScreen, Picture, Pause };

class SdlWindowInput {
public:
    // The host's clock, in nanoseconds: it times the held key's repeat and
    // how long a lone ALT is held back.
    using Clock = std::function<std::int64_t()>;

    explicit SdlWindowInput(SdlPresenter& presenter) : presenter_(presenter) {}
    void set_clock(Clock clock) { clock_ = std::move(clock); }

    WindowRequest handle(const SDL_Event& e, pc::HostPort port);
    // The key repeats and held-back keys that are due.
    void run_due(pc::HostPort port);
    // When run_due next has something to do (PC time; kNever: nothing).
    pc::Nanos next_time() const { return due_at_; }

    // While paused, keys wait and the mouse is not the PC's; the keys typed
    // reach the PC when the pause ends.
    void set_paused(bool paused, pc::HostPort port);
    // Lets go of every key and button the PC holds (the window lost the focus).
    void release_all(pc::HostInput in);

    // How long a lone ALT is held back before the PC sees it: it may be the
    // start of a window key.
    static constexpr std::int64_t kAltWait = 200'000'000;

private:
    struct KeyEvent {
        PcKey key;
        bool down;
    };
    struct Withheld {
        PcKey key;
        int sdl_scan;
    };

    WindowRequest handle_key(const SDL_KeyboardEvent& e, bool down, pc::HostPort port);
    static WindowRequest window_key(const SDL_KeyboardEvent& e);
    bool withholds(PcKey key) const;
    void flush_withheld(pc::HostPort port);
    bool lone_alt() const;
    void swallow(int sdl_scan);
    void deliver(KeyEvent k, pc::HostPort port);
    void schedule(pc::HostPort port);
    void move_pointer(int window_x, int window_y, pc::HostPort port);

    SdlPresenter& presenter_;
    Clock clock_;
    bool paused_ = false;
    Typematic typematic_;
    std::vector<PcKey> held_;           // keys the PC holds down
    std::vector<int> swallowed_;        // SDL scancodes of the host's keys, until released
    std::vector<Withheld> withheld_;    // CTRL and ALT held back, in order
    std::int64_t withheld_since_ = 0;   // host time
    std::vector<KeyEvent> paused_keys_;
    pc::Nanos due_at_ = pc::kNever;
};

}  // namespace host
