// The demonstration program: the main sequence and its screens.
#pragma once
#include <cstdint>

// The demonstration's main routine: runs every screen in order and ends the
// program (exit code 0 after a complete run).
int demo_main();

// ESC in a graphics screen: back to text, a line on standard output, exit code 0.
[[noreturn]] void quit_graphics();

// Step 1: detects the mouse driver, offers to stop without one, hides the cursor.
void mouse_check();

// Step 2: the opening texts, the sliding titles and the DEMO window; the
// ENTER that ends it is pushed back for the next screen.
void welcome_screen();
// Step 3: one sample of each text object; ENTER continues, ESC ends the program.
void features_screen();
// Step 4: the Twindow tutorial.
void window_tutorial();
// Step 5: the Tmenu explanation and the sample menu.
void menu_screen();
// Step 6: Tstring, Tnumeral and Tdate explained, and a five-field form.
void strings_screen();
// Step 7: pushbuttons worked with ALT and their hot letters.
void buttons_screen();
// Step 8: checkboxes toggled with SPACE; ends with Continue checked and ENTER.
void checkboxes_screen();
// Step 9: the combined form, by keyboard and mouse.
void form_screen();
// Step 10: the summary of the text-mode half.
void text_summary();
// Step 11: the VGA video-BIOS demonstration.
void vidbios_demo();
// Step 12: the graphics demonstration, from the mouse check to its closing
// screen; ends the program when there is no mouse or no 640x480x16 mode.
void graphics_demo();
// A centred line of graphics text, white with a black shadow, from row y.
void heading(int16_t y, const char* text);
// The sound effects of the two image buttons.
void siren();
void telephone();

// The interlude of the graphics half: back to text mode for a list of what
// else the library does.
void thats_not_all();
