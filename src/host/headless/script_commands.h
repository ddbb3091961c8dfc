// One line of a script, split into words, as the command it names: each
// verb of the language (wait, until, key, type, ...) and what it takes.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/headless/script.h"

namespace host {

// The words of a line (at least one) and which of them were quoted.
struct ScriptLine {
    const std::vector<std::string>& words;
    const std::vector<bool>& quoted;
};

// The command of the line, or nullopt with what is wrong in error. A verb
// that stands for several commands (`type`) adds them to `extra` and gives
// nullopt with error left empty.
std::optional<Command> parse_command(const ScriptLine& line, std::string& error, std::vector<Command>& extra);

}  // namespace host
