// The script language of the headless host: one command a line, '#' starts
// a comment. See docs/scripts.md.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pc/types.h"

namespace host {

enum class Op {
    Wait,        // duration
    UntilText,   // text, duration (within)
    UntilPixel,  // x, y, word = colour, duration (within)
    UntilMode,   // word = video mode, duration (within)
    UntilIdle,   // duration (within): the program waits for a key or the mouse
    UntilExit,   // duration (within; 0: no limit)
    Key,         // scan, extended
    Char,        // a character no key types: `word` goes into the buffer
    Hold,        // scan (a shift key)
    Release,     // scan (a shift key)
    MouseMove,   // x, y
    MousePress,  // button mask
    MouseRelease,
    Click,       // button mask; x, y when has_position
    Snap,        // text = name
};

struct Command {
    Op op;
    int line = 0;
    pc::Nanos duration = 0;
    std::string text;
    std::uint8_t scan = 0;
    bool extended = false;
    bool shifted = false;  // Key: hold SHIFT around it (from `type`)
    std::uint16_t word = 0;
    int x = 0, y = 0;
    bool has_position = false;
    int buttons = 0;
};

struct Script {
    std::vector<Command> commands;
};

// Limits on what a script may ask for, so that no script can take the memory
// of the machine it runs on.
constexpr std::size_t kMaxScriptBytes = 1 << 20;  // a script file
constexpr std::size_t kMaxTypeChars = 4096;       // the text of one `type`
constexpr std::size_t kMaxSnapName = 100;         // a snapshot's name

// Parses a script; on a bad line returns nullopt with "LINE: what" in error
// (or what is wrong with the whole, "script: ...").
std::optional<Script> parse_script(const std::string& text, std::string& error);

// Reads and parses the script file at `path`, a regular file of at most
// kMaxScriptBytes; nullopt with "PATH:LINE: what" (or why the file cannot be
// read, naming it) in error.
std::optional<Script> load_script_file(const std::string& path, std::string& error);

// "250ms", "2s", "18t" (BIOS ticks); with allow_minutes also "30m", "1h".
std::optional<pc::Nanos> parse_duration(const std::string& s, bool allow_minutes = false);

}  // namespace host
