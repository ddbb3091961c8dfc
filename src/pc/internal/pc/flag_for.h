// Sets a flag for its lifetime and puts back what it was (an interrupt
// handler's time, for one).
#pragma once

namespace pc {

class FlagFor {
public:
    explicit FlagFor(bool& flag) : flag_(flag), was_(flag) { flag = true; }
    ~FlagFor() { flag_ = was_; }
    FlagFor(const FlagFor&) = delete;
    FlagFor& operator=(const FlagFor&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace pc
