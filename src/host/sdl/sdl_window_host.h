// The window host: the emulated PC in a real SDL2 window, with the
// speaker's sound. The presenter shows the picture at the emulated display's
// refresh rate, the input turns SDL's events into the PC's; the host sleeps
// in SDL's event wait while the program waits: until input, the next step of
// its own (a script, a key repeat), or the next blink or cursor phase that
// changes the picture.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "host/audio/device/speaker_audio.h"
#include "host/headless/script_runner.h"
#include "host/render/host_options.h"
#include "host/render/image.h"
#include "host/sdl/sdl_presenter.h"
#include "host/sdl/sdl_window_input.h"
#include "pc/host.h"

struct SDL_Window;

namespace host {

class SdlWindowHost final : public pc::Host {
public:
    static std::unique_ptr<SdlWindowHost> open(const HostOptions& options, double pc_speed, std::string& error);
    ~SdlWindowHost() override;

    pc::Nanos next_service() const override;
    pc::Nanos next_wake() const override;
    void service(pc::HostPort port) override;
    void idle(pc::HostPort port, pc::Nanos until) override;
    void on_speaker(const pc::SpeakerChange& change) override;
    void on_video_mode(pc::Nanos at, std::uint8_t mode) override { presenter_->mode_changed(); }

    // The program has ended: see show_end_in_window.
    void show_end(pc::HostPort port);

    // Draws the picture now and reads the window's own pixels back: the
    // whole window, or the picture at one pixel per picture pixel.
    bool read_window(const pc::DisplayView& d, Image& out, std::string& error) {
        return presenter_->read_window(d, out, error);
    }
    bool capture_window(const pc::DisplayView& d, Image& out, std::string& error) {
        return presenter_->capture_window(d, out, error);
    }
    // Where the border and the picture went in the last drawing.
    const Layout& layout() const { return presenter_->layout(); }

    int scale() const { return presenter_->scale(); }
    SDL_Window* window() const { return presenter_->window(); }
    const SpeakerAudio* audio() const { return audio_.get(); }

    // The host's clock, in nanoseconds: it times the held key's repeat and
    // how long a pause lasted. A test gives one that it moves by hand.
    using Clock = SdlWindowInput::Clock;
    void set_clock(Clock clock);
    static std::int64_t steady_now();

private:
    explicit SdlWindowHost(const HostOptions& options) : options_(options) {}

    void pump(pc::HostPort port);
    void handle(const SDL_Event& e, pc::HostPort port);
    bool wait_event(pc::HostPort port, pc::Nanos until);
    void set_paused(bool paused, pc::HostPort port);
    void write_picture(const pc::DisplayView& d);
    void update_title();

    HostOptions options_;
    std::unique_ptr<SdlPresenter> presenter_;
    std::unique_ptr<SdlWindowInput> input_;
    std::unique_ptr<SpeakerAudio> audio_;
    ScriptRunner* script_ = nullptr;  // the launcher's
    bool paused_ = false;
    bool pumping_ = false;
    Clock clock_ = steady_now;
};

}  // namespace host
