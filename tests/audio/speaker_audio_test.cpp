// The speaker through a real SDL audio device without a window: SDL's
// "disk" driver plays in real time into a file, which is read back. The
// device closes after a silence and opens again for the next sound.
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
    std::vector<std::int16_t> samples() {
        std::ifstream in(file_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::int16_t> s(bytes.size() / 2);
        std::memcpy(s.data(), bytes.data(), s.size() * 2);
        return s;
    }
    fs::path file_;
};

TEST_F(SpeakerAudioDisk, PlaysTheToneBetweenItsChangesWithoutAWindow) {
    std::string error;
    auto audio = host::SpeakerAudio::open({}, error);
    ASSERT_TRUE(audio) << error;
    ASSERT_TRUE(audio->has_device());
    const int rate = audio->sample_rate();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    audio->change({0, 1000});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    audio->change({200 * pc::kMillisecond, 0});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double latency = audio->last_start_latency_ms();
    audio.reset();  // closes the device: the file is complete

    const auto s = samples();
    std::size_t a = 0;
    while (a < s.size() && s[a] == 0) ++a;
    std::size_t b = a;
    while (b < s.size() && s[b] != 0) ++b;
    ASSERT_LT(a, s.size()) << "no sound at all";
    const double ms = 1000.0 * double(b - a) / rate;
    EXPECT_GT(ms, 150) << "the tone lasts about as long as the PC held it";
    EXPECT_LT(ms, 300);
    std::size_t half = 0;
    while (a + half < b && s[a + half] == s[a]) ++half;
    EXPECT_EQ(half, std::size_t(rate / 2000)) << "1000 Hz";
    for (std::size_t i = b; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << "silence after the tone, sample " << i;
    EXPECT_GT(latency, 0);
    EXPECT_LT(latency, 100) << "from the change to the device";
}

TEST_F(SpeakerAudioDisk, DeviceClosesInSilenceAndOpensAgainForTheNextSound) {
    std::string error;
    host::SpeakerAudio::Settings settings;
    settings.close_after = std::chrono::milliseconds(100);
    auto audio = host::SpeakerAudio::open(settings, error);
    ASSERT_TRUE(audio) << error;
    auto wait_for = [](auto done) {
        for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    };
    EXPECT_TRUE(wait_for([&] { return !audio->device_open(); })) << "silent from the start";
    audio->change({0, 40000});  // the sound queue's rest: not heard
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(audio->device_open());

    audio->change({10 * pc::kMillisecond, 1000});
    ASSERT_TRUE(wait_for([&] { return audio->last_start_latency_ms() > 0; })) << "the tone never reached the device";
    EXPECT_TRUE(audio->device_open());
    EXPECT_LT(audio->last_start_latency_ms(), 40) << "from the change to the device, after a silence";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(audio->device_open()) << "open while the tone lasts";
    audio->change({300 * pc::kMillisecond, 0});
    EXPECT_TRUE(wait_for([&] { return !audio->device_open(); }));
    const auto s = samples();  // what the device played since it opened again
    std::size_t a = 0;
    while (a < s.size() && s[a] == 0) ++a;
    ASSERT_LT(a, s.size()) << "no sound after opening again";
    std::size_t half = 0;
    while (a + half < s.size() && s[a + half] == s[a]) ++half;
    EXPECT_EQ(half, std::size_t(audio->sample_rate() / 2000)) << "1000 Hz";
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
