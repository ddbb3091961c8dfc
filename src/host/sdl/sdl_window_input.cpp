#include "host/sdl/sdl_window_input.h"

#include <SDL.h>

#include <algorithm>

#include "host/sdl/key_map.h"
#include "host/sdl/sdl_presenter.h"
#include "pc/keyboard.h"

namespace host {
namespace {

// The mouse driver's button bits: 0 left, 1 right, 2 middle.
int driver_button(std::uint8_t sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

bool is_ctrl(PcKey k) { return k.scan == pc::scan::kCtrl; }
bool is_alt(PcKey k) { return k.scan == pc::scan::kAlt; }

}  // namespace

WindowRequest SdlWindowInput::handle(const SDL_Event& e, pc::HostPort port) {
    switch (e.type) {
        case SDL_QUIT:
            return WindowRequest::Closed;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: return WindowRequest::Closed;
                case SDL_WINDOWEVENT_FOCUS_LOST: release_all(port.input()); break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED: return WindowRequest::Redraw;
                default: break;
            }
            break;
        case SDL_KEYDOWN: return handle_key(e.key, true, port);
        case SDL_KEYUP: return handle_key(e.key, false, port);
        case SDL_MOUSEMOTION:
            if (!paused_) move_pointer(e.motion.x, e.motion.y, port);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (paused_) break;
            move_pointer(e.button.x, e.button.y, port);
            pc::HostInput in = port.input();
            const int bit = driver_button(e.button.button);
            in.set_buttons(e.type == SDL_MOUSEBUTTONDOWN ? in.buttons() | bit : in.buttons() & ~bit);
            break;
        }
        default: break;
    }
    return WindowRequest::None;
}

WindowRequest SdlWindowInput::window_key(const SDL_KeyboardEvent& e) {
    const Uint16 mod = e.keysym.mod;
    if (!(mod & KMOD_CTRL) || !(mod & KMOD_ALT)) return WindowRequest::None;
    switch (e.keysym.scancode) {
        case SDL_SCANCODE_F: return WindowRequest::FullScreen;
        case SDL_SCANCODE_S: return WindowRequest::Picture;
        case SDL_SCANCODE_P: return WindowRequest::Pause;
        default: return WindowRequest::None;
    }
}

WindowRequest SdlWindowInput::handle_key(const SDL_KeyboardEvent& e, bool down, pc::HostPort port) {
    const int sdl_scan = e.keysym.scancode;
    if (down) {
        if (const WindowRequest r = window_key(e); r != WindowRequest::None) {
            // The CTRL and ALT held back on the way here are the host's too.
            swallow(sdl_scan);
            for (const Withheld& w : withheld_) swallow(w.sdl_scan);
            withheld_.clear();
            schedule(port);
            return e.repeat ? WindowRequest::None : r;
        }
    } else if (auto it = std::find(swallowed_.begin(), swallowed_.end(), sdl_scan); it != swallowed_.end()) {
        swallowed_.erase(it);
        return WindowRequest::None;
    }
    if (e.repeat) return WindowRequest::None;  // the PC keyboard repeats by itself
    const auto key = pc_key_for(sdl_scan);
    if (!key) return WindowRequest::None;
    if (down) {
        if (withholds(*key)) {
            if (withheld_.empty()) withheld_since_ = clock_();
            withheld_.push_back({*key, sdl_scan});
        } else {
            flush_withheld(port);
            deliver({*key, true}, port);
        }
    } else if (auto w = std::find_if(withheld_.begin(), withheld_.end(), [&](const Withheld& h) { return h.key == *key; });
               w != withheld_.end()) {
        // A lone ALT let go: the PC sees it pressed and let go, held long
        // enough for a program that looks at the shift state to see it.
        withheld_.erase(w);
        flush_withheld(port);
        if (paused_) {
            paused_keys_.push_back({*key, true});
            paused_keys_.push_back({*key, false});
        } else {
            port.input().key_stroke(key->scan, key->extended);
        }
    } else {
        deliver({*key, false}, port);
    }
    schedule(port);
    return WindowRequest::None;
}

// ALT, and CTRL after an ALT held back (or during a pause, when it may be
// on its way to the key that resumes), wait for the key they go with.
bool SdlWindowInput::withholds(PcKey key) const {
    // With a key held (an arrow in a game), ALT is the program's at once.
    for (const PcKey& h : held_)
        if (!is_shift_or_lock(h)) return false;
    if (is_alt(key)) return true;
    if (is_ctrl(key)) return !withheld_.empty() || paused_;
    return false;
}

void SdlWindowInput::flush_withheld(pc::HostPort port) {
    std::vector<Withheld> keys;
    keys.swap(withheld_);
    for (const Withheld& w : keys) deliver({w.key, true}, port);
}

void SdlWindowInput::swallow(int sdl_scan) {
    if (std::find(swallowed_.begin(), swallowed_.end(), sdl_scan) == swallowed_.end()) swallowed_.push_back(sdl_scan);
}

void SdlWindowInput::deliver(KeyEvent k, pc::HostPort port) {
    if (paused_) {
        paused_keys_.push_back(k);
        return;
    }
    // What the host holds is set before the PC hears of it: the PC may look
    // at the host's input again before it returns.
    pc::HostInput in = port.input();
    if (k.down) {
        if (std::find(held_.begin(), held_.end(), k.key) == held_.end()) held_.push_back(k.key);
        typematic_.pressed(k.key, clock_());
        in.key_down(k.key.scan, k.key.extended);
    } else {
        auto it = std::find(held_.begin(), held_.end(), k.key);
        if (it == held_.end()) return;  // went down before the window had the focus
        held_.erase(it);
        typematic_.released(k.key);
        in.key_up(k.key.scan, k.key.extended);
    }
}

void SdlWindowInput::run_due(pc::HostPort port) {
    const std::int64_t now = clock_();
    while (auto key = typematic_.due(now)) port.input().key_down(key->scan, key->extended);
    if (lone_alt() && now - withheld_since_ >= kAltWait) flush_withheld(port);
    schedule(port);
}

// An ALT held back with no CTRL down: if no window key comes in time, it is
// the program's.
bool SdlWindowInput::lone_alt() const {
    if (withheld_.empty()) return false;
    const auto ctrl = [](const Withheld& w) { return is_ctrl(w.key); };
    return std::none_of(held_.begin(), held_.end(), is_ctrl) && std::none_of(withheld_.begin(), withheld_.end(), ctrl);
}

void SdlWindowInput::schedule(pc::HostPort port) {
    std::optional<std::int64_t> next = typematic_.next_time();
    if (lone_alt()) {
        const std::int64_t shown = withheld_since_ + kAltWait;
        next = next ? std::min(*next, shown) : shown;
    }
    if (!next) {
        due_at_ = pc::kNever;
        return;
    }
    const double wait = std::max(0.0, double(*next - clock_()) * port.speed());
    due_at_ = port.real_now() + pc::Nanos(wait);
}

void SdlWindowInput::set_paused(bool paused, pc::HostPort port) {
    if (paused) {
        std::vector<int> swallowed = swallowed_;  // the keys of the pause itself stay the host's
        release_all(port.input());
        swallowed_ = std::move(swallowed);
        paused_ = true;
        return;
    }
    paused_ = false;
    std::vector<KeyEvent> keys;
    keys.swap(paused_keys_);
    for (const KeyEvent& k : keys) deliver(k, port);
    schedule(port);
}

void SdlWindowInput::release_all(pc::HostInput in) {
    std::vector<PcKey> held;
    held.swap(held_);
    withheld_.clear();
    swallowed_.clear();
    typematic_.clear();
    due_at_ = pc::kNever;
    for (const PcKey& k : held) in.key_up(k.scan, k.extended);
    in.set_buttons(0);
}

void SdlWindowInput::move_pointer(int window_x, int window_y, pc::HostPort port) {
    pc::HostInput in = port.input();
    const auto extent = in.mouse_extent();
    const DriverPoint p = presenter_.driver_point(window_x, window_y, port.display(), extent.width, extent.height);
    in.move_mouse(p.x, p.y);
}

}  // namespace host
