#include "host/web/page/page_host.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "host/headless/script_runner.h"
#include "host/render/renderer.h"
#include "host/window/physical_keys.h"
#include "host/web/page/page_bridge.h"

namespace host {
namespace {

constexpr int kAudioChunk = 1024;         // samples sent at a time
constexpr double kAudioAheadMs = 120;     // queued ahead of what is heard
constexpr std::int64_t kAudioTail = 250'000'000;  // a silence still sent after a tone, host ns
constexpr pc::Nanos kAudioFeed = 40 * pc::kMillisecond;  // a waiting program wakes this often while sounding

// Emscripten's C library starts with a file mode mask of 0777, which leaves
// every file a program writes unreadable: a web build starts with the mask
// of the node process that runs it, or 022 in a page.
const bool kFileMaskSet = [] {
    ::umask(mode_t(brix_page_file_mask()));
    return true;
}();

}  // namespace

bool PageHost::in_a_page() { return brix_page_here() != 0; }

std::int64_t PageHost::clock() { return std::int64_t(brix_page_now_ms() * 1e6); }

PageHost::PageHost(const HostOptions& options, double pc_speed)
    : options_(options), speed_(pc_speed), script_(options.script_runner) {}

std::unique_ptr<PageHost> PageHost::open(const HostOptions& options, double pc_speed, std::string& error) {
    if (!in_a_page()) {
        error = "the page host (--host=web) runs in a web page only";
        return nullptr;
    }
    std::unique_ptr<PageHost> host(new PageHost(options, pc_speed));
    host->pacing_.turn_given(clock());
    return host;
}

pc::Nanos PageHost::next_service() const { return std::min({next_frame_, next_turn_, next_wake()}); }

pc::Nanos PageHost::next_wake() const {
    pc::Nanos t = repeat_at_;
    if (script_) t = std::min(t, script_->next_time());
    return std::min(t, dirty_ ? next_frame_ : watch_.next_change());
}

void PageHost::service(pc::HostPort port) {
    take_events(port);
    while (auto key = typematic_.due(clock())) port.input().key_down(key->scan, key->extended);
    schedule_repeat(port);
    if (script_) script_->run_due(port);
    const pc::Nanos now = port.now();
    if (now >= next_frame_)
        present(port.display(), now);
    else if (!dirty_ && now >= watch_.next_change())
        look(port.display());
    feed_audio();
    // A busy program: the browser's turn every slice of host time.
    if (pacing_.turn_due(clock())) give_turn(port, 0, false);
    next_turn_ = port.real_now() + pc::Nanos(double(PagePacing::kBusySlice) * speed_);
}

void PageHost::idle(pc::HostPort port, pc::Nanos until) {
    const pc::DisplayView d = port.display();
    const pc::Nanos now = std::max(d.now(), port.real_now());
    if (now >= next_frame_)
        present(d, now);
    else
        look(d);
    if (dirty_) until = std::min(until, next_frame_);
    if (audio_wanted()) until = std::min(until, now + kAudioFeed);
    // The host's clock may have passed `until` since the PC looked (PC time
    // is unsigned): then something is due now, and there is no sleep.
    if (until != pc::kNever && until <= now) {
        take_events(port);
        return;
    }
    const double speed = speed_ > 0 ? speed_ : 1.0;
    const std::int64_t wait = until == pc::kNever ? -1 : std::int64_t(double(until - now) / speed);
    // A picture that waits for the browser's next frame wakes with it.
    give_turn(port, PagePacing::sleep_ms(wait), dirty_);
    take_events(port);
}

void PageHost::give_turn(pc::HostPort port, int ms, bool wake_on_frame) {
    if (ms == 0)
        brix_page_yield();
    else
        brix_page_wait(ms, wake_on_frame ? 1 : 0);
    pacing_.turn_given(clock());
    next_turn_ = port.real_now() + pc::Nanos(double(PagePacing::kBusySlice) * speed_);
}

void PageHost::take_events(pc::HostPort port) {
    BrixPageEvent e{};
    while (brix_page_next_event(&e)) handle(e, port);
}

void PageHost::handle(const BrixPageEvent& e, pc::HostPort port) {
    pc::HostInput in = port.input();
    switch (e.kind) {
        case kPageKeyDown:
        case kPageKeyUp: {
            const auto key = pc_key_for_code(std::string_view(e.code, strnlen(e.code, sizeof e.code)));
            if (!key) return;
            auto it = std::find(held_.begin(), held_.end(), *key);
            if (e.kind == kPageKeyDown) {
                if (it != held_.end()) return;  // the browser's repeat: the PC keyboard repeats by itself
                held_.push_back(*key);
                in.key_down(key->scan, key->extended);
                typematic_.pressed(*key, clock());
            } else {
                if (it == held_.end()) return;  // went down before the page had the focus
                held_.erase(it);
                in.key_up(key->scan, key->extended);
                typematic_.released(*key);
            }
            schedule_repeat(port);
            return;
        }
        case kPageMouseMove: move_pointer(e, in); return;
        case kPageButtonDown:
        case kPageButtonUp:
            move_pointer(e, in);
            in.set_buttons(e.kind == kPageButtonDown ? in.buttons() | e.button : in.buttons() & ~e.button);
            return;
        case kPageBlur: release_all(in); return;
        case kPageResize:
            // Placed at the next frame, even if the picture stays the same.
            place_pending_ = dirty_ = true;
            return;
        default: return;
    }
}

// Keys held when the page loses the focus would otherwise stay down.
void PageHost::release_all(pc::HostInput in) {
    for (const PcKey& k : held_) in.key_up(k.scan, k.extended);
    held_.clear();
    typematic_.clear();
    repeat_at_ = pc::kNever;
    in.set_buttons(0);
}

void PageHost::move_pointer(const BrixPageEvent& e, pc::HostInput in) {
    if (e.w <= 0 || e.h <= 0) return;
    Layout picture;
    picture.picture = {0, 0, e.w, e.h};
    picture.border = picture.picture;
    const auto extent = in.mouse_extent();
    const DriverPoint p = to_driver(picture, e.x + 0.5, e.y + 0.5, extent.width, extent.height);
    in.move_mouse(p.x, p.y);
}

void PageHost::schedule_repeat(pc::HostPort port) {
    const auto next = typematic_.next_time();
    if (!next) {
        repeat_at_ = pc::kNever;
        return;
    }
    const double wait = std::max(0.0, double(*next - clock()) * speed_);
    repeat_at_ = port.real_now() + pc::Nanos(wait);
}

void PageHost::present(const pc::DisplayView& d, pc::Nanos now) {
    const pc::Nanos period = d.mode().frame_period;
    next_frame_ = (std::max(now, d.now()) / period + 1) * period;
    look(d);
    dirty_ = dirty_ || whole_;
    if (!dirty_ || !brix_page_frame_ready()) return;
    if (place_pending_) place(d);
    const int width = frame_.width, height = frame_.height;
    const ChangedArea changed = picture_.render(d, frame_);
    if (frame_.width != width || frame_.height != height) whole_ = true;
    const std::uint32_t border = border_rgb(d);
    if (border != border_) {
        border_ = border;
        place(d);
    }
    if (whole_)
        brix_page_present(frame_.pixels.data(), frame_.width, frame_.height, 0, frame_.height);
    else if (!changed.empty())
        brix_page_present(frame_.pixels.data(), frame_.width, frame_.height, changed.first, changed.end);
    whole_ = dirty_ = false;
}

// The watch looks at the picture even when it is known to have changed:
// what it says of the next blink or cursor phase must be of now, or the PC
// would be woken (next_wake) for a phase that is past, and never get beyond.
void PageHost::look(const pc::DisplayView& d) {
    if (watch_.changed(d)) dirty_ = true;
}

// The picture at the largest whole scale that fits the page's room (at
// most --scale), as the window shows it.
void PageHost::place(const pc::DisplayView& d) {
    place_pending_ = false;
    int room[2] = {0, 0};
    brix_page_room(room);
    const PictureSize display = display_size(picture_size(d.mode()), options_.aspect);
    const int max_scale = options_.scale > 0 ? options_.scale : 1 << 16;
    layout_ = fit_display(std::max(room[0], 1), std::max(room[1], 1), display, max_scale);
    brix_page_place(layout_.border.w, layout_.border.h, layout_.picture.w, layout_.picture.h, border_rgb(d));
}

void PageHost::on_speaker(const pc::SpeakerChange& change) {
    sounding_ = change.hz != 0;
    if (!sounding_) quiet_until_ = clock() + kAudioTail;
    if (!audio_) {
        const int rate = brix_page_audio_rate();
        if (rate <= 0 || options_.mute) return;  // no sound before the first input
        audio_ = std::make_unique<SpeakerStream>(rate, kAudioChunk, speed_);
        audio_->set_volume(options_.volume);
        chunk_.resize(kAudioChunk);
    }
    audio_->push(change, clock());
    feed_audio();
}

// Silence costs nothing: samples are made only while a tone sounds, and
// for a moment after.
bool PageHost::audio_wanted() const { return audio_ && (sounding_ || clock() < quiet_until_); }

void PageHost::feed_audio() {
    if (!audio_wanted()) return;
    for (int n = 0; n < 16 && brix_page_audio_ahead_ms() < kAudioAheadMs; ++n) {
        audio_->fill(chunk_.data(), kAudioChunk, clock());
        brix_page_audio_play(chunk_.data(), kAudioChunk);
    }
}

std::unique_ptr<pc::Host> make_page_host(const HostOptions& options, double pc_speed, std::string& error) {
    return PageHost::open(options, pc_speed, error);
}

}  // namespace host
