#include "host/audio/wav_recording.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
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

bool write_all(int fd, const void* data, std::size_t n, int& error) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            error = w < 0 ? errno : ENOSPC;
            return false;
        }
        p += w, n -= std::size_t(w);
    }
    return true;
}

}  // namespace

std::unique_ptr<WavRecording> WavRecording::create(const std::string& path, int volume, std::string& error) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // The finished file gets the permissions a new file would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::unique_ptr<WavRecording> r(new WavRecording(path, temp, fd, volume));
    const auto h = header(0);
    if (!write_all(fd, h.data(), h.size(), r->write_error_)) {
        error = "cannot write '" + path + "': " + std::strerror(r->write_error_);
        return nullptr;  // the destructor removes the temporary file
    }
    return r;
}

WavRecording::WavRecording(std::string path, std::string temp, int fd, int volume)
    : path_(std::move(path)), temp_(std::move(temp)), fd_(fd), amplitude_(speaker_amplitude(volume)) {
    buffer_.reserve(kBufferSamples);
}

WavRecording::~WavRecording() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

void WavRecording::abandon() noexcept { ::unlink(temp_.c_str()); }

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
    if (!buffer_.empty() && write_error_ == 0)
        write_all(fd_, buffer_.data(), buffer_.size() * sizeof(std::int16_t), write_error_);
    buffer_.clear();
}

bool WavRecording::finish(pc::Nanos end, std::string& error) {
    render_to(sample_at(end));
    flush();
    bool ok = !too_long_ && write_error_ == 0;
    if (ok) {
        const auto h = header(std::uint32_t(samples_ * 2));
        ok = ::pwrite(fd_, h.data(), h.size(), 0) == ssize_t(h.size());
        if (!ok) write_error_ = errno;
    }
    if (ok && ::fsync(fd_) != 0) ok = false, write_error_ = errno;
    if (::close(fd_) != 0 && ok) ok = false, write_error_ = errno;
    fd_ = -1;
    if (ok && ::rename(temp_.c_str(), path_.c_str()) != 0) ok = false, write_error_ = errno;
    if (!ok) {
        ::unlink(temp_.c_str());
        error = "cannot write '" + path_ + "': " +
                (too_long_ ? std::string("the run is longer than a WAV file holds (about 12 hours)")
                           : std::string(std::strerror(write_error_)));
    }
    return ok;
}

}  // namespace host
