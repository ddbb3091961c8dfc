#include "host/sdl/sdl_window_host.h"

#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "host/exit_status.h"
#include "host/headless/script.h"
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

// The mouse driver's button bits: 0 left, 1 right, 2 middle.
int driver_button(std::uint8_t sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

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

// True when the renderer's OpenGL is drawn by the CPU (Mesa's llvmpipe and
// kin, as under a virtual X server or without a GPU driver).
bool emulated_gpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* r = get_string(kGlRenderer);
    if (!r) return false;
    const std::string gl = reinterpret_cast<const char*>(r);
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

// SDL falls back on drivers that draw nowhere when no display answers; a
// window nobody can see would run on unseen for ever. They stay usable when
// asked for by name (SDL_VIDEODRIVER), as tests may.
bool shows_on_a_screen(const char* driver) {
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

}  // namespace

SdlWindowHost::SdlWindowHost(const HostOptions& options) : options_(options) {}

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

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    host->video_started_ = true;
    if (!shows_on_a_screen(SDL_GetCurrentVideoDriver())) {
        error = "cannot open a window: there is no display (DISPLAY and WAYLAND_DISPLAY are not set); "
                "--host=terminal shows the PC in a terminal";
        return nullptr;
    }

    host->display_ = display_size({720, 400}, options.aspect);
    if (options.scale > 0) {
        host->scale_ = options.scale;
    } else {
        SDL_Rect usable{0, 0, 1024, 768};
        SDL_GetDisplayUsableBounds(0, &usable);
        // Leave room for the window's frame and title bar.
        host->scale_ = largest_scale(host->display_, usable.w - 16, usable.h - 48);
    }
    const int w = (host->display_.width + 2 * kBorder) * host->scale_;
    const int h = (host->display_.height + 2 * kBorder) * host->scale_;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    host->fullscreen_ = options.fullscreen;
    host->window_ = SDL_CreateWindow(options.program_name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                     h, flags);
    if (!host->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // No vsync: a present that waited for the host's retrace would stall
    // the PC, which keeps its own display timing.
    // Should OpenGL turn out to be drawn by the CPU (and left for SDL's own
    // blitter below), its drawing threads, one a core, are not started.
    const bool threads_set = std::getenv("LP_NUM_THREADS") != nullptr;
    if (!threads_set) ::setenv("LP_NUM_THREADS", "0", 1);
    host->renderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!threads_set) ::unsetenv("LP_NUM_THREADS");
    if (host->renderer_ && emulated_gpu(host->renderer_)) {
        // OpenGL drawn by the CPU costs far more than SDL's own blitter
        // into the window's shared-memory frame buffer.
        SDL_DestroyRenderer(host->renderer_);
        host->renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!host->renderer_) host->renderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!host->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    host->sends_parts_ = SDL_GetRendererInfo(host->renderer_, &info) == 0 && info.name &&
                        std::string(info.name) == "software";
    SDL_ShowCursor(SDL_DISABLE);  // the PC's pointer stands in for it
    SDL_StopTextInput();          // keys come as key-down and key-up only

    std::string why;
    host->audio_ = SpeakerAudio::open({options.volume, options.mute, pc_speed}, why);
    if (!host->audio_) std::fprintf(stderr, "%s: no sound: %s\n", options.program_name.c_str(), why.c_str());
    return host;
}

SdlWindowHost::~SdlWindowHost() {
    // The window goes first: a sound server may hold the speaker's device
    // a while longer.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    audio_.reset();
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // SDL's own helpers (D-Bus) go too
}

pc::Nanos SdlWindowHost::next_service() const { return std::min(next_frame_, next_wake()); }

pc::Nanos SdlWindowHost::next_wake() const {
    pc::Nanos t = repeat_at_;
    if (script_) t = std::min(t, script_->next_time());
    // What the program drew is shown at the next frame; after that the
    // picture changes by itself only at the next blink or cursor phase.
    return std::min(t, dirty_ ? next_frame_ : watch_.next_change());
}

void SdlWindowHost::service(pc::HostPort port) {
    pump(port);
    while (auto key = typematic_.due(clock_())) port.input().key_down(key->scan, key->extended);
    schedule_repeat(port);
    if (script_) script_->run_due(port);
    if (port.now() >= next_frame_) present(port.display(), dirty_);

    if (paused_) {
        const std::int64_t start = clock_();
        while (paused_) {
            SDL_Event e;
            // Only an event can change anything now.
            if (SDL_WaitEvent(&e))
                handle(e, port);
            else
                SDL_Delay(100);  // SDL's events broke down: look again now and then
            present(port.display(), false);
        }
        port.hold_real_clock(std::chrono::nanoseconds(clock_() - start));
    }
}

void SdlWindowHost::idle(pc::HostPort port, pc::Nanos until) {
    // What the program drew before it began to wait: shown now if a frame
    // is due, else at the next frame (the PC wakes for it, see next_wake).
    const pc::DisplayView d = port.display();
    const pc::Nanos now = std::max(d.now(), port.real_now());
    if (now >= next_frame_)
        present(d, dirty_, now);
    else if (!dirty_)
        dirty_ = watch_.changed(d);
    if (dirty_) until = std::min(until, next_frame_);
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

void SdlWindowHost::schedule_repeat(pc::HostPort port) {
    const auto next = typematic_.next_time();
    if (!next) {
        repeat_at_ = pc::kNever;
        return;
    }
    const double wait = std::max(0.0, double(*next - clock_()) * port.speed());
    repeat_at_ = port.real_now() + pc::Nanos(wait);
}

void SdlWindowHost::on_speaker(const pc::SpeakerChange& change) {
    if (audio_) audio_->change(change);
}

void SdlWindowHost::pump(pc::HostPort port) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, port);
}

void SdlWindowHost::handle(const SDL_Event& e, pc::HostPort port) {
    switch (e.type) {
        case SDL_QUIT:
            throw pc::ProgramExit{exit_status::kWindowClosed};
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: throw pc::ProgramExit{exit_status::kWindowClosed};
                case SDL_WINDOWEVENT_FOCUS_LOST: release_all(port.input()); break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED: redraw_all(); break;
                default: break;
            }
            break;
        case SDL_KEYDOWN: handle_key(e.key, true, port); break;
        case SDL_KEYUP: handle_key(e.key, false, port); break;
        case SDL_MOUSEMOTION:
            if (!paused_) move_pointer(e.motion.x, e.motion.y, port);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (paused_) break;
            move_pointer(e.button.x, e.button.y, port);
            pc::HostInput in = port.input();
            const int bit = driver_button(e.button.button);
            in.set_buttons(e.type == SDL_MOUSEBUTTONDOWN ? in.buttons() | bit : in.buttons() & ~bit);
            break;
        }
        default: break;
    }
}

void SdlWindowHost::handle_key(const SDL_KeyboardEvent& e, bool down, pc::HostPort port) {
    const int sdl_scan = e.keysym.scancode;
    if (down && host_key(e, port)) {
        if (std::find(swallowed_.begin(), swallowed_.end(), sdl_scan) == swallowed_.end())
            swallowed_.push_back(sdl_scan);
        return;
    }
    if (!down) {
        auto it = std::find(swallowed_.begin(), swallowed_.end(), sdl_scan);
        if (it != swallowed_.end()) {
            swallowed_.erase(it);
            return;
        }
    }
    if (e.repeat) return;  // the PC keyboard repeats by itself
    const auto key = pc_key_for(sdl_scan);
    if (!key) return;
    if (down) {
        if (paused_) return;
        port.input().key_down(key->scan, key->extended);
        if (std::find(held_.begin(), held_.end(), *key) == held_.end()) held_.push_back(*key);
        typematic_.pressed(*key, clock_());
        schedule_repeat(port);
    } else {
        auto it = std::find(held_.begin(), held_.end(), *key);
        if (it == held_.end()) return;  // went down before the window had the focus
        held_.erase(it);
        port.input().key_up(key->scan, key->extended);
        typematic_.released(*key);
        schedule_repeat(port);
    }
}

bool SdlWindowHost::host_key(const SDL_KeyboardEvent& e, pc::HostPort port) {
    const Uint16 mod = e.keysym.mod;
    if (!(mod & KMOD_CTRL) || !(mod & KMOD_ALT)) return false;
    switch (e.keysym.scancode) {
        case SDL_SCANCODE_F:
            if (!e.repeat) toggle_fullscreen();
            return true;
        case SDL_SCANCODE_S:
            if (!e.repeat) write_picture(port.display());
            return true;
        case SDL_SCANCODE_P:
            if (!e.repeat) set_paused(!paused_, port);
            return true;
        default:
            return false;
    }
}

// Keys held when the window loses the focus would otherwise stay down.
void SdlWindowHost::release_all(pc::HostInput in) {
    for (const PcKey& k : held_) in.key_up(k.scan, k.extended);
    held_.clear();
    swallowed_.clear();
    typematic_.clear();
    repeat_at_ = pc::kNever;
    in.set_buttons(0);
}

void SdlWindowHost::move_pointer(int window_x, int window_y, pc::HostPort port) {
    // Where the picture is as the person sees it: the last drawing.
    Layout layout = layout_;
    if (layout.picture.w <= 0) {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        layout = fit_display(ow, oh, display_size(picture_size(port.display().mode()), options_.aspect));
    }
    // Window coordinates to pixels (they differ on high-density screens).
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    if (ww <= 0 || wh <= 0) return;
    const double x = (window_x + 0.5) * pw / ww, y = (window_y + 0.5) * ph / wh;
    pc::HostInput in = port.input();
    const auto extent = in.mouse_extent();
    const DriverPoint p = to_driver(layout, x, y, extent.width, extent.height);
    in.move_mouse(p.x, p.y);
}

void SdlWindowHost::present(const pc::DisplayView& d, bool force, pc::Nanos now) {
    const pc::Nanos period = d.mode().frame_period;
    next_frame_ = (std::max(now, d.now()) / period + 1) * period;
    const bool changed = watch_.changed(d);
    dirty_ = false;
    if (!changed && !force) return;
    const Drawn drawn = draw(d);
    if (drawn.whole) {
        SDL_RenderPresent(renderer_);
    } else if (drawn.part.h > 0) {
        // What changed alone goes to the screen: a blinking cursor costs
        // one character cell, not the whole window.
        const SDL_Rect part{drawn.part.x, drawn.part.y, drawn.part.w, drawn.part.h};
        if (SDL_RenderFlush(renderer_) != 0 || SDL_UpdateWindowSurfaceRects(window_, &part, 1) != 0)
            SDL_RenderPresent(renderer_);
    }
}

void SdlWindowHost::redraw_all() {
    watch_.invalidate();
    whole_ = true;
}

SdlWindowHost::Drawn SdlWindowHost::draw(const pc::DisplayView& d) {
    if (resize_pending_) fit_window(d);
    ChangedArea changed = picture_.render(d, frame_);
    if (!texture_ || texture_w_ != frame_.width || texture_h_ != frame_.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frame_.width,
                                     frame_.height);
        texture_w_ = frame_.width;
        texture_h_ = frame_.height;
        if (texture_) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        changed = {0, frame_.height, 0, frame_.width};
        whole_ = true;
    }
    // Only what changed goes to the texture.
    const SDL_Rect area{changed.left, changed.first, changed.right - changed.left, changed.end - changed.first};
    if (texture_ && !changed.empty())
        SDL_UpdateTexture(texture_, &area, &frame_.pixels[std::size_t(area.y) * frame_.width + std::size_t(area.x)],
                          frame_.width * 4);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // --scale sizes the window; a window made larger (or full screen)
    // shows the picture at the largest whole scale that fits.
    const Layout layout = fit_display(ow, oh, display_);
    const std::uint32_t border = border_rgb(d);
    if (layout != layout_ || border != shown_border_) whole_ = true;
    layout_ = layout;
    shown_border_ = border;

    const SDL_Rect p{layout_.picture.x, layout_.picture.y, layout_.picture.w, layout_.picture.h};
    // What changed alone, where each picture pixel is a whole number of
    // window pixels (so a part is drawn exactly as the whole would be).
    if (!whole_ && sends_parts_ && texture_ && frame_.height > 0 && frame_.width > 0 && p.h % frame_.height == 0 &&
        p.w % frame_.width == 0) {
        if (changed.empty()) return {};
        const int sx = p.w / frame_.width, sy = p.h / frame_.height;
        const SDL_Rect dst{p.x + area.x * sx, p.y + area.y * sy, area.w * sx, area.h * sy};
        SDL_RenderCopy(renderer_, texture_, &area, &dst);
        return {false, Rect{dst.x, dst.y, dst.w, dst.h}};
    }

    // Each pixel of the window drawn once: black around the border band,
    // the band, the picture (a frame costs what the window's size costs,
    // three times over, when drawn by the CPU).
    const SDL_Rect out{0, 0, ow, oh};
    const SDL_Rect b{layout_.border.x, layout_.border.y, layout_.border.w, layout_.border.h};
    fill_around(out, b, 0);
    if (texture_) {
        fill_around(b, p, border);
        SDL_RenderCopy(renderer_, texture_, nullptr, &p);
    } else {
        fill_around(b, SDL_Rect{b.x, b.y, 0, 0}, border);
    }
    whole_ = false;
    return {true, Rect{0, 0, ow, oh}};
}

// Fills what of `outer` lies outside `inner` (inside it, or empty).
void SdlWindowHost::fill_around(const SDL_Rect& outer, const SDL_Rect& inner, std::uint32_t rgb) {
    SDL_SetRenderDrawColor(renderer_, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255);
    if (inner.w <= 0 || inner.h <= 0) {
        SDL_RenderFillRect(renderer_, &outer);
        return;
    }
    const SDL_Rect bands[] = {
        {outer.x, outer.y, outer.w, inner.y - outer.y},                                 // above
        {outer.x, inner.y + inner.h, outer.w, outer.y + outer.h - inner.y - inner.h},  // below
        {outer.x, inner.y, inner.x - outer.x, inner.h},                                 // left
        {inner.x + inner.w, inner.y, outer.x + outer.w - inner.x - inner.w, inner.h},  // right
    };
    for (const SDL_Rect& r : bands)
        if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
}

// A new mode may show at another size: the window follows, unless full screen.
void SdlWindowHost::fit_window(const pc::DisplayView& d) {
    resize_pending_ = false;
    const PictureSize size = display_size(picture_size(d.mode()), options_.aspect);
    if (size.width == display_.width && size.height == display_.height) return;
    display_ = size;
    if (!fullscreen_)
        SDL_SetWindowSize(window_, (size.width + 2 * kBorder) * scale_, (size.height + 2 * kBorder) * scale_);
    redraw_all();
}

bool SdlWindowHost::read_window(const pc::DisplayView& d, Image& out, std::string& error) {
    whole_ = true;
    draw(d);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow <= 0 || oh <= 0) {
        error = "the window has no size";
        return false;
    }
    Image window;
    window.resize(ow, oh);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, window.pixels.data(), ow * 4) != 0) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    SDL_RenderPresent(renderer_);
    for (auto& p : window.pixels) p &= 0xFFFFFF;
    out = std::move(window);
    return true;
}

bool SdlWindowHost::capture_window(const pc::DisplayView& d, Image& out, std::string& error) {
    Image window;
    if (!read_window(d, window, error)) return false;
    const Rect& p = layout_.picture;
    if (p.w <= 0 || p.h <= 0 || p.x < 0 || p.y < 0 || p.x + p.w > window.width || p.y + p.h > window.height) {
        error = "the window shows no whole picture";
        return false;
    }
    // One sample at the centre of each picture pixel.
    out.resize(frame_.width, frame_.height);
    for (int y = 0; y < out.height; ++y) {
        const int sy = p.y + int((2 * std::int64_t(y) + 1) * p.h / (2 * out.height));
        for (int x = 0; x < out.width; ++x) {
            const int sx = p.x + int((2 * std::int64_t(x) + 1) * p.w / (2 * out.width));
            out.pixels[std::size_t(y) * out.width + x] = window.at(sx, sy);
        }
    }
    return true;
}

void SdlWindowHost::toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    redraw_all();
}

void SdlWindowHost::set_paused(bool paused, pc::HostPort port) {
    paused_ = paused;
    if (audio_) audio_->set_paused(paused);
    if (paused) release_all(port.input());
    update_title();
    redraw_all();
}

void SdlWindowHost::update_title() {
    const std::string title = paused_ ? options_.program_name + " (paused: Ctrl+Alt+P resumes)" : options_.program_name;
    SDL_SetWindowTitle(window_, title.c_str());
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

std::unique_ptr<pc::Host> make_sdl_host(const HostOptions& options, double pc_speed, std::string& error) {
    return SdlWindowHost::open(options, pc_speed, error);
}

}  // namespace host
