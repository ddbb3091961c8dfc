// The terminal while the host draws on it: raw input, the alternate screen,
// mouse reports on. Restored on every way out: the session's end, exit(),
// a terminating or fatal signal (restore, then the signal takes its
// course), an uncaught exception. A stop signal restores it too, and it is
// taken over again when the process continues.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace host::terminal {

class TerminalSession {
public:
    // Takes over the terminal on standard input and output. nullptr and a
    // message when they are not a terminal, or a session is open already.
    static std::unique_ptr<TerminalSession> open(std::string& error);
    ~TerminalSession();  // restore()
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    static constexpr int kInputFd = 0, kOutputFd = 1;

    // Writes all of `bytes` to the terminal (one write() unless it blocks).
    void write(std::string_view bytes);

    // What the program wrote to standard output (handle 1) or error (2):
    // held while the terminal is ours, and written after it is restored.
    void hold_output(int handle, std::string_view bytes);

    // Readable when a resize (or a continue after a stop) wants a redraw.
    int wake_fd() const;
    // True once for each such event since the last call.
    bool take_redraw();
    void size(int& columns, int& rows) const;

    // The kitty keyboard protocol was turned on (popped again at the end).
    void push_kitty_keyboard(int flags);

    // Gives the terminal back as it was; writes the held output. Safe to
    // call more than once.
    void restore();

private:
    TerminalSession() = default;
};

}  // namespace host::terminal
