// Script lines that take the demo through its screens as a person would,
// for end-to-end tests that need to get past them.
#pragma once
#include <string>

// From the welcome screen's first prompt to the end of the text half (the
// summary answered).
std::string script_through_text_screens();
// Through the video-BIOS screens, from the introduction to the last key.
std::string script_through_vidbios_screens();
// From the welcome screen to the end of the demo.
std::string script_through_the_demo();
