// A PC in 640x480x16 whose emulated drive is a fresh folder, with a hand on
// the mouse: steps queued at PC times, played at the PC's poll points while
// an object waits on the mouse.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "bgi/graphics.h"
#include "graphics/tgscreen.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

class Hand : public pc::Host {
public:
    using Step = std::function<void()>;

    // `step` at PC time `at`; steps run in the order of their times.
    void at(pc::Nanos at, Step step) {
        auto it = steps_.begin();
        while (it != steps_.end() && it->first <= at) ++it;
        steps_.insert(it, {at, std::move(step)});
    }
    pc::Nanos next_service() const override { return steps_.empty() ? pc::kNever : steps_.front().first; }
    void service(pc::HostPort port) override {
        while (!steps_.empty() && steps_.front().first <= port.now()) {
            Step s = std::move(steps_.front().second);
            steps_.pop_front();
            s();
        }
    }
    void on_output(int handle, std::string_view bytes) override { out.append(bytes); }

    std::string out;  // the program's standard output

private:
    std::deque<std::pair<pc::Nanos, Step>> steps_;
};

class WindowsTest : public ::testing::Test {
protected:
    WindowsTest() {
        dir = make_temp_folder("brix_gwin");
        pc::Config c;
        c.data_dir = dir;
        m = std::make_unique<pc::Machine>(c, &hand);
        the_mouse.reset();
        Tgscreen().vgahi();
    }
    ~WindowsTest() override {
        closegraph();
        m.reset();
        std::filesystem::remove_all(dir);
    }

    int pix(int x, int y) { return m->vga.page(0)[y * 640 + x]; }
    std::vector<std::uint8_t> page() { return {m->vga.page(0), m->vga.page(0) + 640 * 480}; }
    // Every pixel in a colour of its own, so that any change shows.
    void scatter() {
        std::uint8_t* p = m->vga.page(0);
        for (int i = 0; i < 640 * 480; ++i) p[i] = std::uint8_t((i * 7 + i / 640 * 3) % 16);
    }

    // The hand's steps, `ms` after now or after one another.
    pc::Nanos ms(double n) { return pc::Nanos(n * pc::kMillisecond); }
    void point(int x, int y) { m->mouse.host_move(x, y); }
    void later(double after_ms, Hand::Step step) { hand.at(m->now() + ms(after_ms), std::move(step)); }
    void move_later(double after_ms, int x, int y) {
        later(after_ms, [this, x, y] { m->mouse.host_move(x, y); });
    }
    void buttons_later(double after_ms, int mask) {
        later(after_ms, [this, mask] { m->mouse.host_buttons(mask); });
    }
    // Runs the PC (polling the mouse, as a program's loop would) until PC
    // time `n` ms from now.
    void run_for(double n) {
        pc::Nanos end = m->now() + ms(n);
        while (m->now() < end) the_mouse.update();
    }

    std::string file(const std::string& name) {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void put_file(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }

    std::string dir;
    Hand hand;
    std::unique_ptr<pc::Machine> m;
};
