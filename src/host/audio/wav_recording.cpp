#include "host/audio/wav_recording.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace host {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are written as they lie in memory");

constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kBufferSamples = 1 << 16;
// A WAV file's sizes are 32-bit: about 12 hours at 48 kHz.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - (kHeaderBytes - 8);

void put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v), p[1] = std::uint8_t(v >> 8);
}
void put32(std::uint8_t* p, std::uint32_t v) {
    put16(p, std::uint16_t(v)), put16(p + 2, std::uint16_t(v >> 16));
}

std::array<std::uint8_t, kHeaderBytes> header(std::uint32_t data_bytes) {
    std::array<std::uint8_t, kHeaderBytes> h{};
    std::memcpy(&h[0], "RIFF", 4);
    put32(&h[4], std::uint32_t(kHeaderBytes - 8 + data_bytes));
    std::memcpy(&h[8], "WAVEfmt ", 8);
    put32(&h[16], 16);      // the format chunk's size
    put16(&h[20], 1);       // PCM
    put16(&h[22], 1);       // mono
    put32(&h[24], WavRecording::kSampleRate);
    put32(&h[28], WavRecording::kSampleRate * 2);  // bytes a second
    put16(&h[32], 2);       // bytes a sample frame
    put16(&h[34], 16);      // bits a sample
    std::memcpy(&h[36], "data", 4);
    put32(&h[40], data_bytes);
    return h;
}

}  // namespace

std::unique_ptr<WavRecording> WavRecording::create(const std::string& path, int volume, std::string& error) {
    std::unique_ptr<WavRecording> r(new WavRecording(path, volume));
    // A stream is never rewound: its header says the longest length now.
    const auto h = header(r->out_.streaming() ? std::uint32_t(kMaxDataBytes) : 0);
    if (!r->out_.write(h.data(), h.size())) {
        error = "cannot write '" + path + "': " + files::describe(r->out_.error());
        return nullptr;
    }
    return r;
}

WavRecording::WavRecording(const std::string& path, int volume)
    : path_(path), out_(path), amplitude_(speaker_amplitude(volume)) {
    buffer_.reserve(kBufferSamples);
}

WavRecording::~WavRecording() = default;

void WavRecording::abandon() noexcept { out_.abandon(); }

void WavRecording::change(const pc::SpeakerChange& change) {
    render_to(sample_at(change.at));
    wave_.set_hz(change.hz);
}

void WavRecording::render_to(std::uint64_t sample) {
    if ((std::max(sample, samples_) * 2) > kMaxDataBytes) {
        too_long_ = true;
        return;
    }
    while (samples_ < sample) {
        const std::size_t room = kBufferSamples - buffer_.size();
        const std::size_t n = std::size_t(std::min<std::uint64_t>(room, sample - samples_));
        const std::size_t at = buffer_.size();
        buffer_.resize(at + n);
        wave_.render(buffer_.data() + at, int(n), amplitude_);
        samples_ += n;
        if (buffer_.size() == kBufferSamples) flush();
    }
}

void WavRecording::flush() {
    if (!buffer_.empty()) out_.write(buffer_.data(), buffer_.size() * sizeof(std::int16_t));
    buffer_.clear();
}

bool WavRecording::finish(pc::Nanos end, std::string& error) {
    render_to(sample_at(end));
    flush();
    if (too_long_) {
        error = "cannot write '" + path_ + "': the run is longer than a WAV file holds (about 12 hours)";
        return false;
    }
    if (!out_.streaming()) {
        const auto h = header(std::uint32_t(samples_ * 2));
        out_.write_at(0, h.data(), h.size());
    }
    if (!out_.commit()) {
        error = "cannot write '" + path_ + "': " + files::describe(out_.error());
        return false;
    }
    return true;
}

}  // namespace host
