#include "host/terminal/key_feeder.h"

#include "host/terminal/pc_keys.h"

namespace host::terminal {
namespace {

constexpr std::uint8_t kShiftBits = pc::shift::kLShift | pc::shift::kRShift;

}  // namespace

void KeyFeeder::key(pc::HostInput kb, const KeyEvent& e, pc::Nanos now) {
    if (key_up_events_) {
        if (is_modifier(e.key)) {
            auto k = pc_key(e);
            if (!k) return;
            if (e.action == KeyAction::Release)
                kb.key_up(k->scan, k->extended);
            else if (e.action == KeyAction::Press || e.key < Key::CapsLock)
                kb.key_down(k->scan, k->extended);  // a held lock key does not toggle again
            return;
        }
        match_modifiers(kb, e.mods);
        if (e.action == KeyAction::Release) {
            if (auto k = pc_key(e)) kb.key_up(k->scan, k->extended);
            return;
        }
        type(kb, e);
        return;
    }

    if (e.action == KeyAction::Release || is_modifier(e.key)) return;
    if (e.mods & mod::kAlt) {
        kb.set_shift(pc::shift::kAlt, true);
        alt_release_at_ = now + kAltHold;
    } else if (alt_release_at_ != pc::kNever) {
        // A key without ALT: the ALT of the key before is up by now.
        kb.set_shift(pc::shift::kAlt, false);
        alt_release_at_ = pc::kNever;
    }
    // CTRL and SHIFT are down just while the key goes in.
    std::uint8_t had = kb.shift_state();
    std::uint8_t lend = 0;
    if ((e.mods & mod::kCtrl) && !(had & pc::shift::kCtrl)) lend |= pc::shift::kCtrl;
    if ((e.mods & mod::kShift) && !(had & kShiftBits)) lend |= pc::shift::kLShift;
    if (lend) kb.set_shift(lend, true);
    type(kb, e);
    if (lend) kb.set_shift(lend, false);
}

void KeyFeeder::type(pc::HostInput kb, const KeyEvent& e) {
    if (e.key == Key::Char && !(e.mods & (mod::kCtrl | mod::kAlt))) {
        // The character the terminal typed, whatever its layout.
        // With key-up events its release comes as one.
        if (std::uint16_t w = bios_word(e)) kb.type(w, key_up_events_);
        return;
    }
    if (auto k = pc_key(e)) {
        // Without key-up events the key goes up again at once.
        if (key_up_events_)
            kb.key_down(k->scan, k->extended);
        else
            kb.key_stroke(k->scan, k->extended);
    }
}

void KeyFeeder::match_modifiers(pc::HostInput kb, std::uint8_t mods) {
    // Modifier events can be lost (the window lost the focus while a key was
    // down); each key event carries the true state, so follow it.
    std::uint8_t st = kb.shift_state();
    if (bool(mods & mod::kShift) != bool(st & kShiftBits))
        kb.set_shift((mods & mod::kShift) ? pc::shift::kLShift : kShiftBits, mods & mod::kShift);
    if (bool(mods & mod::kCtrl) != bool(st & pc::shift::kCtrl)) kb.set_shift(pc::shift::kCtrl, mods & mod::kCtrl);
    if (bool(mods & mod::kAlt) != bool(st & pc::shift::kAlt)) kb.set_shift(pc::shift::kAlt, mods & mod::kAlt);
}

void KeyFeeder::tick(pc::HostInput kb, pc::Nanos now) {
    if (now < alt_release_at_) return;
    alt_release_at_ = pc::kNever;
    if (!key_up_events_) kb.set_shift(pc::shift::kAlt, false);
}

}  // namespace host::terminal
