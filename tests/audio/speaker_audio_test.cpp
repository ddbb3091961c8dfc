// The speaker through a real SDL audio device without a window: SDL's
// "disk" driver plays in real time into a file, which is read back. The
// device closes after a silence and opens again for the next sound.
//
// The device plays on a thread of its own, which a loaded machine may hold
// up for any time: the tests wait for what the device has played (its
// samples) instead of for host time, and check what its samples show. How
// soon a tone is heard is a figure of bench/speaker_latency_bench.cpp; the
// stream's own share of it is exact in speaker_stream_test.cpp.
#include "host/audio/device/speaker_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "support/eventually.h"

namespace {

namespace fs = std::filesystem;

class SpeakerAudioDisk : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = fs::temp_directory_path() / ("speaker_" + std::to_string(::getpid()) + ".raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        fs::remove(file_);
    }
    // What the device wrote; read once it is closed, so that all of it is there.
    std::vector<std::int16_t> samples() {
        std::ifstream in(file_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::int16_t> s(bytes.size() / 2);
        std::memcpy(s.data(), bytes.data(), s.size() * 2);
        return s;
    }
    // Until the device has taken `count` samples more than `from` (or, when
    // `or_closed`, has closed before that).
    static bool played(const host::SpeakerAudio& audio, std::uint64_t from, std::uint64_t count,
                       bool or_closed = false) {
        return eventually([&] {
            return audio.samples_played() >= from + count || (or_closed && !audio.device_open());
        });
    }
    // How far past the sample the device was at when a change was made the
    // change may be heard: the buffer being played, the next one, and the
    // stream's leeway in following the host clock.
    static std::uint64_t change_reach(const host::SpeakerAudio& audio) {
        return 4 * std::uint64_t(audio.buffer_samples());
    }
    fs::path file_;
};

struct Tone {
    std::size_t start = 0, end = 0;  // the first non-silent sample, and one past the last
    std::size_t half = 0;            // the length of its first half period
};

Tone first_tone(const std::vector<std::int16_t>& s) {
    Tone t;
    while (t.start < s.size() && s[t.start] == 0) ++t.start;
    t.end = t.start;
    while (t.end < s.size() && s[t.end] != 0) ++t.end;
    while (t.start + t.half < t.end && s[t.start + t.half] == s[t.start]) ++t.half;
    return t;
}

TEST_F(SpeakerAudioDisk, PlaysTheToneBetweenItsChangesWithoutAWindow) {
    std::string error;
    auto audio = host::SpeakerAudio::open({}, error);
    ASSERT_TRUE(audio) << error;
    ASSERT_TRUE(audio->has_device());
    const int rate = audio->sample_rate();
    const std::uint64_t held = std::uint64_t(rate) / 5;  // the PC holds the tone 200 ms
    const std::uint64_t reach = change_reach(*audio);

    const std::uint64_t before_tone = audio->samples_played();
    audio->change({0, 1000});
    ASSERT_TRUE(eventually([&] { return audio->last_start_latency_ms() > 0; })) << "the tone never reached the device";
    ASSERT_TRUE(played(*audio, before_tone, reach + held)) << "the device stopped playing";
    const std::uint64_t before_end = audio->samples_played();
    audio->change({200 * pc::kMillisecond, 0});
    // The end may be up to 100 ms ahead of the host clock when it is made.
    ASSERT_TRUE(played(*audio, before_end, reach + std::uint64_t(rate) / 10)) << "the device stopped playing";
    audio.reset();  // closes the device: the file is complete

    const auto s = samples();
    const Tone t = first_tone(s);
    ASSERT_LT(t.start, s.size()) << "no sound at all";
    EXPECT_GE(t.end - t.start, held) << "the tone lasts as long as the PC held it";
    EXPECT_LE(t.end - t.start, before_end + reach + std::uint64_t(rate) / 10 - before_tone)
        << "and ends once the PC ended it";
    EXPECT_EQ(t.half, std::size_t(rate / 2000)) << "1000 Hz";
    EXPECT_GT(s[t.start], 0) << "a tone starts on its rising half";
    for (std::size_t i = t.end; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << "silence after the tone, sample " << i;
}

TEST_F(SpeakerAudioDisk, DeviceClosesInSilenceAndOpensAgainForTheNextSound) {
    std::string error;
    host::SpeakerAudio::Settings settings;
    settings.close_after = std::chrono::milliseconds(100);
    auto audio = host::SpeakerAudio::open(settings, error);
    ASSERT_TRUE(audio) << error;
    const int rate = audio->sample_rate();
    ASSERT_TRUE(eventually([&] { return !audio->device_open(); })) << "silent from the start";
    audio->change({0, 40000});  // the sound queue's rest: not heard
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(audio->device_open());

    const std::uint64_t before_tone = audio->samples_played();
    audio->change({10 * pc::kMillisecond, 1000});
    ASSERT_TRUE(eventually([&] { return audio->last_start_latency_ms() > 0; })) << "the tone never reached the device";
    EXPECT_TRUE(audio->device_open());
    // Twice the silence that closes it (the disk driver plays no faster than
    // the host's clock, give or take a few per cent).
    ASSERT_TRUE(played(*audio, before_tone, change_reach(*audio) + std::uint64_t(rate) / 5, true));
    EXPECT_TRUE(audio->device_open()) << "open while the tone lasts";
    audio->change({300 * pc::kMillisecond, 0});
    EXPECT_TRUE(eventually([&] { return !audio->device_open(); })) << "closed in the silence after it";
    audio.reset();

    const Tone t = first_tone(samples());  // what the device played since it opened again
    ASSERT_LT(t.start, t.end) << "no sound after opening again";
    EXPECT_EQ(t.half, std::size_t(rate / 2000)) << "1000 Hz, from its rising half";
}

TEST_F(SpeakerAudioDisk, MutedSpeakerOpensNoDevice) {
    std::string error;
    auto audio = host::SpeakerAudio::open({50, true, 1.0}, error);
    ASSERT_TRUE(audio) << error;
    EXPECT_FALSE(audio->has_device());
    for (int i = 0; i < 10000; ++i) audio->change({pc::Nanos(i), 440});  // never blocks, never grows
    EXPECT_FALSE(fs::exists(file_));
}

}  // namespace
