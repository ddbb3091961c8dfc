// Runs one screen of the demonstration in the screen runner, under the
// headless host with a script.
#pragma once
#include <string>
#include <vector>

#include "support/run_demo.h"

inline DemoRun run_screen(const std::string& screen, const std::string& script,
                          const std::vector<std::string>& extra = {}) {
    return run_program_script(DEMO_SCREEN_RUNNER, {screen}, script, extra);
}
