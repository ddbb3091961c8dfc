// Rules every text object keeps when it draws: each drawing operation hides
// the mouse pointer before it writes and shows it again after (the building
// blocks border() and fill() leave it as it is); setting an object up and
// destroying it draw nothing.
#include <functional>

#include "input_fixture.h"
#include "pc/host.h"
#include "textui/tbutton.h"
#include "textui/tcheckbox.h"
#include "textui/tdate.h"
#include "textui/tmenu.h"
#include "textui/tnumeral.h"
#include "textui/tstring.h"
#include "textui/twindow.h"

namespace {

// Looks at the pointer as the display would, every 100 microseconds of PC
// time while an operation runs (that is, while it waits for the retrace).
class PointerWatcher : public pc::Host {
public:
    int samples = 0;
    int visible = 0;
    pc::Nanos next_service() const override { return next_; }
    void service(pc::HostPort port) override {
        next_ = port.now() + 100 * pc::kMicrosecond;
        ++samples;
        visible += port.display().pointer_visible() ? 1 : 0;
    }

private:
    pc::Nanos next_ = 0;
};

class DrawingRulesTest : public InputFixture {
protected:
    // Runs `op` with the pointer shown (or hidden) beforehand and watches it.
    PointerWatcher watch(const std::function<void()>& op, bool shown_before = true) {
        shown_before ? the_mouse.show() : the_mouse.hide();
        PointerWatcher watcher;
        m.set_host(&watcher);
        op();
        m.set_host(nullptr);
        return watcher;
    }
    bool pointer_shown() { return m.mouse.pointer_visible(); }

    static constexpr char kItems[3][80] = {"", "One", "Two"};
};

TEST_F(DrawingRulesTest, DrawingOperationsHideThePointerWhileTheyWrite) {
    Twindow w;
    w.init(10, 5, 40, 12, 15, 1, 1, 7);
    Tstring s;
    s.init(20, 20, 10, 0);
    Tnumeral n;
    n.init(40, 20, 5, 0);
    Tdate d;
    d.init(60, 20);
    Tbutton b(10, 22, "Button", 1);
    Tcheckbox c(30, 22, 15, 1);
    // A new menu each time, so that choose() has it to draw.
    auto choose_new_menu = [&] {
        Tmenu menu;
        menu.init(2, kItems, 50, 3, 10, 15, 1, 14, 5, 0, 0);
        push(kw::kEnter);
        menu.choose();
    };

    const struct {
        const char* name;
        std::function<void()> op;
        bool waits;  // the operation waits for a retrace after its first write
    } cases[] = {
        {"Twindow::show", [&] { w.show(); }, true},
        {"Twindow::hide", [&] { w.hide(); }, true},
        {"Twindow::zoom", [&] { w.zoom(); }, true},
        {"Twindow::setbg", [&] { w.setbg(2); }, true},
        {"Twindow::setfg", [&] { w.setfg(14); }, false},
        {"Twindow::wprint", [&] { w.wprint(1, 1, 15, 1, "text"); }, false},
        {"Twindow::wprintc", [&] { w.wprintc(2, 15, 1, "text"); }, false},
        {"Twindow::divider", [&] { w.divider(HOR, SINGLE, 3); }, false},
        {"Tmenu::choose drawing the menu", choose_new_menu, true},
        {"Tstring::show", [&] { s.show(); }, true},
        {"Tstring::hide", [&] { s.hide(1); }, true},
        {"Tnumeral::show", [&] { n.show(); }, true},
        {"Tdate::show", [&] { d.show(); }, true},
        {"Tbutton::show", [&] { b.show(1); }, true},
        {"Tbutton::press", [&] { b.press(1); }, true},
        {"Tcheckbox::show", [&] { c.show(); }, true},
        {"Tcheckbox::check", [&] { c.check(); }, true},
    };
    for (const auto& t : cases) {
        for (bool shown_before : {true, false}) {
            const PointerWatcher seen = watch(t.op, shown_before);
            if (t.waits) {
                EXPECT_GT(seen.samples, 0) << t.name;
            }
            EXPECT_EQ(seen.visible, 0) << t.name << ": the pointer was on show while it drew";
            EXPECT_TRUE(pointer_shown()) << t.name << ": the pointer is shown afterwards";
        }
    }
}

TEST_F(DrawingRulesTest, BorderAndFillLeaveThePointerToTheirCaller) {
    Twindow w;
    w.init(10, 5, 40, 12, 15, 1, 1, 7);
    for (bool shown_before : {true, false}) {
        const PointerWatcher seen = watch([&] { w.fill(); w.border(); }, shown_before);
        EXPECT_GT(seen.samples, 0) << "fill() waits for the retrace";
        EXPECT_EQ(seen.visible, shown_before ? seen.samples : 0);
        EXPECT_EQ(pointer_shown(), shown_before);
    }
}

// A menu already on the screen only repaints its bar, with the pointer shown,
// whatever the caller had done with the pointer.
TEST_F(DrawingRulesTest, ChooseOnAShownMenuShowsThePointer) {
    Tmenu menu;
    menu.init(2, kItems, 50, 3, 10, 15, 1, 14, 5, 0, 0);
    push(kw::kEnter);
    menu.choose();
    watch([&] { push({kw::kDown, kw::kEnter}); EXPECT_EQ(menu.choose(), 2); }, false);
    EXPECT_TRUE(pointer_shown());
}

TEST_F(DrawingRulesTest, SettingUpAndDestroyingDrawNothing) {
    const auto before = rows(1, 25);
    Tstring s;
    s.init(20, 5, 10, 0);
    s.setcolors(15, 0);
    s.setstr("text");
    s.clear();
    Tnumeral n;
    n.init(20, 7, 5, 1);
    n.setstr("1.5");
    Tdate d;
    d.init(20, 9);
    d.setcolors(15, 0);
    auto* b = new Tbutton(20, 11, "Button", 1);
    auto* c = new Tcheckbox(20, 13, 15, 1);
    EXPECT_EQ(rows(1, 25), before);
    b->show(1);
    c->check();
    const auto drawn = rows(1, 25);
    delete b;
    delete c;
    EXPECT_EQ(rows(1, 25), drawn) << "what they drew stays";
}

}  // namespace
