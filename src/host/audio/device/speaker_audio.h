// The PC speaker through SDL audio. Needs no window: it opens SDL's audio
// subsystem only, so any host can play the speaker with it.
#pragma once
#include <memory>
#include <string>

#include "pc/speaker.h"

namespace host {

class SpeakerStream;

class SpeakerAudio {
public:
    struct Settings {
        int volume = 50;     // 0-100
        bool mute = false;
        double speed = 1.0;  // PC seconds per host second
    };

    // Opens the default audio device; nullptr with a message when there is
    // none. A muted speaker opens no device at all.
    static std::unique_ptr<SpeakerAudio> open(const Settings& settings, std::string& error);
    ~SpeakerAudio();
    SpeakerAudio(const SpeakerAudio&) = delete;
    SpeakerAudio& operator=(const SpeakerAudio&) = delete;

    // From Host::on_speaker, on the PC thread. Never blocks.
    void change(const pc::SpeakerChange& change);

    void set_volume(int percent);
    void set_mute(bool mute);
    // Silence while the PC is paused (the device keeps running).
    void set_paused(bool paused);

    // The delay from the latest change that started a tone to its first
    // sample leaving for the device, plus what the device holds ahead of it;
    // -1 before any. For measurements.
    double last_start_latency_ms() const;
    int sample_rate() const;
    int buffer_samples() const { return buffer_samples_; }
    bool has_device() const { return device_ != 0; }

private:
    SpeakerAudio() = default;
    static void callback(void* self, unsigned char* stream, int len);

    std::unique_ptr<SpeakerStream> stream_;
    unsigned device_ = 0;  // SDL_AudioDeviceID
    int buffer_samples_ = 0;
    bool subsystem_ = false;
    bool paused_ = false;
    Settings settings_;
};

}  // namespace host
