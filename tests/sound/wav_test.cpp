// The speaker rendered to a WAV file from virtual time (--audio-out): a tune
// queued on a SoundQ is in the file with its tones at their frequencies,
// each starting within one timer tick of its place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/pit.h"
#include "wav_reader.h"
#include "support/run_demo.h"
#include "tune.h"

namespace {

namespace fs = std::filesystem;

using namespace wav;

const double kTickSamples = 2386 / pc::kPitHz * kRate;  // about 96

class WavOut : public ::testing::Test {
protected:
    void TearDown() override {
        if (!run_.dir.empty()) fs::remove_all(run_.dir);
    }
    Wav run(const char* mode, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> options = {"--audio-out=tune.wav", "--trace=trace.json"};
        options.insert(options.end(), extra.begin(), extra.end());
        run_ = run_program_script(TUNE_PROGRAM, {mode}, "", options);
        return read_wav(read_file(run_.dir + "/tune.wav"));
    }
    DemoRun run_;
};

TEST_F(WavOut, TuneHasItsTonesAtTheirFrequenciesAndStarts) {
    const Wav wav = run("tidy");
    EXPECT_EQ(run_.status, 0) << run_.err;
    ASSERT_TRUE(wav.ok) << wav.why;
    const auto& s = wav.samples;
    EXPECT_NEAR(double(s.size()), kTuneRunMs * kRate / 1000.0, kRate / 100.0) << "the file lasts as long as the run";

    // Note i starts (6 + the ticks of the notes before it) ticks after the
    // program started, each lasting its queued duration plus one tick.
    std::vector<double> starts;
    double tick = 6;
    for (const TuneNote& n : kTune) {
        starts.push_back(tick * kTickSamples);
        tick += std::trunc(n.duration * kTuneTempo) + 1;
    }
    std::size_t first = 0;
    while (first < s.size() && s[first] == 0) ++first;
    ASSERT_LT(first, s.size()) << "silent";
    EXPECT_NEAR(double(first), starts[0], kTickSamples) << "first note on the sixth tick";

    const auto halves = runs(s);
    for (std::size_t i = 0; i < std::size(kTune); ++i) {
        const double end = i + 1 < std::size(kTune) ? starts[i + 1] : double(s.size());
        const double hz = frequency(s, std::size_t(starts[i] + kTickSamples), std::size_t(end - kTickSamples));
        EXPECT_NEAR(hz, kTune[i].hz, kTune[i].hz * 0.01) << "note " << i;
        if (i == 0) continue;
        // Where the halves of the old tone give way to the new one's.
        const double old_half = kRate / 2.0 / kTune[i - 1].hz, new_half = kRate / 2.0 / kTune[i].hz;
        std::size_t k = 0;
        while (k < halves.size() && double(halves[k].start) < starts[i] - 3 * kTickSamples) ++k;
        while (k < halves.size() && std::fabs(double(halves[k].length) - new_half) > 1.0) ++k;
        ASSERT_LT(k, halves.size()) << "note " << i << " never starts";
        EXPECT_NEAR(double(halves[k].start), starts[i], kTickSamples) << "note " << i << " starts within one tick";
        ASSERT_GT(k, 0u);
        EXPECT_NEAR(double(halves[k - 1].length), old_half, old_half / 2 + 1) << "note " << i;
    }
    std::size_t last = s.size();
    while (last > 0 && s[last - 1] == 0) --last;
    EXPECT_NEAR(double(last), kTuneRunMs * kRate / 1000.0, kTickSamples) << "silent once the SoundQ is gone";
}

TEST_F(WavOut, ProgramEndingWithItsSoundQAliveEndsSilent) {
    const Wav wav = run("leave");
    EXPECT_EQ(run_.status, 0) << run_.err;
    ASSERT_TRUE(wav.ok) << wav.why;
    const std::string trace = read_file(run_.dir + "/trace.json");
    const auto exit_at = trace.rfind("\"event\":\"exit\"");
    ASSERT_NE(exit_at, std::string::npos) << trace;
    const auto last_speaker = trace.rfind("\"event\":\"speaker\"", exit_at);
    ASSERT_NE(last_speaker, std::string::npos);
    EXPECT_NE(trace.find("\"hz\":0", last_speaker), std::string::npos) << "the speaker is off at the end:\n" << trace;
    std::size_t last = wav.samples.size();
    while (last > 0 && wav.samples[last - 1] == 0) --last;
    EXPECT_GT(last, 0u);
    EXPECT_NEAR(double(last), kTuneRunMs * kRate / 1000.0, kTickSamples);
}

TEST_F(WavOut, AFileThatCannotBeMadeIsRefusedAtTheStart) {
    const struct {
        const char* target;
        const char* message;
    } cases[] = {
        {"no-such-folder/tune.wav", "no-such-folder/tune.wav': no such file or folder"},
        {".", "'.': it is a folder"},
    };
    for (const auto& c : cases) {
        run_ = run_program_script(TUNE_PROGRAM, {"tidy"}, "", {std::string("--audio-out=") + c.target, "--trace=t.json"});
        EXPECT_EQ(run_.status, 64) << c.target;
        EXPECT_NE(run_.err.find(c.message), std::string::npos) << run_.err;
        EXPECT_FALSE(fs::exists(run_.dir + "/t.json")) << "the run never started: " << c.target;
        fs::remove_all(run_.dir);
    }
}

TEST_F(WavOut, ADeviceTakesTheRecordingAndStaysADevice) {
    run_ = run_program_script(TUNE_PROGRAM, {"tidy"}, "", {"--audio-out=/dev/null"});
    EXPECT_EQ(run_.status, 0) << run_.err;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(WavOut, ARunStoppedByItsTimeLimitIsRecordedToItsEnd) {
    const Wav wav = run("tidy", {"--max-time=300ms"});
    EXPECT_EQ(run_.status, 124);
    ASSERT_TRUE(wav.ok) << wav.why;
    EXPECT_NEAR(double(wav.samples.size()), 0.3 * kRate, kTickSamples);
    for (const auto& e : fs::directory_iterator(run_.dir))
        EXPECT_EQ(e.path().filename().string().find("tune.wav."), std::string::npos) << "a temporary file left";
}

}  // namespace
