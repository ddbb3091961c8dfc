// A private tmux server running one command in a pane of a given size, for
// tests that need a real terminal. Its socket lives in a temporary folder of
// its own, removed with the session.
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/eventually.h"
#include "support/temp_folder.h"

namespace host::terminal {

class TmuxSession {
public:
    static bool available();

    TmuxSession(int columns, int rows, const std::string& command);
    ~TmuxSession();  // ends this server only

    // tmux send-keys with key names ("Up", "C-a", "M-x").
    void send_keys(const std::string& keys);
    // Bytes as the terminal would send them (send-keys -H).
    void send_bytes(const std::string& bytes);
    void resize(int columns, int rows);
    std::vector<std::string> capture() const;
    std::string capture_with_colours() const;  // capture-pane -e
    std::string display(const std::string& format) const;

    // Waits until `ok` holds for the pane's lines; false after `timeout`
    // (by default a limit that only turns a hang into a failure; a shorter
    // one is for checking that something does not come).
    bool wait_for(const std::function<bool(const std::vector<std::string>&)>& ok,
                  std::chrono::milliseconds timeout = kEventuallyLimit) const;
    bool wait_for_text(const std::string& text, std::chrono::milliseconds timeout = kEventuallyLimit) const;

private:
    std::string tmux(const std::string& args) const;
    TempFolder folder_{"brix-tmux"};
    std::string socket_;
};

// Runs `command` and gives its standard output.
std::string run_command(const std::string& command);

// Quotes `s` for sh.
std::string shell_quote(const std::string& s);

}  // namespace host::terminal
