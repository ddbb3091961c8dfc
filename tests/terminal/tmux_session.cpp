#include "tmux_session.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace host::terminal {

std::string run_command(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

bool TmuxSession::available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

TmuxSession::TmuxSession(int columns, int rows, const std::string& command) {
    socket_ = folder_.path + "/socket";
    tmux("-f /dev/null new-session -d -s t -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
         shell_quote(command));
    tmux("set-option -t t -g remain-on-exit on");
}

TmuxSession::~TmuxSession() { tmux("kill-server"); }

std::string TmuxSession::tmux(const std::string& args) const {
    return run_command("tmux -S " + shell_quote(socket_) + " " + args + " 2>/dev/null");
}

void TmuxSession::send_keys(const std::string& keys) { tmux("send-keys -t t " + keys); }

void TmuxSession::send_bytes(const std::string& bytes) {
    std::string hex;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02x ", c);
        hex += buf;
    }
    tmux("send-keys -t t -H " + hex);
}

void TmuxSession::resize(int columns, int rows) {
    tmux("resize-window -t t -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::vector<std::string> TmuxSession::capture() const {
    std::string text = tmux("capture-pane -p -t t");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string TmuxSession::capture_with_colours() const { return tmux("capture-pane -e -p -t t"); }

std::string TmuxSession::display(const std::string& format) const {
    std::string s = tmux("display-message -p -t t " + shell_quote(format));
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

bool TmuxSession::wait_for(const std::function<bool(const std::vector<std::string>&)>& ok,
                           std::chrono::milliseconds timeout) const {
    return eventually([&] { return ok(capture()); }, timeout, std::chrono::milliseconds(50));
}

bool TmuxSession::wait_for_text(const std::string& text, std::chrono::milliseconds timeout) const {
    return wait_for(
        [&text](const std::vector<std::string>& lines) {
            for (const auto& l : lines)
                if (l.find(text) != std::string::npos) return true;
            return false;
        },
        timeout);
}

}  // namespace host::terminal
