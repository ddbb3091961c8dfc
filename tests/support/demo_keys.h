// Script pieces that take the demo through its screens as a person would,
// for end-to-end tests that need to get past them. Each piece starts where
// the one before it ends, so that a test can stop anywhere and a new screen
// in the sequence changes only the piece that passes it.
#pragma once
#include <string>

// To the stars of the welcome screen, which have just begun to run.
std::string script_to_the_stars();
// ENTER at the stars, to the first lines of the window tutorial.
std::string script_stars_to_window_tutorial();
// To the menu screen's ENTER prompt.
std::string script_window_tutorial_to_menu_prompt();
// ENTER at that prompt, to the sample menu waiting for its first key.
std::string script_menu_prompt_to_sample_menu();
// "Continue" in the sample menu, to the summary's prompt.
std::string script_sample_menu_to_summary_prompt();

// From the welcome screen's first prompt to the end of the text half (the
// summary answered).
std::string script_through_text_screens();
// Through the video-BIOS screens, from the introduction to the last key.
std::string script_through_vidbios_screens();
// From the 256-colour screen's prompt through the palette, blink and
// screen-off screens, each answered once its flush has passed.
std::string script_vidbios_last_screens();
// The graphics half, from the end of the video-BIOS screens: each piece
// waits until its screen is drawn and waiting, then answers it as a person
// would. The title screen's piece starts as the last video-BIOS key is read.
std::string script_graphics_title();
std::string script_graphics_buttons();
std::string script_graphics_images();
std::string script_graphics_icons();
std::string script_graphics_anim();
std::string script_graphics_panels();
std::string script_graphics_pulldown();
std::string script_graphics_input();
std::string script_graphics_pointers();
std::string script_graphics_closing();
// Every graphics screen in order, to the closing screen answered.
std::string script_through_graphics_screens();
// From the welcome screen to the end of the demo.
std::string script_through_the_demo();
