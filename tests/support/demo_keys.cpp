#include "support/demo_keys.h"

std::string script_to_the_stars() {
    return R"(until text "Press any key to begin"
key SPACE
until text "Press <ENTER> to continue..."
)";
}

// The ENTER goes back into the console's input, where the overview's menu
// reads it; the overview then waits for an ENTER of its own.
std::string script_stars_to_window_tutorial() {
    return R"(key ENTER
until text "Text Mode Features"
until text "Press <ENTER> to continue" within 30s
key ENTER
until text "With this simple piece of code..."
)";
}

std::string script_window_tutorial_to_menu_prompt() {
    return R"(until text "frees all of its accociated memory when it leaves scope" within 120s
until text "Press <ENTER> to continue..." within 20s
key ENTER
until text "The Tmenu class is descended"
until text "Press <ENTER> to continue..." within 20s
)";
}

std::string script_menu_prompt_to_sample_menu() {
    return R"(key ENTER
until text "Go ahead, experiment with this sample menu."
)";
}

// "Continue", then the string, button, checkbox and form screens.
std::string script_sample_menu_to_summary_prompt() {
    return R"(key UP
key ENTER
until text "The Tstring class is going to be your best friend" within 120s
until text "Press <ENTER> to continue" within 60s
key ENTER
until text "Try this one on for size..."
type "Smith"
key ENTER
type "John"
key ENTER
key ENTER
key ENTER
type "33"
key ENTER
until text "John Smith" within 10s
until text "Press <ENTER> to continue..."
key ENTER
until text "Give these buttons a try"
hold ALT
key c
release ALT
until text "Continue:"
key TAB
key TAB
key SPACE
key ENTER
until text "Enjoying demo thus far?"
click left 444 84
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
)" + script_vidbios_last_screens();
}

std::string script_vidbios_last_screens() {
    return R"(until text "Press any key to end..."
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

// A screen is known to be waiting by its last pixels drawn, then the
// program's wait for input; the short waits let a screen that follows a key
// draw itself.
std::string script_graphics_title() { return "until pixel 10 470 7\nuntil idle\nkey ENTER\n"; }
// LOW clicked; the siren pressed; the painter selected; the ball set
// bouncing, and stopped with the right button.
std::string script_graphics_buttons() { return "wait 300ms\nclick left 170 240\nwait 700ms\nkey ENTER\n"; }
std::string script_graphics_images() { return "wait 300ms\nclick left 295 245\nwait 2s\nkey ENTER\n"; }
std::string script_graphics_icons() { return "wait 300ms\nclick left 340 180\nwait 200ms\nkey ENTER\n"; }
std::string script_graphics_anim() { return "wait 300ms\nclick left 320 265\nwait 1s\nclick right\n"; }
std::string script_graphics_panels() { return "until pixel 440 385 7\nuntil idle\nkey ENTER\n"; }
std::string script_graphics_pulldown() { return "wait 500ms\nkey ENTER\n"; }
std::string script_graphics_input() {
    return "wait 500ms\ntype \"Grace\"\nkey ENTER\ntype \"Hopper\"\nkey ENTER\nwait 300ms\nkey ENTER\n";
}
std::string script_graphics_pointers() { return "wait 300ms\nclick left\nwait 200ms\nclick right\n"; }
std::string script_graphics_closing() {
    return "until text \"That's not all...\"\nuntil text \"Press any key...\"\nkey ENTER\nuntil mode 0x12\n"
           "until pixel 300 300 7\nuntil idle\nkey ENTER\n";
}

std::string script_through_graphics_screens() {
    return script_graphics_title() + script_graphics_buttons() + script_graphics_images() + script_graphics_icons() +
           script_graphics_anim() + script_graphics_panels() + script_graphics_pulldown() + script_graphics_input() +
           script_graphics_pointers() + script_graphics_closing();
}

std::string script_through_the_demo() {
    return script_through_text_screens() + script_through_vidbios_screens() + script_through_graphics_screens();
}
