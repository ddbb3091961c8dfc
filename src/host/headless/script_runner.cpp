#include "host/headless/script_runner.h"

#include <cstdio>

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
            if (phase_++ == 0) deadline_ = now + c.duration;
            if (screen_shows(port.display(), c.text)) return true;
            if (now >= deadline_)
                fail(c, "\"" + c.text + "\" did not appear on the screen in time", 125);
            wake_ = std::min(now + kLook, deadline_);
            return false;
        case Op::UntilExit:
            if (phase_++ == 0) {
                deadline_ = c.duration ? now + c.duration : pc::kNever;
                wake_ = deadline_;
                return false;
            }
            fail(c, "the program did not end in time", 125);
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
            in.key_down(c.scan);
            return true;
        case Op::Release:
            in.key_up(c.scan);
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
            if (phase_++ == 0) {
                if (c.has_position) in.move_mouse(c.x, c.y);
                in.set_buttons(in.buttons() | c.buttons);
                wake_ = now + kHold;
                return false;
            }
            in.set_buttons(in.buttons() & ~c.buttons);
            return true;
        case Op::Snap: {
            std::string error;
            if (!write_snapshot(port.display(), snap_dir_, c.text, error)) fail(c, error, 74);
            if (snap_hook_) snap_hook_(port, snap_dir_, c.text);
            return true;
        }
    }
    return true;
}

}  // namespace host
