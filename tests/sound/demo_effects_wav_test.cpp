// The demonstration's image-button effects heard in a rendered run: the
// siren's 144 steps of 12 ms and the telephone's 28 rings of 30 ms, each at
// its frequency, in the WAV file of the image-buttons screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_demo.h"
#include "wav_reader.h"

namespace {

namespace fs = std::filesystem;
using namespace wav;

constexpr double kMs = kRate / 1000.0;

// Checks that `steps` tones of `step_ms` each follow from sample `start`,
// tone i at hz(i); returns the sample after the last.
template <typename Hz>
std::size_t expect_steps(const std::vector<std::int16_t>& s, std::size_t start, int steps, double step_ms, Hz hz,
                         const char* what) {
    for (int i = 0; i < steps; ++i) {
        // The middle of the step, away from its edges.
        const auto from = std::size_t(double(start) + (i + 0.2) * step_ms * kMs);
        const auto to = std::size_t(double(start) + (i + 0.8) * step_ms * kMs);
        EXPECT_NEAR(frequency(s, from, to), hz(i), hz(i) * 0.03) << what << " step " << i;
    }
    return start + std::size_t(steps * step_ms * kMs);
}

std::size_t next_sound(const std::vector<std::int16_t>& s, std::size_t from) {
    while (from < s.size() && s[from] == 0) ++from;
    return from;
}

TEST(DemoEffectsWav, SirenAndTelephoneAreHeard) {
    const std::string script =
        "wait 1300ms\nclick left 295 245\nwait 2s\nclick left 340 245\nwait 1500ms\nclick right\n";
    const DemoRun r = run_program_script(DEMO_SCREEN_RUNNER, {"g_images"}, script,
                                         {"--max-time=60s", "--audio-out=effects.wav",
                                          std::string("--data-dir=") + DEMO_DATA_DIR});
    const Wav wav = read_wav(read_file(r.dir + "/effects.wav"));
    fs::remove_all(r.dir);
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(wav.ok) << wav.why;
    const auto& s = wav.samples;

    const std::size_t siren = next_sound(s, 0);
    ASSERT_LT(siren, s.size()) << "silent";
    const std::size_t siren_end = expect_steps(
        s, siren, 144, 12, [](int i) { return i < 72 ? 500.0 + 7 * i : 1000.0 - 7 * (i - 72); }, "siren");
    EXPECT_EQ(next_sound(s, siren_end + std::size_t(kMs)), next_sound(s, siren_end + 200 * std::size_t(kMs)))
        << "silence after the siren";

    const std::size_t phone = next_sound(s, siren_end + std::size_t(kMs));
    ASSERT_LT(phone, s.size()) << "no telephone";
    const std::size_t phone_end =
        expect_steps(s, phone, 28, 30, [](int i) { return i % 2 ? 880.0 : 440.0; }, "telephone");
    EXPECT_EQ(next_sound(s, phone_end + std::size_t(kMs)), s.size()) << "silence after the telephone";
}

}  // namespace
