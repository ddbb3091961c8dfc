// A host that moves the mouse and sets its buttons at given PC times, as a
// hand would, for tests of operations that wait for the mouse.
#pragma once
#include <utility>
#include <vector>

#include "pc/machine.h"

// Moves the mouse and its buttons at set PC times, as a hand would.
class HandHost : public pc::Host {
public:
    struct Step {
        pc::Nanos at;
        int x, y, buttons;
    };
    explicit HandHost(std::vector<Step> steps) : steps_(std::move(steps)) {}
    pc::Nanos next_service() const override { return next_ < steps_.size() ? steps_[next_].at : pc::kNever; }
    void service(pc::HostPort port) override {
        while (next_ < steps_.size() && steps_[next_].at <= port.now()) {
            port.input().move_mouse(steps_[next_].x, steps_[next_].y);
            port.input().set_buttons(steps_[next_].buttons);
            ++next_;
        }
    }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};
