// The tune that tune_program queues and the WAV tests listen for.
#pragma once
#include <cstdint>

struct TuneNote {
    std::uint16_t hz;
    std::uint16_t duration;  // as given to note(), before the tempo
};

constexpr float kTuneTempo = 1.5f;
constexpr TuneNote kTune[] = {{262, 40}, {330, 40}, {392, 40}, {523, 80}, {440, 20}, {349, 60}};
// The program ends this long after it queued the tune (the last note is
// still sounding then).
constexpr unsigned kTuneRunMs = 1000;
