#include "host/audio/device/speaker_audio.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "host/audio/speaker_stream.h"
#include "host/sdl_startup.h"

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

// Standard error sent nowhere for a scope.
class QuietStderr {
public:
    explicit QuietStderr(bool quiet) {
        if (!quiet) return;
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// ALSA's library writes its own complaints on standard error (eight lines
// "ALSA lib ..." on a machine without a sound card) before SDL gives up on
// it; our message says what matters. Its error handler is set to one that
// says nothing, in the library SDL is about to load, if there is one.
extern "C" void say_nothing(const char*, int, const char*, int, const char*, ...) {}

void silence_alsa() {
    static const bool done = [] {
        void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(&say_nothing);
        return true;  // kept loaded: the handler lives in it
    }();
    (void)done;
}

}  // namespace

std::unique_ptr<SpeakerAudio> SpeakerAudio::open(const Settings& settings, std::string& error) {
    std::unique_ptr<SpeakerAudio> audio(new SpeakerAudio);
    audio->settings_ = settings;
    audio->buffer_samples_ = kBufferSamples;
    audio->stream_ = std::make_unique<SpeakerStream>(kRate, kBufferSamples, settings.speed);
    audio->stream_->set_volume(settings.volume);
    if (settings.mute) {
        audio->stream_->set_mute(true);
        return audio;
    }
    silence_alsa();
    {
        QuietStderr quiet(settings.quiet);
        SdlStartup startup;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("cannot start audio: ") + SDL_GetError();
            return nullptr;
        }
    }
    audio->subsystem_ = true;
    if (!audio->open_device(error)) return nullptr;  // the destructor quits the subsystem
    audio->has_device_ = true;
    // Silent from the start: the keeper closes the device after a while.
    audio->silent_since_ = std::chrono::steady_clock::now();
    audio->keeper_ = std::thread(&SpeakerAudio::keep_device, audio.get());
    return audio;
}

SpeakerAudio::~SpeakerAudio() {
    if (keeper_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        keeper_.join();
    }
    close_device();
    if (closer_.joinable()) closer_.join();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // SDL's own helpers (D-Bus) go too
}

bool SpeakerAudio::open_device(std::string& error) {
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &SpeakerAudio::callback;
    want.userdata = this;
    QuietStderr quiet(settings_.quiet);
    SdlStartup startup;
    // SDL converts to whatever the device plays, so the stream's rate and
    // buffer stay the same from one opening to the next.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = std::string("cannot open an audio device: ") + SDL_GetError();
        return false;
    }
    device_open_.store(true, std::memory_order_relaxed);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// The device stops at once and is closed on a thread of its own: closing
// waits for the device's thread to end, and a sound server can make that
// last seconds (it plays out what it holds), while a tone that comes
// meanwhile opens another device.
void SpeakerAudio::close_device() {
    if (device_ == 0) return;
    const SDL_AudioDeviceID device = device_;
    SDL_PauseAudioDevice(device, 1);  // once this returns the callback is not called again
    device_ = 0;
    device_open_.store(false, std::memory_order_relaxed);
    closer_ = std::thread([device, earlier = std::move(closer_)]() mutable {
        if (earlier.joinable()) earlier.join();
        SDL_CloseAudioDevice(device);
    });
}

// Sleeps until the speaker is heard again or has been silent long enough,
// and opens or closes the device accordingly.
void SpeakerAudio::keep_device() {
    std::unique_lock lock(mutex_);
    bool failed = false;  // the last opening failed: wait for the next sound
    while (!stopping_) {
        if (audible_ && device_ == 0 && !failed) {
            lock.unlock();
            std::string ignored;
            failed = !open_device(ignored);
            lock.lock();
        } else if (!audible_ && device_ != 0) {
            const auto deadline = silent_since_ + settings_.close_after;
            if (std::chrono::steady_clock::now() < deadline) {
                wake_.wait_until(lock, deadline);
            } else {
                lock.unlock();
                close_device();
                lock.lock();
            }
        } else {
            const bool was_audible = audible_;
            wake_.wait(lock, [&] { return stopping_ || audible_ != was_audible; });
            if (!audible_) failed = false;
        }
    }
}

void SpeakerAudio::set_audible(bool audible) {
    if (audible == audible_seen_ || !keeper_.joinable()) return;
    audible_seen_ = audible;
    {
        std::lock_guard lock(mutex_);
        audible_ = audible;
        if (!audible) silent_since_ = std::chrono::steady_clock::now();
    }
    wake_.notify_one();
}

void SpeakerAudio::callback(void* self, unsigned char* stream, int len) {
    auto* audio = static_cast<SpeakerAudio*>(self);
    audio->stream_->fill(reinterpret_cast<std::int16_t*>(stream), len / int(sizeof(std::int16_t)), host_now());
}

void SpeakerAudio::change(const pc::SpeakerChange& change) {
    stream_->push(change, host_now());
    tone_audible_ = change.hz != 0 && 2 * std::uint64_t(change.hz) < std::uint64_t(kRate);
    set_audible(tone_audible_ && !paused_ && !settings_.mute);
}

void SpeakerAudio::set_volume(int percent) {
    settings_.volume = percent;
    stream_->set_volume(percent);
}

void SpeakerAudio::set_mute(bool mute) {
    settings_.mute = mute;
    stream_->set_mute(mute || paused_);
    set_audible(tone_audible_ && !paused_ && !settings_.mute);
}

void SpeakerAudio::set_paused(bool paused) {
    paused_ = paused;
    stream_->set_mute(settings_.mute || paused_);
    set_audible(tone_audible_ && !paused_ && !settings_.mute);
}

double SpeakerAudio::last_start_latency_ms() const {
    const HostNanos d = stream_->last_start_delay();
    if (d < 0) return -1;
    // What the device holds before our buffer plays: about one buffer.
    const double queued = double(buffer_samples_) * 1000.0 / stream_->sample_rate();
    return double(d) / 1e6 + queued;
}

std::uint64_t SpeakerAudio::samples_played() const { return stream_->position(); }

int SpeakerAudio::sample_rate() const { return stream_->sample_rate(); }

}  // namespace host
