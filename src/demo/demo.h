// The demonstration program: the main sequence and its screens.
#pragma once

// The demonstration's main routine: runs every screen in order and ends the
// program (exit code 0 after a complete run).
int demo_main();

// Step 1: detects the mouse driver, offers to stop without one, hides the cursor.
void mouse_check();
