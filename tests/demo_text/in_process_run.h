// The demo run inside the test, on a headless PC with a script, to look at
// what the program leaves behind and at the text screen, characters and
// attributes, at each of the script's snapshots.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "demo/demo.h"
#include "host/headless/headless_host.h"
#include "host/headless/script.h"
#include "pc/machine.h"
#include "runtime/dos.h"
#include "support/temp_folder.h"

class CapturingHost : public host::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    std::string out;
    void on_output(int handle, std::string_view bytes) override {
        if (handle == 1) out += bytes;
    }
};

struct Ended {
    int code = -1;
    std::string out;
};

// The text screen (80x25, two bytes a cell) and the hardware cursor as a
// snapshot found them.
class TextCells {
public:
    TextCells() = default;
    explicit TextCells(const pc::Machine& m)
        : bytes_(m.memory.text_screen(), m.memory.text_screen() + 4000),
          cursor_x(m.memory.bda_byte(pc::bda::kCursorPos) + 1),
          cursor_y(m.memory.bda_byte(pc::bda::kCursorPos + 1) + 1),
          cursor_start(m.vga.cursor_start),
          cursor_end(m.vga.cursor_end) {}
    bool exists() const { return !bytes_.empty(); }
    // The underline cursor of cursoron(); cursoroff() gives start and end FFh.
    bool cursor_underline() const { return cursor_start == 6 && cursor_end == 7; }
    bool cursor_hidden() const { return cursor_start == 0xFF && cursor_end == 0xFF; }
    std::uint8_t ch(int x, int y) const { return at(x, y, 0); }
    std::uint8_t attr(int x, int y) const { return at(x, y, 1); }
    // The characters of n cells from (x, y).
    std::string text(int x, int y, int n) const {
        std::string s;
        for (int i = 0; i < n; ++i) s += char(ch(x + i, y));
        return s;
    }
    // True when every one of n cells from (x, y) holds `a`.
    bool attrs(int x, int y, int n, std::uint8_t a) const {
        for (int i = 0; i < n; ++i)
            if (attr(x + i, y) != a) return false;
        return true;
    }

private:
    std::uint8_t at(int x, int y, int byte) const {
        if (bytes_.empty() || x < 1 || x > 80 || y < 1 || y > 25) return 0;
        return bytes_[std::size_t(((y - 1) * 80 + (x - 1)) * 2 + byte)];
    }
    std::vector<std::uint8_t> bytes_;

public:
    int cursor_x = 0, cursor_y = 0;  // 1-based
    int cursor_start = 0, cursor_end = 0;
};

// A program of one screen of the demo alone, after the mouse check the
// demo starts with.
template <void (*Screen)()>
int screen_alone() {
    mouse_check();
    Screen();
    return 0;
}

class InProcessRun : public ::testing::Test {
protected:
    std::unique_ptr<host::ScriptRunner> runner_;
    std::unique_ptr<CapturingHost> host_;
    std::unique_ptr<pc::Machine> m;
    TempFolder snaps_dir_{"brix-inproc"};
    std::map<std::string, TextCells> snaps;
    std::map<std::string, pc::Nanos> snap_times;  // the PC's time of each snapshot

    Ended run(const std::string& script_text, int (*program)()) {
        std::string error;
        auto script = host::parse_script(script_text, error);
        EXPECT_TRUE(script) << error;
        if (!script) return {};
        m.reset();  // one machine at a time: the last one built is the current one
        snaps.clear();
        snap_times.clear();
        runner_ = std::make_unique<host::ScriptRunner>(*script, snaps_dir_.path, "brixdemo");
        runner_->set_snap_hook([this](pc::HostPort, const std::string&, const std::string& name) {
            snaps[name] = TextCells(pc::machine());
            snap_times[name] = pc::machine().now();
        });
        host_ = std::make_unique<CapturingHost>(runner_.get(), 3600 * pc::kSecond, "brixdemo");
        m = std::make_unique<pc::Machine>(pc::Config{}, host_.get());
        Ended e;
        try {
            e.code = program();
        } catch (const pc::ProgramExit& x) {
            e.code = x.code;
        }
        e.out = host_->out;
        return e;
    }
    const TextCells& snap(const std::string& name) {
        static const TextCells none;
        auto it = snaps.find(name);
        return it == snaps.end() ? none : it->second;
    }

    // Every cell a space, light grey on black.
    bool screen_cleared() const {
        const std::uint8_t* s = m->memory.text_screen();
        for (int i = 0; i < 2000; ++i)
            if (s[2 * i] != ' ' || s[2 * i + 1] != 0x07) return false;
        return true;
    }
};

// A text expected on the screen: where it starts, and its attribute.
struct Placed {
    const char* snap;
    int x, y;
    const char* text;
    std::uint8_t attr;
};
