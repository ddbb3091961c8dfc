/*
 * Shows two modal dialogs on the graphics screen and hands back the user's answer. The file-name
 * dialog saves the screen under its panel in a Beneath, so each return restores it through the
 * destructor; the question is left to Tconfirm.
 */
#include "kelvorad/dialogs.h"

#include <cstring>

#include "bgi/graphics.h"
#include "graphics/tconfirm.h"
#include "graphics/tgstring.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "runtime/farheap.h"

namespace kel {
namespace {

constexpr int kLeft = 160, kTop = 190, kRight = 480, kBottom = 262;
constexpr int kNameChars = 27;

// The screen under a dialog, put back when it goes.
class Beneath {
public:
    Beneath(int left, int top, int right, int bottom) : left_(left), top_(top) {
        // Hidden first, or the pointer would be saved as part of the picture.
        the_mouse.hide();
        // When there is no memory the dialog still runs, but nothing is put back afterwards.
        saved_ = farmalloc(imagesize(left, top, right, bottom));
        if (saved_) getimage(left, top, right, bottom, saved_);
    }
    ~Beneath() {
        the_mouse.hide();
        if (saved_) putimage(left_, top_, saved_, COPY_PUT), farfree(saved_);
        the_mouse.show();
    }
    // A copy would free the same block twice.
    Beneath(const Beneath&) = delete;
    Beneath& operator=(const Beneath&) = delete;

private:
    int left_, top_;
    void* saved_ = nullptr;
};

}  // namespace

bool ask_file_name(const char* prompt, std::string& name) {
    // Declared first, so it is destroyed last, after the field and the panel.
    Beneath beneath(kLeft, kTop, kRight, kBottom);
    Tpanel panel;
    panel.init(kLeft, kTop, kRight - kLeft, kBottom - kTop, RAISED, THICK);
    panel.show();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(0);
    outtextxy(kLeft + 12, kTop + 10, prompt);
    outtextxy(kLeft + 12, kBottom - 16, "ENTER to accept, ESC to cancel");
    Tgstring field;
    field.init(kLeft + 16, kTop + 34, kNameChars, 0);
    std::string start = name.substr(0, kNameChars);
    field.setstr(start.c_str());
    field.show();
    the_mouse.show();
    field.input();
    if (field.escpressed()) return false;
    std::string typed = field.getstr();
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    while (!typed.empty() && typed.front() == ' ') typed.erase(typed.begin());
    // name is written only past this point, so a cancelled or blank entry leaves the caller's
    // string as it was.
    if (typed.empty()) return false;
    name = typed;
    return true;
}

bool confirm(const char* question) {
    Tconfirm dialog;
    dialog.init(220, 200, question);
    return dialog.run() == 1;
}

}  // namespace kel
