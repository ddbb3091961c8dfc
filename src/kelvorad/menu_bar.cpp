#include "kelvorad/menu_bar.h"

#include <cctype>
#include <cstring>

#include "bgi/graphics.h"
#include "console/console.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"

namespace kel {
namespace {

struct Item {
    const char* text;
    Action action;
};

using A = Action;
const Item kFile[] = {{"New icon", A::program(AppCmd::NewIcon)},   {"New btn", A::program(AppCmd::NewButton)},
                      {"New 20x16", A::program(AppCmd::NewSmallIcon)}, {"New bmp", A::program(AppCmd::NewBitmap)},
                      {"Open", A::program(AppCmd::Open)},          {"Save", A::program(AppCmd::Save)},
                      {"Save as", A::program(AppCmd::SaveAs)},     {"Quit", A::program(AppCmd::Quit)}};
const Item kEdit[] = {{"Undo", A::edit(Cmd::Undo)},           {"Redo", A::edit(Cmd::Redo)},
                      {"Mirror", A::edit(Cmd::Mirror)},       {"Flip", A::edit(Cmd::Flip)},
                      {"Shift <", A::edit(Cmd::ShiftLeft)},   {"Shift >", A::edit(Cmd::ShiftRight)},
                      {"Shift ^", A::edit(Cmd::ShiftUp)},     {"Shift v", A::edit(Cmd::ShiftDown)},
                      {"Clear", A::edit(Cmd::Clear)},         {"Swap col", A::edit(Cmd::SwapColours)}};
const Item kFrame[] = {{"Add", A::edit(Cmd::AddFrame)},           {"Duplicate", A::edit(Cmd::DuplicateFrame)},
                       {"Delete", A::edit(Cmd::DeleteFrame)},     {"Earlier", A::edit(Cmd::FrameEarlier)},
                       {"Later", A::edit(Cmd::FrameLater)},       {"Previous", A::edit(Cmd::PreviousFrame)},
                       {"Next", A::edit(Cmd::NextFrame)},         {"Onion", A::edit(Cmd::Onion)}};
const Item kView[] = {{"Play/stop", A::edit(Cmd::Play)}, {"Cycle", A::edit(Cmd::Cycle)},
                      {"Bounce", A::edit(Cmd::Bounce)},  {"Slower", A::edit(Cmd::Slower)},
                      {"Faster", A::edit(Cmd::Faster)}};

struct Menu {
    const char* title;
    int x;
    const Item* items;
    int count;
};
const Menu kMenuTable[MenuBar::kMenus] = {{"File", 4, kFile, int(std::size(kFile))},
                                          {"Edit", 52, kEdit, int(std::size(kEdit))},
                                          {"Frame", 100, kFrame, int(std::size(kFrame))},
                                          {"View", 156, kView, int(std::size(kView))}};
constexpr int kBarY = 0, kMenuY = 11;

int read_key(bool& extended) {
    int c = getch();
    extended = c == 0;
    return extended ? getch() : c;
}

}  // namespace

int MenuBar::items(int k) { return kMenuTable[k].count; }
const char* MenuBar::item(int k, int i) { return kMenuTable[k].items[i - 1].text; }
Action MenuBar::action(int k, int i) {
    if (k < 0 || k >= kMenus || i < 1 || i > items(k)) return {};
    return kMenuTable[k].items[i - 1].action;
}

void MenuBar::init() {
    for (int k = 0; k < kMenus; ++k) {
        char table[11][10] = {};
        for (int i = 1; i <= items(k); ++i) std::strncpy(table[i], item(k, i), 9);
        menus[k].init(int16_t(kMenuTable[k].x), kMenuY, int16_t(items(k)), table);
    }
    // The highlight bar: 99x14 white, as the pulldowns' own.
    const int w = Tpulldown::kWidth - 1, h = Tpulldown::kBand - 1;
    const std::size_t length = image_block_length(w, h, ImageLayout::Planes16);
    band.reset(new std::uint8_t[length]);
    std::memset(band.get(), 0xFF, length);
    band[0] = std::uint8_t(w - 1), band[1] = 0, band[2] = std::uint8_t(h - 1), band[3] = 0;
    show();
}

void MenuBar::show() {
    the_mouse.hide();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setfillstyle(SOLID_FILL, 15);
    bar(0, kBarY, getmaxx(), kBarY + 10);
    for (int k = 0; k < kMenus; ++k) titles[k].init(int16_t(kMenuTable[k].x), kBarY, 0, 15, 15, 0, kMenuTable[k].title);
    setcolor(0);
    settextjustify(RIGHT_TEXT, TOP_TEXT);
    outtextxy(getmaxx() - 4, kBarY + 2, "KELVORAD icon editor");
    the_mouse.show();
}

int MenuBar::title_under_pointer() {
    for (int k = 0; k < kMenus; ++k)
        if (titles[k].inside()) return k;
    return -1;
}

Action MenuBar::run_mouse(int k) {
    titles[k].highlight();
    const int chosen = menus[k].run();
    menus[k].close();
    titles[k].show();
    return action(k, chosen);
}

void MenuBar::toggle_band(int k, int i) {
    the_mouse.hide();
    putimage(kMenuTable[k].x + 1, kMenuY + Tpulldown::kBand * (i - 1) + 1, band.get(), XOR_PUT);
    the_mouse.show();
}

Action MenuBar::run_keys(int k) {
    for (;;) {
        titles[k].highlight();
        menus[k].run();  // no button held: draws the menu and returns
        int at = 1;
        toggle_band(k, at);
        int go = 0;  // -1 or +1: the neighbouring menu
        Action chosen;
        bool done = false;
        while (!done) {
            while (!kbhit())
                if (the_mouse.leftpressed() || the_mouse.rightpressed()) {
                    done = true;
                    break;
                }
            if (done) break;
            bool extended = false;
            const int key = read_key(extended);
            const int last = items(k);
            auto move_to = [&](int to) {
                toggle_band(k, at);
                at = to;
                toggle_band(k, at);
            };
            if (extended && key == 72) move_to(at == 1 ? last : at - 1);
            else if (extended && key == 80) move_to(at == last ? 1 : at + 1);
            else if (extended && (key == 75 || key == 77)) go = key == 75 ? -1 : 1, done = true;
            else if (!extended && key == 13) chosen = action(k, at), done = true;
            else if (!extended && key == 27) done = true;
            else if (!extended && std::isalpha(key)) {
                // The first item that starts with the letter.
                for (int i = 1; i <= last; ++i)
                    if (std::tolower(static_cast<unsigned char>(item(k, i)[0])) == std::tolower(key)) {
                        chosen = action(k, i), done = true;
                        break;
                    }
            }
        }
        menus[k].close();
        titles[k].show();
        if (go == 0) return chosen;
        k = (k + go + kMenus) % kMenus;
    }
}

}  // namespace kel
