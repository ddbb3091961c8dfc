#include "support/demo_keys.h"

std::string script_to_the_stars() {
    return R"(until text "Press any key to begin"
key SPACE
until text "Press <ENTER> to continue..."
)";
}

// The ENTER goes back into the console's input for the next screen that
// reads a key.
std::string script_stars_to_window_tutorial() {
    return R"(key ENTER
until text "With this simple piece of code..."
)";
}

// The tutorial's own prompt takes the ENTER pushed back at the stars.
std::string script_window_tutorial_to_menu_prompt() {
    return R"(until text "The Tmenu class is descended" within 120s
until text "Press <ENTER> to continue..." within 20s
)";
}

std::string script_menu_prompt_to_sample_menu() {
    return R"(key ENTER
until text "Go ahead, experiment with this sample menu."
)";
}

std::string script_sample_menu_to_summary_prompt() {
    return R"(key UP
key ENTER
until text "Text Mode Features"
until text "Press <ENTER> to continue..." within 20s
)";
}

std::string script_through_text_screens() {
    return script_to_the_stars() + script_stars_to_window_tutorial() + script_window_tutorial_to_menu_prompt() +
           script_menu_prompt_to_sample_menu() + script_sample_menu_to_summary_prompt() + "key ENTER\n";
}

// A wait of 100 ms before the answers to the screens that empty the
// keyboard buffer after their prompt lets that flush pass first, as a
// person's reaction time would.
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
