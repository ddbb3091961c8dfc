#include "support/demo_keys.h"

// A wait of 100 ms before each answer lets the screen's own flush of the
// keyboard pass first, as a person's reaction time would.
std::string script_through_text_screens() {
    return R"(until text "Press any key to begin"
key SPACE
until text "Press <ENTER> to continue..."
key ENTER
until text "The Tmenu class is descended" within 120s
until text "Press <ENTER> to continue..." within 20s
key ENTER
until text "Go ahead, experiment with this sample menu."
key UP
key ENTER
until text "Text Mode Features"
until text "Press <ENTER> to continue..." within 20s
key ENTER
)";
}

std::string script_through_vidbios_screens() {
    return R"(until text "get on with the show"
key ENTER
until text "in and out as desired"
until text "Press any key..."
key ENTER
until text "then fade in when appropriate"
until text "Press any key..."
key ENTER
until text "from one color into the next"
until text "Press any key..."
key ENTER
until text "Press any key to end..."
wait 100ms
key ENTER
until text "Well now you're in control!"
until text "Press any key..."
wait 100ms
key ENTER
until text "Press any key to DO IT!"
wait 100ms
key ENTER
until text "Press any key..."
wait 100ms
key ENTER
)";
}

std::string script_through_the_demo() { return script_through_text_screens() + script_through_vidbios_screens(); }
