// The speaker's recording: each change at the sample of its PC time, and
// the file whole or not at all.
#include "host/audio/wav_recording.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class WavRecordingTest : public ::testing::Test {
protected:
    const TempFolder folder_{"brix-wav"};
    const fs::path dir_ = folder_.path;
    std::string path() const { return (dir_ / "out.wav").string(); }
    std::string contents() const {
        std::ifstream in(path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::int16_t> samples() const {
        const std::string b = contents();
        std::vector<std::int16_t> s(b.size() > 44 ? (b.size() - 44) / 2 : 0);
        if (!s.empty()) std::memcpy(s.data(), b.data() + 44, s.size() * 2);
        return s;
    }
    std::size_t entries() const { return std::size_t(std::distance(fs::directory_iterator(dir_), {})); }
};

TEST_F(WavRecordingTest, ChangesLandOnTheSamplesOfTheirTimes) {
    std::string error;
    auto r = host::WavRecording::create(path(), 100, error);
    ASSERT_TRUE(r) << error;
    r->change({10 * pc::kMillisecond, 1000});
    r->change({30 * pc::kMillisecond, 2000});
    r->change({40 * pc::kMillisecond, 0});
    r->change({45 * pc::kMillisecond, 40000});  // not heard
    ASSERT_TRUE(r->finish(50 * pc::kMillisecond, error)) << error;
    const auto s = samples();
    ASSERT_EQ(s.size(), 2400u);
    EXPECT_EQ(s[479], 0);
    EXPECT_GT(s[480], 0) << "10 ms: a tone starts on its rising half";
    EXPECT_EQ(s[480 + 23], s[480]);
    EXPECT_LT(s[480 + 24], 0) << "1000 Hz: 24 samples a half";
    EXPECT_NE(s[1919], 0);
    EXPECT_EQ(s[1920], 0) << "silent from 40 ms";
    for (std::size_t i = 1920; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << i;
    EXPECT_EQ(entries(), 1u);
}

TEST_F(WavRecordingTest, AnUnfinishedRecordingLeavesTheOldFileAsItWas) {
    std::ofstream(path()) << "old";
    std::string error;
    {
        auto r = host::WavRecording::create(path(), 50, error);
        ASSERT_TRUE(r) << error;
        r->change({0, 440});
        EXPECT_EQ(contents(), "old") << "nothing takes the name before the end";
    }
    EXPECT_EQ(contents(), "old");
    EXPECT_EQ(entries(), 1u);
    auto missing = host::WavRecording::create((dir_ / "none" / "out.wav").string(), 50, error);
    EXPECT_FALSE(missing);
    EXPECT_NE(error.find("none/out.wav"), std::string::npos) << error;
}

}  // namespace
