// Plays a script against the PC, from a host's service(): keys, the mouse,
// waits, snapshots. Works in virtual and in real time.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "host/headless/screen_search.h"
#include "host/headless/script.h"
#include "pc/host.h"

namespace host {

class ScriptRunner {
public:
    ScriptRunner(Script script, std::string snap_dir, std::string program_name);

    // The PC time of the next step (pc::kNever once the script is done).
    pc::Nanos next_time() const { return done() ? pc::kNever : wake_; }
    bool done() const { return index_ >= script_.commands.size(); }

    // Runs every step due at port.now(). A step that fails writes its message to
    // standard error and ends the program (pc::ProgramExit, status 125 for an
    // `until` that did not happen in time, 74 for a snapshot that could not
    // be written).
    void run_due(pc::HostPort port);

    // Once the program has ended: the first command left that needed it (a
    // key, a snapshot, an `until` not met), or nullptr. A `wait`, an `until
    // exit`, and a key or click already pressed need nothing more.
    const Command* left_unplayed() const;
    // Says on standard error that `c` could not be played.
    void report_unplayed(const Command& c, int program_code) const;

    // Called after each snapshot the script wrote, with its directory and
    // name (a window host adds the window's own pixels beside it).
    using SnapHook = std::function<void(pc::HostPort, const std::string& dir, const std::string& name)>;
    void set_snap_hook(SnapHook hook) { snap_hook_ = std::move(hook); }

    // How long a key or a button is held.
    static constexpr pc::Nanos kHold = 50 * pc::kMillisecond;
    // How often an `until` looks at the screen or the program.
    static constexpr pc::Nanos kLook = 5 * pc::kMillisecond;

private:
    bool step(pc::HostPort port, const Command& c);  // true when the command is complete
    void next();
    static int pixel_colour(const pc::DisplayView& d, int x, int y);
    // One look of an `until`: done when `met`; at its deadline it fails with
    // the message `why()`; else it looks again after kLook.
    bool look(const Command& c, pc::Nanos now, bool met, const std::function<std::string()>& why);
    [[noreturn]] void fail(const Command& c, const std::string& what, int status);

    Script script_;
    std::string snap_dir_, program_name_;
    std::size_t index_ = 0;
    int phase_ = 0;
    pc::Nanos wake_ = 0, deadline_ = 0;
    std::optional<ScreenSearch> search_;  // the text the `until text` under way looks for
    SnapHook snap_hook_;
};

}  // namespace host
