// The page host: the PC in a web page. The picture goes to a canvas, at
// most once per animation frame and only the rows that changed, placed and
// scaled as the window places it; keys (KeyboardEvent.code, with the PC
// keyboard's own repeat) and the mouse come from the page; the speaker's
// square wave goes to Web Audio once the first click or key allows sound.
// The page has one thread: the host gives the browser its turn while the
// program waits and at least every 16 ms while it runs (PagePacing).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/speaker_stream.h"
#include "host/render/display_watch.h"
#include "host/render/host_options.h"
#include "host/render/image.h"
#include "host/render/incremental_renderer.h"
#include "host/web/page_pacing.h"
#include "host/window/typematic.h"
#include "host/window/window_layout.h"
#include "pc/host.h"

struct BrixPageEvent;

namespace host {

class ScriptRunner;

class PageHost final : public pc::Host {
public:
    // True in a page with the page script (not under node).
    static bool in_a_page();
    // `pc_speed`: PC seconds a host second (--speed).
    static std::unique_ptr<PageHost> open(const HostOptions& options, double pc_speed, std::string& error);

    pc::Nanos next_service() const override;
    pc::Nanos next_wake() const override;
    void service(pc::HostPort port) override;
    void idle(pc::HostPort port, pc::Nanos until) override;
    void on_speaker(const pc::SpeakerChange& change) override;
    void on_video_mode(pc::Nanos at, std::uint8_t mode) override { place_pending_ = true; }

private:
    PageHost(const HostOptions& options, double pc_speed);

    static std::int64_t clock();  // host nanoseconds
    void take_events(pc::HostPort port);
    void handle(const BrixPageEvent& e, pc::HostPort port);
    void release_all(pc::HostInput in);
    void move_pointer(const BrixPageEvent& e, pc::HostInput in);
    // Shows what changed, if the browser has drawn a frame since the last.
    void present(const pc::DisplayView& d, pc::Nanos now);
    void place(const pc::DisplayView& d);
    // Whether the picture changed since shown (dirty_), and when it next
    // changes by itself (watch_.next_change()), as of d.now().
    void look(const pc::DisplayView& d);
    void schedule_repeat(pc::HostPort port);
    void feed_audio();
    bool audio_wanted() const;
    // The browser's turn: a sleep of `ms` (-1: until an event) or a yield (0).
    void give_turn(pc::HostPort port, int ms, bool wake_on_frame);

    HostOptions options_;
    double speed_;
    ScriptRunner* script_ = nullptr;  // the launcher's
    PagePacing pacing_;
    pc::Nanos next_turn_ = 0;  // PC time of the next busy turn

    Image frame_;
    IncrementalRenderer picture_;
    DisplayWatch watch_;
    bool dirty_ = false;  // changed since shown
    bool whole_ = true;   // the next present sends every row
    pc::Nanos next_frame_ = 0;
    bool place_pending_ = true;
    Layout layout_;
    std::uint32_t border_ = 0xFFFFFFFF;

    Typematic typematic_;
    std::vector<PcKey> held_;
    pc::Nanos repeat_at_ = pc::kNever;

    std::unique_ptr<SpeakerStream> audio_;
    std::vector<std::int16_t> chunk_;
    bool sounding_ = false;         // the last change was a tone
    std::int64_t quiet_until_ = 0;  // host time up to which a silence is still sent
};

}  // namespace host

namespace host {

// For the launcher.
std::unique_ptr<pc::Host> make_page_host(const HostOptions& options, double pc_speed, std::string& error);

}  // namespace host
