// The summary of the text-mode half.
#include "console/console.h"
#include "demo/demo.h"
#include "demo/screen_fills.h"
#include "demo/text_prompts.h"
#include "runtime/conio.h"
#include "textui/twindow.h"

namespace {

constexpr const char* kSummary[] = {
    "You have now seen the richness of the features available",
    "in the text-mode objects of the Brixtanola library.",
    "A demonstration like this one cannot show you every member",
    "function of those objects, and there are many more of them.",
    "As the programmer, you control every aspect of every object:",
    "colours, frames, titles, shadows, positions and behaviour.",
    "They let you build application after application with the",
    "same consistency and ease of use for all of your users.",
    "And with objects doing the work, program development",
    "becomes easier for you, the programmer.",
};

}  // namespace

void text_summary() {
    clear_to_colour(1);
    waitticks(12);
    slidedown(36, 1, 12, 14, 1, "Summary");
    waitticks(36);
    slideup(36, 12, 1, 14, 1, "Summary");

    fill_with_shade();
    waitticks(9);

    Twindow summary;
    summary.init(4, 3, 77, 19, 14, 2, 1, 7);
    summary.show();
    summary.divider(HOR, DOUBLE, 2);
    summary.wprintc(1, 15, 2, "Text Mode Features");
    for (int i = 0; i < 10; ++i) printc(int16_t(7 + i), 14, 2, kSummary[i]);
    waitticks(144);
    printc(25, 143, 1, "Press <ENTER> to continue...");
    read_any_key();
}
