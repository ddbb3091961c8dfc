#include "host/headless/script_runner.h"

#include <algorithm>
#include <cstdio>

#include "host/exit_status.h"
#include "host/headless/snapshot.h"
#include "pc/keyboard.h"

namespace host {

ScriptRunner::ScriptRunner(Script script, std::string snap_dir, std::string program_name)
    : script_(std::move(script)), snap_dir_(std::move(snap_dir)), program_name_(std::move(program_name)) {}

void ScriptRunner::next() {
    ++index_;
    phase_ = 0;
}

void ScriptRunner::fail(const Command& c, const std::string& what, int status) {
    std::fprintf(stderr, "%s: script line %d: %s\n", program_name_.c_str(), c.line, what.c_str());
    throw pc::ProgramExit{status};
}

bool ScriptRunner::look(const Command& c, pc::Nanos now, bool met, const std::function<std::string()>& why) {
    if (phase_++ == 0) deadline_ = now + c.duration;
    if (met) return true;
    if (now >= deadline_) fail(c, why(), exit_status::kScriptTimeout);
    wake_ = std::min(now + kLook, deadline_);
    return false;
}

// The colour of a pixel of the page on show; -1 in text modes and off the screen.
int ScriptRunner::pixel_colour(const pc::DisplayView& d, int x, int y) {
    if (d.text_mode() || x >= d.mode().width || y >= d.mode().height) return -1;
    return d.visible_page()[std::size_t(y) * d.mode().width + x];
}

const Command* ScriptRunner::left_unplayed() const {
    for (std::size_t i = index_; i < script_.commands.size(); ++i) {
        const Command& c = script_.commands[i];
        // Nothing to do once the program has gone: the time, or the end itself.
        if (c.op == Op::Wait || c.op == Op::UntilExit) continue;
        // A key or a click whose press the program has had.
        const bool delivered = c.op == Op::Key || c.op == Op::Char || c.op == Op::Click;
        if (i == index_ && phase_ > 0 && delivered) continue;
        return &c;
    }
    return nullptr;
}

void ScriptRunner::report_unplayed(const Command& c, int program_code) const {
    std::fprintf(stderr, "%s: script line %d: the program ended (exit code %d) before this line could be played\n",
                 program_name_.c_str(), c.line, program_code);
}

void ScriptRunner::run_due(pc::HostPort port) {
    while (!done() && wake_ <= port.now()) {
        const Command& c = script_.commands[index_];
        if (step(port, c)) next();
    }
}

bool ScriptRunner::step(pc::HostPort port, const Command& c) {
    const pc::Nanos now = port.now();
    pc::HostInput in = port.input();
    switch (c.op) {
        case Op::Wait:
            if (phase_++ == 0) {
                wake_ = now + c.duration;
                return false;
            }
            return true;
        case Op::UntilText:
            if (phase_ == 0) search_.emplace(c.text);
            return look(c, now, search_->shown(port.display()),
                        [&] { return "\"" + c.text + "\" did not appear on the screen in time"; });
        case Op::UntilPixel: {
            const pc::DisplayView d = port.display();
            const int colour = pixel_colour(d, c.x, c.y);
            return look(c, now, colour == c.word, [&] {
                std::string was = colour >= 0 ? "it is " + std::to_string(colour)
                                              : d.text_mode() ? std::string("the screen is in a text mode")
                                                              : "the screen is " + std::to_string(d.mode().width) + "x" +
                                                                    std::to_string(d.mode().height);
                return "pixel " + std::to_string(c.x) + " " + std::to_string(c.y) + " did not become colour " +
                       std::to_string(c.word) + " in time (" + was + ")";
            });
        }
        case Op::UntilMode: {
            const int mode = port.display().mode().number;
            return look(c, now, mode == c.word, [&] {
                return "the video mode did not become " + std::to_string(c.word) + " in time (it is " +
                       std::to_string(mode) + ")";
            });
        }
        case Op::UntilIdle:
            return look(c, now, in.program_waiting(),
                        [] { return std::string("the program did not wait for a key or the mouse in time"); });
        case Op::UntilExit:
            if (phase_++ == 0) {
                deadline_ = c.duration ? now + c.duration : pc::kNever;
                wake_ = deadline_;
                return false;
            }
            fail(c, "the program did not end in time", exit_status::kScriptTimeout);
        case Op::Key:
            if (phase_++ == 0) {
                if (c.shifted) in.key_down(pc::scan::kLShift);
                in.key_down(c.scan, c.extended);
                wake_ = now + kHold;
                return false;
            }
            in.key_up(c.scan, c.extended);
            if (c.shifted) in.key_up(pc::scan::kLShift);
            return true;
        case Op::Char:
            if (phase_++ == 0) {
                in.type(c.word);
                wake_ = now + kHold;
                return false;
            }
            return true;
        case Op::Hold:
            in.key_down(c.scan, c.extended);
            return true;
        case Op::Release:
            in.key_up(c.scan, c.extended);
            return true;
        case Op::MouseMove:
            in.move_mouse(c.x, c.y);
            return true;
        case Op::MousePress:
            in.set_buttons(in.buttons() | c.buttons);
            return true;
        case Op::MouseRelease:
            in.set_buttons(in.buttons() & ~c.buttons);
            return true;
        case Op::Click:
            // Down for kHold, then up for as long before the next line, so
            // that two clicks in a row are two presses to a program that
            // polls the buttons, as a person's are.
            if (phase_ == 0) {
                if (c.has_position) in.move_mouse(c.x, c.y);
                in.set_buttons(in.buttons() | c.buttons);
            } else if (phase_ == 1) {
                in.set_buttons(in.buttons() & ~c.buttons);
            } else {
                return true;
            }
            ++phase_;
            wake_ = now + kHold;
            return false;
        case Op::Snap: {
            std::string error;
            if (!write_snapshot(port.display(), snap_dir_, c.text, error)) fail(c, error, exit_status::kCannotWrite);
            if (snap_hook_) snap_hook_(port, snap_dir_, c.text);
            return true;
        }
    }
    return true;
}

}  // namespace host
