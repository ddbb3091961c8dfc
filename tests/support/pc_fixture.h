// A fresh emulated PC for each test, in virtual time; powering it on puts the
// program's global state (the mouse object, the console) at its start.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

class PcTest : public ::testing::Test {
protected:
    explicit PcTest(pc::Config config = {}) { start(config); }

    void start(pc::Config config) {
        machine_.reset();
        machine_ = std::make_unique<pc::Machine>(config);  // powering on resets the program's state
        machine_->speaker.keep_log();
    }

    pc::Machine& m() { return *machine_; }

    // The character and attribute of text cell (x, y), 1-based, 80 columns.
    std::uint8_t ch(int x, int y, int columns = 80) { return cell(x, y, columns)[0]; }
    std::uint8_t attr(int x, int y, int columns = 80) { return cell(x, y, columns)[1]; }
    const std::uint8_t* cell(int x, int y, int columns = 80) {
        return m().memory.text_screen() + ((y - 1) * columns + (x - 1)) * 2;
    }
    std::string row_text(int y, int from, int to, int columns = 80) {
        std::string s;
        for (int x = from; x <= to; ++x) s += char(ch(x, y, columns));
        return s;
    }
    // A key as the BIOS stores it: scan code and character.
    void push_key(std::uint8_t scan, std::uint8_t ascii) { m().keyboard.push(std::uint16_t(scan << 8 | ascii)); }

private:
    std::unique_ptr<pc::Machine> machine_;
};
