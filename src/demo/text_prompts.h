// The keyboard waits that the text-mode screens share.
#pragma once

// ESC at a text-mode screen that honours it: the screen is cleared and the
// program ends with exit code 0, writing nothing.
[[noreturn]] void leave_from_text_screen();

// Waits for ENTER: ESC leaves the demonstration, any other key empties the
// keyboard buffer and the wait goes on.
void wait_enter_or_leave();

// Reads one key and forgets it; both bytes of an extended key are taken, so
// that its second byte does not answer the next screen.
void read_any_key();
