// The speaker rendered from the PC's clock into a WAV file, 16-bit mono PCM
// at 48 kHz: each change of tone at the sample of its own instant, whatever
// the host clock did meanwhile. The file is written whole or not at all,
// through the one writer of whole files; a device or a FIFO named as the
// file gets the samples as they come, under a header that gives no length
// (the longest a WAV file has, as streams of WAV do).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/whole_file_writer.h"
#include "host/audio/square_wave.h"
#include "pc/speaker.h"

namespace host {

class WavRecording {
public:
    static constexpr int kSampleRate = 48000;

    // Opens where the samples go; nullptr with a message when `path`
    // cannot be written (a folder, a file the user may not write, a
    // socket, ...). `volume` is 0-100, as for the live speaker.
    static std::unique_ptr<WavRecording> create(const std::string& path, int volume, std::string& error);
    // Without finish(): what was rendered goes and `path` stays as it was.
    ~WavRecording();
    WavRecording(const WavRecording&) = delete;
    WavRecording& operator=(const WavRecording&) = delete;

    // The speaker's changes, in the order of their times (the PC thread).
    void change(const pc::SpeakerChange& change);
    // Renders up to PC time `end` (the end of the run), completes the file
    // and gives it its name. False with a message when any write failed.
    bool finish(pc::Nanos end, std::string& error);
    // Removes a named temporary file now, from any thread or a signal
    // handler, for a process that is about to end without finish().
    void abandon() noexcept;

    // The sample at which PC time `t` falls.
    static std::uint64_t sample_at(pc::Nanos t) { return std::uint64_t(static_cast<unsigned __int128>(t) * kSampleRate / 1'000'000'000u); }

private:
    WavRecording(const std::string& path, int volume);
    void render_to(std::uint64_t sample);
    void flush();

    const std::string path_;
    files::WholeFileWriter out_;
    SquareWave wave_{kSampleRate};
    const int amplitude_;
    std::uint64_t samples_ = 0;  // rendered so far
    std::vector<std::int16_t> buffer_;
    bool too_long_ = false;
};

}  // namespace host
