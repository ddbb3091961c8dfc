// Runs the demo binary headless with a script, for end-to-end tests.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"

struct DemoRun {
    int status = -1;      // exit status of brixdemo
    std::string out;      // its standard output
    std::string err;      // its standard error
    std::string dir;      // the folder it ran in (snapshots land here)
    std::shared_ptr<TempFolder> folder;  // removes `dir` when the last copy goes
};

// Writes `script` to a file in a fresh folder and runs
//   brixdemo --script=FILE --snap-dir=FOLDER EXTRA...
// there (the binary of this build, or the one the environment variable
// BRIXDEMO names).
DemoRun run_demo(const std::string& script, const std::vector<std::string>& extra = {});

// The same for another program built on the launcher: `args` come first on
// its command line (a screen runner's choice of screen), then the script's.
DemoRun run_program_script(const std::string& binary, const std::vector<std::string>& args,
                           const std::string& script, const std::vector<std::string>& extra = {});

// The contents of a file (empty when missing).
std::string read_file(const std::string& path);
