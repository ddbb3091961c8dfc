#include "host/audio/speaker_stream.h"

#include <algorithm>

namespace host {
namespace {

constexpr HostNanos kNanosPerSecond = 1'000'000'000;
// How far the mapped time of a change may stray from the moment it was
// pushed before the mapping starts afresh: behind it when the PC fell
// behind the host clock; ahead of it when a run of changes reaches the host
// at once (the PC catches up on at most 100 ms at full speed).
constexpr HostNanos kMaxBehind = 30'000'000;
constexpr HostNanos kMaxAhead = 100'000'000;
// Silence longer than this ends a run of changes (PC nanoseconds).
constexpr pc::Nanos kFreshSoundPc = 50'000'000;

}  // namespace

SpeakerStream::SpeakerStream(int sample_rate, int buffer_samples, double pc_speed)
    : rate_(sample_rate > 0 ? sample_rate : 48000),
      period_(HostNanos(std::max(buffer_samples, 1)) * kNanosPerSecond / rate_),
      speed_(pc_speed > 0 ? pc_speed : 1.0),
      wave_(rate_) {
    pending_.reserve(256);
}

void SpeakerStream::push(const pc::SpeakerChange& change, HostNanos now) {
    // A sound after a pause starts as soon as it can; the changes that
    // follow it keep the spacing of their PC times.
    bool fresh = !anchored_ || change.at < anchor_pc_ ||
                 (silent_ && wave_.audible(change.hz) && change.at - last_pc_ > kFreshSoundPc);
    HostNanos at = now;
    if (!fresh) {
        at = anchor_host_ + HostNanos(double(change.at - anchor_pc_) / speed_);
        fresh = at > now + kMaxAhead || at < now - kMaxBehind;
    }
    if (fresh) {
        anchored_ = true;
        anchor_pc_ = change.at;
        anchor_host_ = now;
        at = now;
    }
    last_pc_ = change.at;
    silent_ = !wave_.audible(change.hz);  // reads only the rate: safe on this thread
    latest_hz_.store(change.hz, std::memory_order_relaxed);
    if (!queue_.push({at, change.hz, now})) overflowed_.store(true, std::memory_order_release);
}

void SpeakerStream::set_volume(int percent) { volume_.store(std::clamp(percent, 0, 100), std::memory_order_relaxed); }
void SpeakerStream::set_mute(bool mute) { mute_.store(mute, std::memory_order_relaxed); }

std::uint64_t SpeakerStream::sample_at(HostNanos t) const {
    // A change is heard one buffer period after it was made.
    const HostNanos offset = t + period_ - clock_host_;
    if (offset <= 0) return clock_sample_;
    return clock_sample_ + std::uint64_t(static_cast<__int128>(offset) * rate_ / kNanosPerSecond);
}

void SpeakerStream::apply(const Timed& change) {
    if (!wave_.audible() && wave_.audible(change.hz)) start_pushed_ = change.pushed;
    wave_.set_hz(change.hz);
}

void SpeakerStream::fill(std::int16_t* out, int count, HostNanos now) {
    // Keep the sample clock in step with the host clock; start it afresh
    // when the device has been stopped or late by more than two buffers.
    const HostNanos expected = clock_host_ + HostNanos(static_cast<__int128>(position_ - clock_sample_) * kNanosPerSecond / rate_);
    if (!clock_set_ || now - expected > 2 * period_ || expected - now > 2 * period_) {
        clock_set_ = true;
        clock_host_ = now;
        clock_sample_ = position_;
    }

    if (pending_head_ > 0) {
        pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(pending_head_));
        pending_head_ = 0;
    }
    while (auto change = queue_.pop()) pending_.push_back(*change);
    if (overflowed_.exchange(false, std::memory_order_acquire)) {
        // Changes were lost: settle on the latest tone now.
        pending_.push_back({now, latest_hz_.load(std::memory_order_relaxed), now});
    }

    const int amplitude = mute_.load(std::memory_order_relaxed)
                              ? 0
                              : speaker_amplitude(volume_.load(std::memory_order_relaxed));
    const std::uint64_t end = position_ + std::uint64_t(count);
    int i = 0;
    while (i < count) {
        // Apply every change due at or before this sample.
        while (pending_head_ < pending_.size() && sample_at(pending_[pending_head_].at) <= position_ + i) {
            const bool was_silent = !wave_.audible();
            apply(pending_[pending_head_++]);
            if (was_silent && wave_.audible() && start_pushed_ >= 0) {
                const HostNanos render_time = now + HostNanos(i) * kNanosPerSecond / rate_;
                last_start_delay_.store(render_time - start_pushed_, std::memory_order_relaxed);
            }
        }
        const std::uint64_t next_change =
            pending_head_ < pending_.size() ? std::min(sample_at(pending_[pending_head_].at), end) : end;
        const int run = int(next_change - (position_ + i));
        wave_.render(out + i, run, amplitude);
        i += run;
    }
    position_ = end;
    rendered_.store(end, std::memory_order_relaxed);
}

}  // namespace host
