// The speaker as a stream of samples: tone changes from the PC thread become
// a square wave on the audio thread, each change at the sample that matches
// its time. Knows nothing of the audio device, so it can be tested alone.
//
// Times: a change carries its PC time; the producer turns that into host time
// (steady clock), keeping the spacing the PC gave the changes while the PC
// keeps up with the host clock. The consumer turns host time into a sample
// index, one buffer period later than the moment the change was made, so
// that changes made between two buffers keep their spacing too.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "host/audio/spsc_queue.h"
#include "host/audio/square_wave.h"
#include "pc/speaker.h"

namespace host {

using HostNanos = std::int64_t;  // steady clock, nanoseconds

class SpeakerStream {
public:
    // `buffer_samples`: how many samples the device asks for at a time.
    SpeakerStream(int sample_rate, int buffer_samples, double pc_speed = 1.0);

    // ---- PC thread -----------------------------------------------------
    void push(const pc::SpeakerChange& change, HostNanos now);

    // ---- either thread -----------------------------------------------------
    void set_volume(int percent);  // 0-100
    void set_mute(bool mute);

    // ---- audio thread ------------------------------------------------------
    // Renders the next `count` samples; `now` is when the device asked.
    void fill(std::int16_t* out, int count, HostNanos now);

    // Host time from the push of the latest tone start (silence to sound) to
    // the render of its first sample; -1 before the first.
    HostNanos last_start_delay() const { return last_start_delay_.load(std::memory_order_relaxed); }
    int sample_rate() const { return rate_; }
    // ---- any thread --------------------------------------------------------
    // How many samples fill() has rendered: the sample index it renders next.
    std::uint64_t position() const { return rendered_.load(std::memory_order_relaxed); }

private:
    struct Timed {
        HostNanos at;
        std::uint32_t hz;
        HostNanos pushed;
    };

    std::uint64_t sample_at(HostNanos t) const;
    void apply(const Timed& change);

    const int rate_;
    const HostNanos period_;  // one device buffer
    const double speed_;

    // Producer side: PC time -> host time.
    bool anchored_ = false;
    pc::Nanos anchor_pc_ = 0;
    HostNanos anchor_host_ = 0;
    pc::Nanos last_pc_ = 0;
    bool silent_ = true;  // as the producer last saw it

    SpscQueue<Timed, 4096> queue_;
    std::atomic<bool> overflowed_{false};
    std::atomic<std::uint32_t> latest_hz_{0};
    std::atomic<int> volume_{50};
    std::atomic<bool> mute_{false};
    std::atomic<HostNanos> last_start_delay_{-1};

    // Consumer side: host time -> sample index, and the wave.
    bool clock_set_ = false;
    HostNanos clock_host_ = 0;
    std::uint64_t clock_sample_ = 0;
    std::uint64_t position_ = 0;
    std::atomic<std::uint64_t> rendered_{0};  // position_, for other threads
    std::vector<Timed> pending_;
    std::size_t pending_head_ = 0;
    SquareWave wave_;
    HostNanos start_pushed_ = -1;
};

}  // namespace host
