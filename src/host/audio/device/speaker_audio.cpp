#include "host/audio/device/speaker_audio.h"

#include <SDL.h>

#include <chrono>

#include "host/audio/speaker_stream.h"

namespace host {
namespace {

constexpr int kRate = 48000;
// About 5 ms a buffer: small enough that a tone starts well within 40 ms.
constexpr int kBufferSamples = 256;

HostNanos host_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::unique_ptr<SpeakerAudio> SpeakerAudio::open(const Settings& settings, std::string& error) {
    std::unique_ptr<SpeakerAudio> audio(new SpeakerAudio);
    audio->settings_ = settings;
    if (settings.mute) {
        audio->stream_ = std::make_unique<SpeakerStream>(kRate, kBufferSamples, settings.speed);
        audio->stream_->set_mute(true);
        return audio;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start audio: ") + SDL_GetError();
        return nullptr;
    }
    audio->subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &SpeakerAudio::callback;
    want.userdata = audio.get();
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                         SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (audio->device_ == 0) {
        error = std::string("cannot open an audio device: ") + SDL_GetError();
        return nullptr;  // the destructor quits the subsystem
    }
    audio->buffer_samples_ = have.samples;
    audio->stream_ = std::make_unique<SpeakerStream>(have.freq, have.samples, settings.speed);
    audio->stream_->set_volume(settings.volume);
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SpeakerAudio::~SpeakerAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // SDL's own helpers (D-Bus) go too
}

void SpeakerAudio::callback(void* self, unsigned char* stream, int len) {
    auto* audio = static_cast<SpeakerAudio*>(self);
    audio->stream_->fill(reinterpret_cast<std::int16_t*>(stream), len / int(sizeof(std::int16_t)), host_now());
}

void SpeakerAudio::change(const pc::SpeakerChange& change) { stream_->push(change, host_now()); }

void SpeakerAudio::set_volume(int percent) {
    settings_.volume = percent;
    stream_->set_volume(percent);
}

void SpeakerAudio::set_mute(bool mute) {
    settings_.mute = mute;
    stream_->set_mute(mute || paused_);
}

void SpeakerAudio::set_paused(bool paused) {
    paused_ = paused;
    stream_->set_mute(settings_.mute || paused_);
}

double SpeakerAudio::last_start_latency_ms() const {
    const HostNanos d = stream_->last_start_delay();
    if (d < 0) return -1;
    // What the device holds before our buffer plays: about one buffer.
    const double queued = double(buffer_samples_) * 1000.0 / stream_->sample_rate();
    return double(d) / 1e6 + queued;
}

int SpeakerAudio::sample_rate() const { return stream_->sample_rate(); }

}  // namespace host
