#include "host/headless/script_runner.h"

#include <cstdio>

#include "host/headless/snapshot.h"
#include "pc/machine.h"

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

void ScriptRunner::run_due(pc::Machine& m) {
    while (!done() && wake_ <= m.now()) {
        const Command& c = script_.commands[index_];
        if (step(m, c)) next();
    }
}

bool ScriptRunner::step(pc::Machine& m, const Command& c) {
    const pc::Nanos now = m.now();
    switch (c.op) {
        case Op::Wait:
            if (phase_++ == 0) {
                wake_ = now + c.duration;
                return false;
            }
            return true;
        case Op::UntilText:
            if (phase_++ == 0) deadline_ = now + c.duration;
            if (screen_shows(m, c.text)) return true;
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
                if (c.shifted) m.keyboard.press(pc::scan::kLShift);
                m.keyboard.press(c.scan, c.extended);
                m.activity();
                wake_ = now + kHold;
                return false;
            }
            m.keyboard.release(c.scan, c.extended);
            if (c.shifted) m.keyboard.release(pc::scan::kLShift);
            return true;
        case Op::Char:
            if (phase_++ == 0) {
                m.keyboard.push(c.word);
                m.activity();
                wake_ = now + kHold;
                return false;
            }
            return true;
        case Op::Hold:
            m.keyboard.press(c.scan);
            return true;
        case Op::Release:
            m.keyboard.release(c.scan);
            return true;
        case Op::MouseMove:
            m.mouse.host_move(c.x, c.y);
            return true;
        case Op::MousePress:
            m.mouse.host_buttons(m.mouse.buttons() | c.buttons);
            return true;
        case Op::MouseRelease:
            m.mouse.host_buttons(m.mouse.buttons() & ~c.buttons);
            return true;
        case Op::Click:
            if (phase_++ == 0) {
                if (c.has_position) m.mouse.host_move(c.x, c.y);
                m.mouse.host_buttons(m.mouse.buttons() | c.buttons);
                wake_ = now + kHold;
                return false;
            }
            m.mouse.host_buttons(m.mouse.buttons() & ~c.buttons);
            return true;
        case Op::Snap: {
            std::string error;
            if (!write_snapshot(m, snap_dir_, c.text, error)) fail(c, error, 74);
            if (snap_hook_) snap_hook_(m, snap_dir_, c.text);
            return true;
        }
    }
    return true;
}

}  // namespace host
