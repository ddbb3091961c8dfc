// Graphic windows and the confirmation dialog in the cases where the
// obvious reading would lose what they keep.
#include "graphics/tconfirm.h"
#include "graphics/tgwindow.h"
#include "runtime/conio.h"
#include "windows_fixture.h"

namespace {

using KeptScreens = WindowsTest;

TEST_F(KeptScreens, ShowingAShownWindowAgainKeepsTheScreenBeneath) {
    // A second show() must not take the window itself for its background:
    // hide() then puts back the screen that was there before the first.
    scatter();
    const auto before = page();
    Tgwindow w(120, 90, 220, 140, 0, BLUE, WHITE, RED, "Twice");
    w.show();
    const auto drawn = page();
    w.show();
    EXPECT_EQ(page(), drawn) << "drawn again, the same";
    w.hide();
    EXPECT_EQ(page(), before);
    w.hide();
    EXPECT_EQ(page(), before) << "nothing left to put back";
}

TEST_F(KeptScreens, AKeyWaitingAfterAMouseChoiceIsReadInTheSamePass) {
    // Each pass of the dialog's loop takes the mouse, then a waiting key:
    // ESC typed while OK is held down is read as the release comes, and
    // has the last word.
    Tconfirm dialog;
    dialog.init(200, 150, "Quit the tour?");
    point(240, 190);
    buttons_later(10, 1);
    later(30, [this] { m->keyboard.push(0x011B); });
    buttons_later(60, 0);
    EXPECT_EQ(dialog.run(), 0);
    EXPECT_TRUE(m->keyboard.empty()) << "the key is the dialog's";
}

}  // namespace
