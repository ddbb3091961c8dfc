// The window and what it shows: the picture at the emulated display's
// refresh rate, scaled into the window with the border band around it, only
// what changed sent to the screen; the window's own pixels read back.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/render/display_watch.h"
#include "host/render/host_options.h"
#include "host/render/image.h"
#include "host/render/incremental_renderer.h"
#include "host/window/window_layout.h"
#include "pc/display_view.h"
#include "pc/types.h"

struct SDL_Rect;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace host {

class SdlPresenter {
public:
    // nullptr with a message when SDL cannot open a window.
    static std::unique_ptr<SdlPresenter> open(const HostOptions& options, std::string& error);
    ~SdlPresenter();
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    // When the next frame is due (PC time), and whether what the program drew
    // waits for it.
    pc::Nanos next_frame() const { return next_frame_; }
    bool dirty() const { return dirty_; }
    // The next time the picture changes by itself (a blink, the cursor).
    pc::Nanos next_change() const { return watch_.next_change(); }
    // Notes that the picture changed since it was last shown.
    void look(const pc::DisplayView& d) {
        if (!dirty_) dirty_ = watch_.changed(d);
    }
    // Shows the picture if it changed (or `force`); the next frame is due a
    // frame period after `now`.
    void present(const pc::DisplayView& d, bool force, pc::Nanos now = 0);
    // The next drawing covers the whole window (it was exposed, resized...).
    void redraw_all();
    // A new video mode: the window follows its size at the next drawing.
    void mode_changed() { resize_pending_ = true; }

    void toggle_fullscreen();
    // The window took this size (SDL_WINDOWEVENT_RESIZED): one the user
    // chose is kept from then on.
    void window_resized(int w, int h);
    void set_title(const std::string& title);

    // A point of the window (in window coordinates) as the mouse driver's,
    // in a space `extent_w` x `extent_h`.
    DriverPoint driver_point(int window_x, int window_y, const pc::DisplayView& d, int extent_w, int extent_h);

    // Draws the picture now and reads the window's own pixels back: the
    // whole window, or the picture at one pixel per picture pixel.
    bool read_window(const pc::DisplayView& d, Image& out, std::string& error);
    bool capture_window(const pc::DisplayView& d, Image& out, std::string& error);
    // Where the border and the picture went in the last drawing.
    const Layout& layout() const { return layout_; }
    int scale() const { return scale_; }
    SDL_Window* window() const { return window_; }

private:
    explicit SdlPresenter(const HostOptions& options) : options_(options) {}

    // Brings the renderer's picture up to date: all of the window, or (when
    // only part of the picture changed and the renderer draws into the
    // window's own memory) just that part, which `part` then holds.
    struct Drawn {
        bool whole = false;
        Rect part;  // in window pixels; empty: nothing changed
    };
    Drawn draw(const pc::DisplayView& d);
    void fill_around(const SDL_Rect& outer, const SDL_Rect& inner, std::uint32_t rgb);
    void fit_window(const pc::DisplayView& d);
    struct Size {
        int w, h;
        bool operator==(const Size&) const = default;
    };
    Size window_size();
    void resize_window();

    HostOptions options_;
    bool video_started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texture_w_ = 0, texture_h_ = 0;
    // The renderer draws into the window's memory, which is sent to the
    // screen by rectangles: a frame can send only what changed.
    bool sends_parts_ = false;
    bool whole_ = true;  // the next drawing covers the whole window
    std::uint32_t shown_border_ = 0;

    int scale_ = 1;
    // The screen's room for the window, and the sizes the window was given
    // (any other is the user's).
    static constexpr int kTitleRoom = 40;
    int room_w_ = 1024, room_h_ = 768 - kTitleRoom;
    std::vector<Size> asked_;
    bool user_sized_ = false;
    bool fullscreen_ = false;
    // Full screen as a borderless window over the whole screen (no window
    // manager), and where the window was before.
    bool covering_ = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } before_;
    bool resize_pending_ = true;
    PictureSize display_{0, 0};
    Layout layout_;  // in renderer output pixels

    Image frame_;
    IncrementalRenderer picture_;
    DisplayWatch watch_;
    pc::Nanos next_frame_ = 0;
    // The picture differs from what the window shows, and is shown at the
    // next frame.
    bool dirty_ = false;
};

}  // namespace host
