// The speaker's square wave: each change at the sample its time gives, the
// spacing of PC times kept, volume and mute, the delay to the first sample.
#include "host/audio/speaker_stream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

constexpr std::int64_t ms = 1'000'000;
constexpr int kRate = 48000, kBuffer = 480;  // 10 ms a buffer

// Plays the device's side: a buffer every 10 ms of host time; `at_time`
// runs the PC's side between buffers.
struct Device {
    host::SpeakerStream stream{kRate, kBuffer};
    std::vector<std::int16_t> out;
    std::int64_t now = 0;

    void run_until(std::int64_t t, const std::function<void(std::int64_t)>& between = {}) {
        while (now < t) {
            std::int16_t buf[kBuffer];
            stream.fill(buf, kBuffer, now);
            out.insert(out.end(), buf, buf + kBuffer);
            now += 10 * ms;
            if (between) between(now);
        }
    }
    // First and one-past-last non-silent sample from `from`.
    std::pair<std::size_t, std::size_t> sound_span(std::size_t from = 0) const {
        std::size_t a = from;
        while (a < out.size() && out[a] == 0) ++a;
        std::size_t b = a;
        while (b < out.size() && out[b] != 0) ++b;
        return {a, b};
    }
    // Length of the run of equal samples starting at i.
    std::size_t run_at(std::size_t i) const {
        std::size_t j = i;
        while (j < out.size() && out[j] == out[i]) ++j;
        return j - i;
    }
};

TEST(SpeakerStream, ToneStartsAndStopsAtTheSampleOfItsTime) {
    Device d;
    d.run_until(5 * ms);  // one buffer, at 0
    d.stream.push({1 * pc::kSecond, 1000}, 5 * ms);
    d.run_until(100 * ms);
    d.stream.push({1 * pc::kSecond + 100 * pc::kMillisecond, 0}, 105 * ms);
    d.run_until(300 * ms);
    // Heard one buffer after it was made: (5 + 10) ms and (105 + 10) ms.
    const auto [start, end] = d.sound_span();
    EXPECT_EQ(start, 15u * 48);
    EXPECT_EQ(end, 115u * 48);
    EXPECT_EQ(d.run_at(start), 24u) << "1000 Hz: 24 samples a half period";
    EXPECT_GT(d.out[start], 0) << "a tone starts on its rising half";
    EXPECT_EQ(d.sound_span(end).first, d.out.size()) << "silence after";
}

TEST(SpeakerStream, ChangesPushedInABurstKeepTheirPcSpacing) {
    Device d;
    d.run_until(50 * ms);
    // The PC fell a little behind: three changes, 20 ms apart in PC time,
    // reach the host together.
    d.stream.push({0, 500}, 50 * ms);
    d.stream.push({20 * pc::kMillisecond, 1000}, 50 * ms);
    d.stream.push({40 * pc::kMillisecond, 0}, 50 * ms);
    d.run_until(200 * ms);
    const auto [start, end] = d.sound_span();
    EXPECT_EQ(start, 60u * 48);
    EXPECT_EQ(end, 100u * 48);
    EXPECT_EQ(d.run_at(start), 48u) << "500 Hz first";
    EXPECT_EQ(d.run_at(80 * 48), 24u) << "1000 Hz from 20 ms on";
}

TEST(SpeakerStream, TwoMillisecondNotesSoundTwoMilliseconds) {
    // A sound queue's one-tick notes, 2 ms apart in PC time, reaching the
    // host in bursts as a real-time PC delivers them (between two buffers,
    // a few at a time, late by up to a few milliseconds).
    Device d;
    d.run_until(20 * ms);
    const pc::Nanos tick = 2 * pc::kMillisecond;
    const std::uint32_t tones[] = {1000, 2000, 1000, 2000, 1000, 2000, 1000, 2000, 1000, 0};
    d.run_until(30 * ms, [&](std::int64_t now) {
        // At 30 ms of host time: the first five at once.
        for (int i = 0; i < 5; ++i) d.stream.push({pc::Nanos(i) * tick, tones[i]}, now + 300'000);
    });
    d.run_until(40 * ms, [&](std::int64_t now) {
        for (int i = 5; i < 10; ++i) d.stream.push({pc::Nanos(i) * tick, tones[i]}, now + 1'700'000);
    });
    d.run_until(100 * ms);
    const auto [start, end] = d.sound_span();
    ASSERT_LT(start, d.out.size());
    EXPECT_EQ(end - start, 9u * 96) << "nine notes of 2 ms each";
    for (int i = 0; i < 9; ++i) {
        const std::size_t at = start + std::size_t(i) * 96;
        EXPECT_EQ(d.run_at(at), tones[i] == 1000 ? 24u : 12u) << "note " << i << " starts at its own sample";
    }
}

TEST(SpeakerStream, ASoundAfterAPauseStartsAtOnce) {
    Device d;
    d.stream.push({0, 440}, 0);
    d.stream.push({10 * pc::kMillisecond, 0}, 10 * ms);
    d.run_until(500 * ms);
    // 2 s of PC time later, but the PC's clock and the host's have drifted
    // apart by 25 ms: the new sound must not wait for the old mapping.
    d.stream.push({2 * pc::kSecond + 25 * pc::kMillisecond, 880}, 500 * ms);
    d.run_until(600 * ms);
    const auto [start, end] = d.sound_span(20 * 48);
    EXPECT_EQ(start, 510u * 48);
    EXPECT_EQ(end, d.out.size());
    EXPECT_EQ(d.stream.last_start_delay(), 10 * ms);
}

// The device closes in a silence and opens again for the next tone: its
// buffers stop for a while, and the tone that opens it is made before the
// first of the new ones (after a sound queue's rest, which is not heard and
// opens nothing). It is heard one buffer period after it was made, as ever,
// in the first buffer the device plays again, its delay counted from it.
TEST(SpeakerStream, AToneMadeWhileTheDeviceIsClosedIsHeardInItsFirstBufferAgain) {
    Device d;
    d.run_until(100 * ms);
    const std::size_t reopened = d.out.size();
    // The rest is due 290 samples before the tone: its wave, though silent,
    // moves on to the middle of a low half, where the tone must not begin.
    d.stream.push({2 * pc::kSecond, 40000}, 596'960'000);
    d.stream.push({2 * pc::kSecond + 6'040'000, 1000}, 603 * ms);
    d.now = 606 * ms;  // the device asks again, half a second after its last buffer
    d.run_until(700 * ms);
    const std::size_t start = d.sound_span(reopened).first;
    EXPECT_EQ(start, reopened + 7u * 48) << "603 + 10 ms, in the buffer asked at 606 ms";
    EXPECT_GT(d.out[start], 0) << "a tone after one not heard starts on its rising half";
    EXPECT_EQ(d.run_at(start), 24u) << "1000 Hz";
    EXPECT_EQ(d.stream.last_start_delay(), 10 * ms) << "from the tone, not from the rest";
}

TEST(SpeakerStream, VolumeMuteAndInaudibleTones) {
    Device d;
    d.stream.set_volume(100);
    d.stream.push({0, 1000}, 0);
    d.run_until(50 * ms);
    const int loud = std::abs(d.out[30 * 48]);
    d.stream.set_volume(25);
    d.run_until(100 * ms);
    EXPECT_EQ(std::abs(d.out[80 * 48]), loud / 4);
    d.stream.set_mute(true);
    d.run_until(150 * ms);
    EXPECT_EQ(d.out[130 * 48], 0);
    d.stream.set_mute(false);
    d.stream.push({150 * pc::kMillisecond, 30000}, 150 * ms);  // above half the sample rate
    d.run_until(250 * ms);
    EXPECT_EQ(d.sound_span(170 * 48).first, d.out.size());
}

TEST(SpeakerStream, LostChangesSettleOnTheLatestTone) {
    Device d;
    // The device is stopped while the PC makes more changes than the queue holds.
    for (int i = 0; i < 5000; ++i) d.stream.push({pc::Nanos(i) * 1000, i % 2 ? 0u : 440u}, 0);
    d.stream.push({5 * pc::kMillisecond, 0}, 0);
    d.run_until(100 * ms);
    EXPECT_EQ(d.sound_span(50 * 48).first, d.out.size()) << "silent, as the last change said";
}

}  // namespace
