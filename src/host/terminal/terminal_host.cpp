#include "host/terminal/terminal_host.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <optional>
#include <vector>

#include "host/headless/script.h"
#include "host/headless/script_runner.h"
#include "host/render/display_watch.h"
#include "host/terminal/graphics_writer.h"
#include "host/terminal/input_decoder.h"
#include "host/terminal/key_feeder.h"
#include "host/terminal/screen_writer.h"
#include "host/terminal/terminal_session.h"
#include "host/terminal/text_screen.h"

#if BRIX_TERMINAL_AUDIO
#include "host/audio/device/speaker_audio.h"
#endif

namespace host {
namespace {

using namespace host::terminal;
using Clock = std::chrono::steady_clock;

constexpr pc::Nanos kFramePeriod = pc::kSecond / 60;  // at most 60 frames a second
// kitty keyboard flags: disambiguate, event types, alternate keys, all keys
// as escape codes, associated text.
constexpr int kKittyFlags = 1 | 2 | 4 | 8 | 16;

#if BRIX_TERMINAL_AUDIO
// The speaker through an audio device when one opens; silence otherwise.
// What audio libraries say on standard error must not land on the
// terminal's picture: the audio part sends it nowhere (`quiet`).
std::unique_ptr<SpeakerAudio> open_audio(const HostOptions& o, double pc_speed) {
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);  // the terminal's own handlers restore it
    std::string error;
    SpeakerAudio::Settings settings;
    settings.volume = o.volume, settings.mute = o.mute, settings.speed = pc_speed, settings.quiet = true;
    return SpeakerAudio::open(settings, error);
}
#endif

// The BIOS keeps 15 keys. A paste brings many more at once: the host keeps
// them and hands them over as the program takes keys out.
constexpr std::size_t kTypeahead = 4096;

class SessionSink : public OutputSink {
public:
    explicit SessionSink(TerminalSession& s) : session_(s) {}
    void write(std::string_view bytes) override { session_.write(bytes); }

private:
    TerminalSession& session_;
};

class TerminalHost final : public pc::Host {
public:
    TerminalHost(const HostOptions& options, std::unique_ptr<TerminalSession> session)
        : session_(std::move(session)),
          sink_(*session_),
          text_(colour_mode_from_env(std::getenv("COLORTERM"))),
          graphics_(colour_mode_from_env(std::getenv("COLORTERM"))) {
        int cols = 80, rows = 25;
        session_->size(cols, rows);
        text_.resize(cols, rows);
        graphics_.resize(cols, rows);
    }

    void play(ScriptRunner* script) { script_ = script; }
#if BRIX_TERMINAL_AUDIO
    void set_audio(std::unique_ptr<SpeakerAudio> audio) { audio_ = std::move(audio); }
    void on_speaker(const pc::SpeakerChange& change) override {
        if (audio_) audio_->change(change);
    }
#endif

    pc::Nanos next_service() const override { return std::min(next_wake(), frame_due_); }

    // A program that waits wakes for input of the host's own (a key handed
    // over, ALT let go, an escape sequence complete), a script step, what
    // it drew being shown, and blinking characters changing phase; the
    // terminal blinks the cursor itself.
    pc::Nanos next_wake() const override {
        if (wake_now_) return 0;
        pc::Nanos t = std::min(next_input_, dirty_ ? frame_due_ : watch_.next_change());
        return script_ ? std::min(t, script_->next_time()) : t;
    }

    void service(pc::HostPort port) override {
        wake_now_ = false;
        if (script_) script_->run_due(port);
        read_input(port);
        events_.clear();
        decoder_.expire(Clock::now(), events_);
        for (const auto& e : events_) handle(port, e);
        hand_over_typeahead(port);
        keys_.tick(port.input(), port.now());
        if (session_->take_redraw()) {
            int cols = 80, rows = 25;
            session_->size(cols, rows);
            text_.resize(cols, rows);
            graphics_.resize(cols, rows);
            watch_.invalidate();
            frame_due_ = 0;
            update_pixel_mouse();
        }
        if (port.now() >= frame_due_) present(port, dirty_);
        schedule(port);
    }

    void idle(pc::HostPort port, pc::Nanos until) override {
        // What the program drew before it began to wait: shown now if a
        // frame is due, else at the next frame.
        const pc::Nanos now_seen = std::max(port.now(), port.real_now());
        if (now_seen >= frame_due_)
            present(port, dirty_, now_seen);
        else if (!dirty_)
            dirty_ = watch_.changed(port.display());
        if (dirty_) until = std::min(until, frame_due_);
        pc::Nanos now = port.real_now();
        if (until <= now) return;
        auto host_ns = std::uint64_t(double(until - now) / port.speed());
        timespec ts{time_t(host_ns / pc::kSecond), long(host_ns % pc::kSecond)};
        pollfd fds[2] = {{TerminalSession::kInputFd, POLLIN, 0}, {session_->wake_fd(), POLLIN, 0}};
        int n = ppoll(fds, 2, &ts, nullptr);
        if (n > 0) wake_now_ = true;  // input, a resize or a hang-up: served at once
    }

    void on_video_mode(pc::Nanos, std::uint8_t mode) override {
        const pc::VideoModeInfo* info = pc::find_video_mode(mode);
        graphics_mode_ = info && !info->text;
        update_pixel_mouse();
        session_->write(graphics_.clear_pictures());
        text_.invalidate();
        graphics_.invalidate();
        watch_.invalidate();
        frame_due_ = 0;
    }

    void on_output(int handle, std::string_view bytes) override { session_->hold_output(handle, bytes); }

private:
    void read_input(pc::HostPort port) {
        char buf[4096];
        for (;;) {
            pollfd fd{TerminalSession::kInputFd, POLLIN, 0};
            if (poll(&fd, 1, 0) <= 0) return;
            ssize_t n = ::read(TerminalSession::kInputFd, buf, sizeof buf);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) throw pc::ProgramExit{1};  // the terminal is gone
            events_.clear();
            decoder_.feed(std::string_view(buf, std::size_t(n)), Clock::now(), events_);
            for (const auto& e : events_) handle(port, e);
        }
    }

    void handle(pc::HostPort port, const InputEvent& e) {
        if (const auto* k = std::get_if<KeyEvent>(&e)) {
            // With the kitty protocol CTRL+C comes as a key: it still
            // interrupts, as the terminal's own CTRL+C does.
            if (k->key == Key::Char && k->ch == 'c' && k->mods == mod::kCtrl && k->action == KeyAction::Press) {
                raise(SIGINT);
                return;
            }
            if (typeahead_.empty() && !port.input().buffer_full()) {
                keys_.key(port.input(), *k, port.now());
            } else if (typeahead_.size() < kTypeahead) {
                typeahead_.push_back(*k);
            }
        } else if (const auto* mouse = std::get_if<MouseEvent>(&e)) {
            move_mouse(port, *mouse);
        } else if (const auto* r = std::get_if<Reply>(&e)) {
            answer(*r);
        }
    }

    void hand_over_typeahead(pc::HostPort port) {
        pc::HostInput in = port.input();
        while (!typeahead_.empty() && !in.buffer_full()) {
            keys_.key(in, typeahead_.front(), port.now());
            typeahead_.pop_front();
        }
    }

    void move_mouse(pc::HostPort port, const MouseEvent& e) {
        const pc::VideoModeInfo& mode = port.display().mode();
        pc::HostInput in = port.input();
        int x = 0, y = 0;
        if (mode.text) {
            int col = e.col, row = e.row;
            if (e.pixels) {  // a report sent before the terminal left pixel mode
                col /= std::max(graphics_.cell_pixel_width(), 1);
                row /= std::max(graphics_.cell_pixel_height(), 1);
            }
            text_.pc_cell_at(col, row, col, row);
            x = col * (mode.columns == 40 ? 16 : 8);
            y = row * 8;
        } else if (e.pixels) {
            graphics_.pc_pixel_at_pixel(e.col, e.row, mode.width, mode.height, x, y);
        } else {
            graphics_.pc_pixel_at(e.col, e.row, mode.width, mode.height, x, y);
            x = x * in.mouse_extent().width / std::max(mode.width, 1);
            y = y * in.mouse_extent().height / std::max(mode.height, 1);
        }
        in.move_mouse(x, y);
        if (e.kind != MouseEvent::Kind::Wheel) in.set_buttons(e.buttons);
    }

    void answer(const Reply& r) {
        switch (r.kind) {
        case Reply::Kind::KittyKeyboard:
            session_->push_kitty_keyboard(kKittyFlags);
            keys_.set_key_up_events(true);
            break;
        case Reply::Kind::DeviceAttributes:
            for (int p : r.params)
                if (p == 4) graphics_.offer(PixelProtocol::Sixel);
            break;
        case Reply::Kind::KittyGraphics:
            if (!r.params.empty() && r.params[0] == 1) graphics_.offer(PixelProtocol::Kitty);
            break;
        case Reply::Kind::Mode:
            // States 1-3: the terminal knows the mode (set, reset, always set).
            if (r.params.size() == 2 && r.params[0] == 1016 && r.params[1] >= 1 && r.params[1] <= 3) {
                pixel_mouse_known_ = true;
                update_pixel_mouse();
            }
            break;
        }
    }

    // In graphics modes the mouse reports pixels where the terminal can (and
    // tells its cells' size in pixels), so the pointer moves pixel by pixel
    // over the picture; else it reports cells, and a cell stands for the
    // picture's pixel under its centre. Text modes want cells.
    void update_pixel_mouse() {
        const bool want = pixel_mouse_known_ && graphics_mode_ && graphics_.cell_pixels_known();
        if (want == pixel_mouse_) return;
        pixel_mouse_ = want;
        session_->write(want ? "\x1b[?1016h" : "\x1b[?1016l");
        decoder_.set_pixel_mouse(want);
    }

    // Shows the picture if it changed (or `force`); the next frame is due a
    // frame period after `now`.
    void present(pc::HostPort port, bool force, pc::Nanos now = 0) {
        const pc::DisplayView d = port.display();
        pc::Nanos period = kFramePeriod;
        const bool changed = watch_.changed(d);
        dirty_ = false;
        if (!changed && !force) {
            // A PC that waits at a prompt costs no drawing.
        } else if (d.text_mode()) {
            capture_text_screen(d, screen_);
            text_.present(screen_, sink_);
        } else if (graphics_.present(d, sink_) > 0) {
            period = pc::kSecond / graphics_.max_frame_rate();
        }
        frame_due_ = std::max(now, port.now()) + pc::Nanos(double(period) * port.speed());
    }

    // The next time the host's own input has something to do, in PC time.
    void schedule(pc::HostPort port) {
        const pc::Nanos now = port.now();
        pc::Nanos next = pc::kNever;
        if (!typeahead_.empty()) next = std::min(next, now + pc::kMillisecond);
        next = std::min(next, keys_.deadline());
        if (decoder_.holding()) {
            auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(decoder_.deadline() - Clock::now());
            pc::Nanos wait = left.count() > 0 ? pc::Nanos(double(left.count()) * port.speed()) : 0;
            next = std::min(next, now + wait);
        }
        next_input_ = std::max(next, now + 1);
    }

#if BRIX_TERMINAL_AUDIO
    std::unique_ptr<SpeakerAudio> audio_;  // before the session: it ends after the terminal is restored
#endif
    std::unique_ptr<TerminalSession> session_;
    SessionSink sink_;
    ScreenWriter text_;
    GraphicsWriter graphics_;
    TextScreen screen_;
    DisplayWatch watch_{false};
    InputDecoder decoder_;
    KeyFeeder keys_;
    std::vector<InputEvent> events_;
    std::deque<KeyEvent> typeahead_;
    ScriptRunner* script_ = nullptr;  // the launcher's
    pc::Nanos next_input_ = 0, frame_due_ = 0;
    bool wake_now_ = false;
    bool dirty_ = false;  // the picture differs from the terminal's, shown at the next frame
    bool graphics_mode_ = false;
    bool pixel_mouse_known_ = false;  // the terminal reports the mouse in pixels on request
    bool pixel_mouse_ = false;        // and does now
};

}  // namespace

std::unique_ptr<pc::Host> make_terminal_host(const HostOptions& options, double pc_speed, std::string& error) {
    if (!isatty(TerminalSession::kInputFd) || !isatty(TerminalSession::kOutputFd)) {
        error = "the terminal host needs a terminal on standard input and output";
        return nullptr;
    }
#if BRIX_TERMINAL_AUDIO
    auto audio = open_audio(options, pc_speed);
#endif
    auto session = TerminalSession::open(error);
    if (!session) return nullptr;
    auto host = std::make_unique<TerminalHost>(options, std::move(session));
    host->play(options.script_runner);
#if BRIX_TERMINAL_AUDIO
    host->set_audio(std::move(audio));
#endif
    return host;
}

}  // namespace host
