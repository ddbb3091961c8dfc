// Options of the hosts, from the command line.
#pragma once
#include <string>

namespace host {

class ScriptRunner;

struct HostOptions {
    std::string program_name = "brixdemo";
    std::string script;     // --script=FILE ("" none)
    // The script of --script, loaded once by the launcher (which owns it),
    // for the host to play at its service times; nullptr for none.
    ScriptRunner* script_runner = nullptr;
    std::string snap_dir = ".";
    int volume = 50;        // --volume=0-100
    bool mute = false;      // --mute
    int scale = 0;          // --scale=N (0: the largest that fits)
    bool aspect = false;    // --aspect: 4:3 for 400-line modes
    bool fullscreen = false;
};

}  // namespace host
