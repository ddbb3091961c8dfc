// The PC speaker through an audio device (SDL audio, no window), for the
// window and the terminal hosts alike. Each change of tone is played at the
// instant its PC time gives (see SpeakerStream), so a 2 ms note sounds 2 ms.
//
// A silent speaker costs nothing: after a second without an audible tone
// the device is closed (its thread ends), and the next audible change opens
// it again, on a thread of this object's own that sleeps until then. The PC
// thread never waits for the device, and a tone never waits for a device
// being closed (a sound server may take seconds to let one go).
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "pc/speaker.h"

namespace host {

class SpeakerStream;

class SpeakerAudio {
public:
    struct Settings {
        int volume = 50;     // 0-100
        bool mute = false;
        double speed = 1.0;  // PC seconds per host second
        // Audio libraries may complain on standard error when a device
        // opens; a host whose picture is on the terminal sends that nowhere.
        bool quiet = false;
        // How long a silence lasts before the device is closed.
        std::chrono::milliseconds close_after{1000};
    };

    // Opens the default audio device (to know it works); nullptr with a
    // message when there is none. A muted speaker opens no device at all.
    static std::unique_ptr<SpeakerAudio> open(const Settings& settings, std::string& error);
    ~SpeakerAudio();
    SpeakerAudio(const SpeakerAudio&) = delete;
    SpeakerAudio& operator=(const SpeakerAudio&) = delete;

    // From Host::on_speaker, on the PC thread. Never blocks on the device.
    void change(const pc::SpeakerChange& change);

    void set_volume(int percent);
    void set_mute(bool mute);
    // Silence while the PC is paused.
    void set_paused(bool paused);

    // The delay from the latest change that started a tone to its first
    // sample leaving for the device, plus what the device holds ahead of it;
    // -1 before any. For measurements.
    double last_start_latency_ms() const;
    // How many samples the device has taken since this object opened it
    // first (across its closings); for tests that wait on the device.
    std::uint64_t samples_played() const;
    int sample_rate() const;
    int buffer_samples() const { return buffer_samples_; }
    // A device could be opened (it is closed again while the speaker is silent).
    bool has_device() const { return has_device_; }
    bool device_open() const { return device_open_.load(std::memory_order_relaxed); }

private:
    SpeakerAudio() = default;
    static void callback(void* self, unsigned char* stream, int len);
    bool open_device(std::string& error);
    void close_device();
    void keep_device();  // the keeper thread
    void set_audible(bool audible);

    std::unique_ptr<SpeakerStream> stream_;
    Settings settings_;
    int buffer_samples_ = 0;
    bool subsystem_ = false;
    bool has_device_ = false;

    // PC thread: what it last told the keeper.
    bool audible_seen_ = false;
    bool tone_audible_ = false;
    bool paused_ = false;

    // Shared with the keeper thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool audible_ = false;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point silent_since_{};
    std::atomic<bool> device_open_{false};
    unsigned device_ = 0;  // SDL_AudioDeviceID; the keeper's alone once it runs
    std::thread keeper_;
    std::thread closer_;  // closes the device last stopped (the keeper's)
};

}  // namespace host
