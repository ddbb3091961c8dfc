// Reading back what --audio-out wrote: the canonical 44-byte header of
// 16-bit mono PCM at 48 kHz, the samples, and the square wave's halves and
// frequency in them.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wav {

constexpr int kRate = 48000;

struct Wav {
    bool ok = false;
    std::string why;
    std::vector<std::int16_t> samples;
};

inline std::uint32_t u32(const std::string& b, std::size_t at) {
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8 | std::uint8_t(b[at + 2]) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
inline std::uint16_t u16(const std::string& b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// The canonical header this emulator writes, then the samples.
inline Wav read_wav(const std::string& bytes) {
    Wav w;
    if (bytes.size() < 44) return w.why = "shorter than a header", w;
    if (bytes.compare(0, 4, "RIFF") || bytes.compare(8, 8, "WAVEfmt ") || bytes.compare(36, 4, "data"))
        return w.why = "not a canonical WAV header", w;
    if (u32(bytes, 4) != bytes.size() - 8) return w.why = "RIFF size is not the file's", w;
    if (u16(bytes, 20) != 1 || u16(bytes, 22) != 1 || u32(bytes, 24) != kRate || u16(bytes, 34) != 16)
        return w.why = "not 16-bit mono PCM at 48 kHz", w;
    if (u32(bytes, 40) != bytes.size() - 44) return w.why = "data size is not the file's", w;
    w.samples.resize((bytes.size() - 44) / 2);
    if (!w.samples.empty()) std::memcpy(w.samples.data(), bytes.data() + 44, w.samples.size() * 2);
    w.ok = true;
    return w;
}

// Runs of equal samples: where the square wave's halves begin and how long they are.
struct Run {
    std::size_t start, length;
};
inline std::vector<Run> runs(const std::vector<std::int16_t>& s) {
    std::vector<Run> r;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j < s.size() && s[j] == s[i]) ++j;
        if (s[i] != 0) r.push_back({i, j - i});
        i = j;
    }
    return r;
}

// The frequency in samples [from, to): rising edges a second.
inline double frequency(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    std::size_t first = 0, last = 0, edges = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] > 0) {
            if (edges++ == 0) first = i;
            last = i;
        }
    return edges < 2 ? 0 : double(edges - 1) * kRate / double(last - first);
}

}  // namespace wav
