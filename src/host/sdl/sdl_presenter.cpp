#include "host/sdl/sdl_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "host/render/renderer.h"
#include "host/sdl/window_manager.h"

namespace host {
namespace {

constexpr const char* kNoDisplay =
    "cannot open a window: there is no display (DISPLAY and WAYLAND_DISPLAY are not set); "
    "--host=terminal shows the PC in a terminal";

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

std::unique_ptr<SdlPresenter> SdlPresenter::open(const HostOptions& options, std::string& error) {
    std::unique_ptr<SdlPresenter> p(new SdlPresenter(options));
    // With no display to ask, SDL's drivers would only complain of it (and
    // of the rest of the session) before our own message.
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error = kNoDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    p->video_started_ = true;
    if (!shows_on_a_screen(SDL_GetCurrentVideoDriver())) {
        error = kNoDisplay;
        return nullptr;
    }

    p->display_ = display_size({720, 400}, options.aspect);
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Leave room for the window's title bar.
    p->room_w_ = usable.w, p->room_h_ = usable.h - kTitleRoom;
    const Size size = p->window_size();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    p->fullscreen_ = options.fullscreen;
    p->window_ = SDL_CreateWindow(options.program_name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.w, size.h, flags);
    if (!p->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // No vsync: a present that waited for the host's retrace would stall
    // the PC, which keeps its own display timing.
    // Should OpenGL turn out to be drawn by the CPU (and left for SDL's own
    // blitter below), its drawing threads, one a core, are not started.
    const bool threads_set = std::getenv("LP_NUM_THREADS") != nullptr;
    if (!threads_set) ::setenv("LP_NUM_THREADS", "0", 1);
    p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!threads_set) ::unsetenv("LP_NUM_THREADS");
    if (p->renderer_ && emulated_gpu(p->renderer_)) {
        // OpenGL drawn by the CPU costs far more than SDL's own blitter
        // into the window's shared-memory frame buffer.
        SDL_DestroyRenderer(p->renderer_);
        p->renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!p->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    p->sends_parts_ =
        SDL_GetRendererInfo(p->renderer_, &info) == 0 && info.name && std::string(info.name) == "software";
    SDL_ShowCursor(SDL_DISABLE);  // the PC's pointer stands in for it
    return p;
}

SdlPresenter::~SdlPresenter() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPresenter::present(const pc::DisplayView& d, bool force, pc::Nanos now) {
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

void SdlPresenter::redraw_all() {
    watch_.invalidate();
    whole_ = true;
}

SdlPresenter::Drawn SdlPresenter::draw(const pc::DisplayView& d) {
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
    // The picture at the largest whole scale that fits the window (as
    // opened, made larger or smaller by hand, or full screen).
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
void SdlPresenter::fill_around(const SDL_Rect& outer, const SDL_Rect& inner, std::uint32_t rgb) {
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

// The window for the display: at --scale, or at the largest whole scale at
// which the picture fits the screen, with what room is left of the border.
SdlPresenter::Size SdlPresenter::window_size() {
    scale_ = options_.scale > 0 ? options_.scale : largest_scale(display_, room_w_, room_h_);
    const int band = options_.scale > 0 ? kBorder * scale_ : border_band(display_, scale_, room_w_, room_h_);
    const Size size{display_.width * scale_ + 2 * band, display_.height * scale_ + 2 * band};
    if (std::find(asked_.begin(), asked_.end(), size) == asked_.end()) asked_.push_back(size);
    return size;
}

void SdlPresenter::resize_window() {
    const Size size = window_size();
    SDL_SetWindowSize(window_, size.w, size.h);
}

// A new mode may show at another size: the window follows, unless it is
// full screen or the user gave it a size of their own, which the picture
// then fits into.
void SdlPresenter::fit_window(const pc::DisplayView& d) {
    resize_pending_ = false;
    const PictureSize size = display_size(picture_size(d.mode()), options_.aspect);
    if (size.width == display_.width && size.height == display_.height) return;
    display_ = size;
    if (!fullscreen_ && !user_sized_) resize_window();
    redraw_all();
}

void SdlPresenter::window_resized(int w, int h) {
    if (fullscreen_ || covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return;
    if (std::find(asked_.begin(), asked_.end(), Size{w, h}) == asked_.end()) user_sized_ = true;
}

bool SdlPresenter::read_window(const pc::DisplayView& d, Image& out, std::string& error) {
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

bool SdlPresenter::capture_window(const pc::DisplayView& d, Image& out, std::string& error) {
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

void SdlPresenter::toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    if (fullscreen_) {
        // With no window manager to ask, SDL's full screen leaves the window
        // as it was while drawing as if it filled the screen: the window
        // itself covers the screen instead.
        covering_ = !has_window_manager(window_);
        if (covering_) {
            SDL_GetWindowPosition(window_, &before_.x, &before_.y);
            SDL_GetWindowSize(window_, &before_.w, &before_.h);
            SDL_Rect screen{0, 0, 0, 0};
            SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen);
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        } else {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    } else {
        if (covering_) {
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, before_.w, before_.h);
            SDL_SetWindowPosition(window_, before_.x, before_.y);
            covering_ = false;
        } else {
            SDL_SetWindowFullscreen(window_, 0);
        }
        // Back in a window: the size for the mode shown now (it may have
        // changed while full screen), or the user's own.
        if (!user_sized_) resize_window();
    }
    redraw_all();
}

DriverPoint SdlPresenter::driver_point(int window_x, int window_y, const pc::DisplayView& d, int extent_w,
                                       int extent_h) {
    // Where the picture is as the person sees it: the last drawing.
    Layout layout = layout_;
    if (layout.picture.w <= 0) {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        layout = fit_display(ow, oh, display_size(picture_size(d.mode()), options_.aspect));
    }
    // Window coordinates to pixels (they differ on high-density screens).
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    if (ww <= 0 || wh <= 0) return {0, 0};
    const double x = (window_x + 0.5) * pw / ww, y = (window_y + 0.5) * ph / wh;
    return to_driver(layout, x, y, extent_w, extent_h);
}

void SdlPresenter::set_title(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

}  // namespace host
