// The window host: presents the picture at the emulated display's refresh
// rate while the program runs, turns SDL's key, mouse and window events into
// the PC's input, and sleeps in SDL's event wait while the program waits:
// until input, the next step of its own (a script, a key repeat), or the
// next blink or cursor phase that changes the picture.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/script_runner.h"
#include "host/render/display_watch.h"
#include "host/render/host_options.h"
#include "host/render/image.h"
#include "host/render/incremental_renderer.h"
#include "host/sdl/key_map.h"
#include "host/audio/device/speaker_audio.h"
#include "host/window/typematic.h"
#include "host/window/window_layout.h"
#include "pc/host.h"

struct SDL_Rect;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace host {

class SdlWindowHost final : public pc::Host {
public:
    static std::unique_ptr<SdlWindowHost> open(const HostOptions& options, std::string& error);
    ~SdlWindowHost() override;

    pc::Nanos next_service() const override;
    pc::Nanos next_wake() const override;
    void service(pc::HostPort port) override;
    void idle(pc::HostPort port, pc::Nanos until) override;
    void on_speaker(const pc::SpeakerChange& change) override;
    void on_video_mode(pc::Nanos at, std::uint8_t mode) override { resize_pending_ = true; }

    // Draws the picture now and reads the window's own pixels back: the
    // whole window, or the picture at one pixel per picture pixel.
    bool read_window(const pc::DisplayView& d, Image& out, std::string& error);
    bool capture_window(const pc::DisplayView& d, Image& out, std::string& error);
    // Where the border and the picture went in the last drawing.
    const Layout& layout() const { return layout_; }

    int scale() const { return scale_; }
    SDL_Window* window() const { return window_; }
    const SpeakerAudio* audio() const { return audio_.get(); }

    // The host's clock, in nanoseconds: it times the held key's repeat and
    // how long a pause lasted. A test gives one that it moves by hand.
    using Clock = std::function<std::int64_t()>;
    void set_clock(Clock clock) { clock_ = std::move(clock); }
    static std::int64_t steady_now();

private:
    explicit SdlWindowHost(const HostOptions& options);

    void handle(const SDL_Event& e, pc::HostPort port);
    void handle_key(const SDL_KeyboardEvent& e, bool down, pc::HostPort port);
    bool host_key(const SDL_KeyboardEvent& e, pc::HostPort port);
    void release_all(pc::HostInput in);
    void pump(pc::HostPort port);
    void move_pointer(int window_x, int window_y, pc::HostPort port);
    // Shows the picture if it changed (or `force`); the next frame is due a
    // frame period after `now`.
    void present(const pc::DisplayView& d, bool force, pc::Nanos now = 0);
    void schedule_repeat(pc::HostPort port);
    bool wait_event(pc::HostPort port, pc::Nanos until);
    // Brings the renderer's picture up to date: all of the window, or (when
    // only part of the picture changed and the renderer draws into the
    // window's own memory) just that part, which `part` then holds.
    struct Drawn {
        bool whole = false;
        Rect part;  // in window pixels; empty: nothing changed
    };
    Drawn draw(const pc::DisplayView& d);
    // The next drawing covers the whole window (it was exposed, resized...).
    void redraw_all();
    void fill_around(const SDL_Rect& outer, const SDL_Rect& inner, std::uint32_t rgb);
    void fit_window(const pc::DisplayView& d);
    void toggle_fullscreen();
    void set_paused(bool paused, pc::HostPort port);
    void write_picture(const pc::DisplayView& d);
    void update_title();

    HostOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texture_w_ = 0, texture_h_ = 0;
    bool video_started_ = false;
    // The renderer draws into the window's memory, which is sent to the
    // screen by rectangles: a frame can send only what changed.
    bool sends_parts_ = false;
    bool whole_ = true;  // the next drawing covers the whole window
    std::uint32_t shown_border_ = 0;

    int scale_ = 1;
    bool fullscreen_ = false;
    bool paused_ = false;
    bool resize_pending_ = true;
    PictureSize display_{0, 0};
    Layout layout_;  // in renderer output pixels

    Image frame_;
    IncrementalRenderer picture_;
    DisplayWatch watch_;
    std::unique_ptr<SpeakerAudio> audio_;
    Typematic typematic_;
    std::vector<PcKey> held_;
    std::vector<int> swallowed_;  // SDL scancodes of host keys, until released
    ScriptRunner* script_ = nullptr;  // the launcher's

    pc::Nanos next_frame_ = 0;
    // The picture differs from what the window shows, and is shown at the
    // next frame.
    bool dirty_ = false;
    pc::Nanos repeat_at_ = pc::kNever;  // the held key's next repeat, in PC time
    Clock clock_ = steady_now;
};

}  // namespace host
