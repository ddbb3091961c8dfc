// The speaker rendered from the PC's clock into a WAV file, 16-bit mono PCM
// at 48 kHz: each change of tone at the sample of its own instant, whatever
// the host clock did meanwhile. The file is written whole or not at all: the
// samples go to a temporary file beside it, which takes the file's name only
// once it is complete.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/square_wave.h"
#include "pc/speaker.h"

namespace host {

class WavRecording {
public:
    static constexpr int kSampleRate = 48000;

    // Creates the temporary file beside `path`; nullptr with a message when
    // it cannot be made. `volume` is 0-100, as for the live speaker.
    static std::unique_ptr<WavRecording> create(const std::string& path, int volume, std::string& error);
    // Without finish(): the temporary file goes and `path` stays as it was.
    ~WavRecording();
    WavRecording(const WavRecording&) = delete;
    WavRecording& operator=(const WavRecording&) = delete;

    // The speaker's changes, in the order of their times (the PC thread).
    void change(const pc::SpeakerChange& change);
    // Renders up to PC time `end` (the end of the run), completes the file
    // and gives it its name. False with a message when any write failed.
    bool finish(pc::Nanos end, std::string& error);
    // Removes the temporary file now, from any thread, for a process that
    // is about to end without finish().
    void abandon() noexcept;

    // The sample at which PC time `t` falls.
    static std::uint64_t sample_at(pc::Nanos t) { return std::uint64_t(static_cast<unsigned __int128>(t) * kSampleRate / 1'000'000'000u); }

private:
    WavRecording(std::string path, std::string temp, int fd, int volume);
    void render_to(std::uint64_t sample);
    void flush();

    const std::string path_, temp_;
    int fd_;
    SquareWave wave_{kSampleRate};
    const int amplitude_;
    std::uint64_t samples_ = 0;  // rendered so far
    std::vector<std::int16_t> buffer_;
    int write_error_ = 0;        // errno of the first failed write
    bool too_long_ = false;
};

}  // namespace host
