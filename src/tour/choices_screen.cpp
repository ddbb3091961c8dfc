// Graphic check boxes and radio buttons: the music switched on and off, and
// its speed chosen, while it plays.
#include "bgi/graphics.h"
#include "graphics/tgcheckbox.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "tour/tour.h"
#include "tour/tour_layout.h"
#include "tour/tour_music.h"

namespace {

struct Speed {
    const char* label;
    float tempo;
};
constexpr Speed kSpeeds[] = {{"Slow", 2.0f}, {"Normal", 1.0f}, {"Fast", 0.5f}};
constexpr int kSpeedCount = 3;

}  // namespace

TourStep choices_screen(TourMusic& music) {
    tour_backdrop("Check boxes and radio buttons");
    the_mouse.hide();
    Tpanel area;
    area.init(60, 80, 520, 240, SUNKEN, THICK);
    area.show();
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    tour_text(90, 100, BLACK, "The music:");
    tour_text(330, 100, BLACK, "Its speed:");
    tour_text(90, 300, BLACK, "Click a box to check it, a button to choose it.");
    the_mouse.show();

    Tgcheckbox music_box;
    music_box.init(90, 130, "Music plays");
    music_box.drawbox();
    if (music.playing()) music_box.check();

    Tgcheckbox speeds[kSpeedCount];
    for (int i = 0; i < kSpeedCount; ++i) {
        speeds[i].init(330, int16_t(130 + i * 24), kSpeeds[i].label);
        speeds[i].drawround();
        if (kSpeeds[i].tempo == music.tempo()) speeds[i].dot();
    }

    TourStep step;
    for (;;) {
        music.keep_up();
        if (tour_key(step)) break;
        if (!the_mouse.leftpressed()) continue;
        if (music_box.inside()) {
            if (music_box.selected()) {
                music_box.uncheck();
                music.stop();
            } else {
                music_box.check();
                music.play();
            }
        }
        for (int i = 0; i < kSpeedCount; ++i) {
            if (!speeds[i].inside() || speeds[i].selected()) continue;
            for (Tgcheckbox& other : speeds)
                if (other.selected()) other.undot();
            speeds[i].dot();
            music.tempo(kSpeeds[i].tempo);
        }
        tour_wait_release();
    }
    return step;
}
