#include "host/sdl/sdl_window_host.h"

#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <thread>

#include "host/exit_status.h"
#include "host/render/png.h"
#include "host/render/renderer.h"
#include "host/sdl_startup.h"

namespace host {

std::int64_t SdlWindowHost::steady_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

// A name for a picture the user asked for, that names no existing file.
std::string picture_name(const std::string& program) {
    const std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &lt);
    std::string base = program + "-" + stamp;
    std::string name = base + ".png";
    for (int n = 2; std::filesystem::exists(name) && n < 1000; ++n) name = base + "-" + std::to_string(n) + ".png";
    return name;
}

}  // namespace

std::unique_ptr<SdlWindowHost> SdlWindowHost::open(const HostOptions& options, double pc_speed,
                                                   std::string& error) {
    SdlStartup startup;
    std::unique_ptr<SdlWindowHost> host(new SdlWindowHost(options));
    if (options.script_runner) {
        host->script_ = options.script_runner;
        SdlWindowHost* self = host.get();
        host->script_->set_snap_hook([self](pc::HostPort port, const std::string& dir, const std::string& name) {
            // Beside the snapshot, the window's own pixels of the same screen.
            Image window;
            std::string why;
            const std::string path = (std::filesystem::path(dir) / (name + ".window.png")).string();
            if (!self->capture_window(port.display(), window, why) || !write_png(path, window, why)) {
                std::fprintf(stderr, "%s: %s\n", self->options_.program_name.c_str(), why.c_str());
                throw pc::ProgramExit{exit_status::kCannotWrite};
            }
        });
    }
    host->presenter_ = SdlPresenter::open(options, error);
    if (!host->presenter_) return nullptr;
    host->input_ = std::make_unique<SdlWindowInput>(*host->presenter_);
    host->input_->set_clock(host->clock_);
    SDL_StopTextInput();  // keys come as key-down and key-up only

    std::string why;
    host->audio_ = SpeakerAudio::open({options.volume, options.mute, pc_speed}, why);
    if (!host->audio_) std::fprintf(stderr, "%s: no sound: %s\n", options.program_name.c_str(), why.c_str());
    return host;
}

SdlWindowHost::~SdlWindowHost() {
    // The window goes first: a sound server may hold the speaker's device
    // a while longer.
    input_.reset();
    presenter_.reset();
    audio_.reset();
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // SDL's own helpers (D-Bus) go too
}

void SdlWindowHost::set_clock(Clock clock) {
    clock_ = std::move(clock);
    input_->set_clock(clock_);
}

pc::Nanos SdlWindowHost::next_service() const { return std::min(presenter_->next_frame(), next_wake()); }

pc::Nanos SdlWindowHost::next_wake() const {
    pc::Nanos t = input_->next_time();
    if (script_) t = std::min(t, script_->next_time());
    // What the program drew is shown at the next frame; after that the
    // picture changes by itself only at the next blink or cursor phase.
    return std::min(t, presenter_->dirty() ? presenter_->next_frame() : presenter_->next_change());
}

void SdlWindowHost::service(pc::HostPort port) {
    pump(port);
    input_->run_due(port);
    if (script_) script_->run_due(port);
    if (port.now() >= presenter_->next_frame())
        presenter_->present(port.display(), presenter_->dirty());
    else if (port.now() >= presenter_->next_change())
        presenter_->look(port.display());  // a phase the PC reached after a frame of the host's time

    if (paused_) {
        const std::int64_t start = clock_();
        while (paused_) {
            SDL_Event e;
            // Only an event can change anything now.
            if (SDL_WaitEvent(&e))
                handle(e, port);
            else
                SDL_Delay(100);  // SDL's events broke down: look again now and then
            presenter_->present(port.display(), false);
        }
        port.hold_real_clock(std::chrono::nanoseconds(clock_() - start));
    }
}

void SdlWindowHost::idle(pc::HostPort port, pc::Nanos until) {
    // What the program drew before it began to wait: shown now if a frame
    // is due, else at the next frame (the PC wakes for it, see next_wake).
    const pc::DisplayView d = port.display();
    const pc::Nanos now = std::max(d.now(), port.real_now());
    if (now >= presenter_->next_frame())
        presenter_->present(d, presenter_->dirty(), now);
    else
        presenter_->look(d);
    if (presenter_->dirty()) until = std::min(until, presenter_->next_frame());
    wait_event(port, until);
}

// Sleeps in SDL's event wait until PC time `until`, or until an event
// comes (true: it was handled, with any others waiting).
bool SdlWindowHost::wait_event(pc::HostPort port, pc::Nanos until) {
    const double speed = port.speed();
    for (;;) {
        const pc::Nanos now = port.real_now();
        if (now >= until) return false;
        const double host_ms = double(until - now) / speed / 1e6;
        if (host_ms < 1) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(std::int64_t(host_ms * 1e6)));
            return false;
        }
        SDL_Event e;
        // No timeout at all while nothing is due: input is all that can come.
        const int got = until == pc::kNever ? SDL_WaitEvent(&e)
                                            : SDL_WaitEventTimeout(&e, int(std::ceil(std::min(host_ms, 3.6e6))));
        if (got) {
            handle(e, port);
            pump(port);
            return true;  // input: let the PC look at it
        }
    }
}

void SdlWindowHost::on_speaker(const pc::SpeakerChange& change) {
    if (audio_) audio_->change(change);
}

void SdlWindowHost::pump(pc::HostPort port) {
    // The PC may look at its host again while it takes an event: the events
    // after it wait for this loop.
    if (pumping_) return;
    struct Pumping {
        bool& flag;
        ~Pumping() { flag = false; }
    } pumping{pumping_ = true};
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, port);
}

void SdlWindowHost::handle(const SDL_Event& e, pc::HostPort port) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESIZED)
        presenter_->window_resized(e.window.data1, e.window.data2);
    switch (input_->handle(e, port)) {
        case WindowRequest::None: break;
        case WindowRequest::Closed: throw pc::ProgramExit{exit_status::kWindowClosed};
        case WindowRequest::Redraw: presenter_->redraw_all(); break;
        case WindowRequest::FullScreen: presenter_->toggle_fullscreen(); break;
        case WindowRequest::Picture: write_picture(port.display()); break;
        case WindowRequest::Pause: set_paused(!paused_, port); break;
    }
}

void SdlWindowHost::set_paused(bool paused, pc::HostPort port) {
    paused_ = paused;
    if (audio_) audio_->set_paused(paused);
    input_->set_paused(paused, port);
    update_title();
    presenter_->redraw_all();
}

void SdlWindowHost::update_title() {
    presenter_->set_title(paused_ ? options_.program_name + " (paused: Ctrl+Alt+P resumes)" : options_.program_name);
}

void SdlWindowHost::write_picture(const pc::DisplayView& d) {
    Image picture;
    render_screen(d, picture);
    const std::string name = picture_name(options_.program_name);
    std::string error;
    if (write_png(name, picture, error))
        std::fprintf(stderr, "%s: wrote %s\n", options_.program_name.c_str(), name.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", options_.program_name.c_str(), error.c_str());
}

void SdlWindowHost::show_end(pc::HostPort port) {
    paused_ = false;
    if (audio_) audio_->set_paused(true);
    presenter_->set_title(options_.program_name + " has ended - press a key or close");
    presenter_->redraw_all();
    presenter_->present(port.display(), true);
    for (;;) {
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) {
            SDL_Delay(100);  // SDL's events broke down: look again now and then
            continue;
        }
        if (e.type == SDL_QUIT) return;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return;
            if (e.window.event == SDL_WINDOWEVENT_RESIZED) presenter_->window_resized(e.window.data1, e.window.data2);
            presenter_->redraw_all();
            presenter_->present(port.display(), true);
        } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            const SDL_Keycode k = e.key.keysym.sym;
            const bool ctrl_alt = (e.key.keysym.mod & KMOD_CTRL) && (e.key.keysym.mod & KMOD_ALT);
            if (ctrl_alt && k == SDLK_f) {
                presenter_->toggle_fullscreen();
            } else if (ctrl_alt && k == SDLK_s) {
                write_picture(port.display());
            } else if (e.key.keysym.scancode < SDL_SCANCODE_LCTRL || e.key.keysym.scancode > SDL_SCANCODE_RGUI) {
                return;  // any key but a shift key on its own
            }
        }
    }
}

void show_end_in_window(pc::Host& sdl_host, pc::HostPort port) {
    static_cast<SdlWindowHost&>(sdl_host).show_end(port);
}

std::unique_ptr<pc::Host> make_sdl_host(const HostOptions& options, double pc_speed, std::string& error) {
    return SdlWindowHost::open(options, pc_speed, error);
}

}  // namespace host
