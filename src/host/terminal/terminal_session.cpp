#include "host/terminal/terminal_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>

namespace host::terminal {
namespace {

// Raw mode with the mouse reported in SGR form (any motion), autowrap off so
// that the bottom-right cell can be written, and the cursor hidden until the
// first frame places it.
constexpr char kEnter[] =
    "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h"
    // What can the terminal do: kitty keyboard, kitty graphics, mouse reports
    // in pixels (mode 1016), device attributes.
    "\x1b[?u\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[?1016$p\x1b[c";
constexpr char kPopKitty[] = "\x1b[<u";
constexpr char kLeave[] =
    "\x1b[?1016l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[0 q\x1b[?7h\x1b[?25h\x1b[?1049l";

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXCPU, SIGXFSZ};

// Everything the signal handlers touch lives here, plainly.
struct State {
    volatile sig_atomic_t active = 0;     // the terminal is in our modes
    volatile sig_atomic_t kitty = 0;      // the kitty keyboard mode was pushed
    volatile sig_atomic_t redraw = 0;
    volatile sig_atomic_t output_busy = 0;
    termios saved{};
    termios raw{};
    int wake[2] = {-1, -1};
    // Standard error, while it is the terminal, goes to a file and is
    // written out after the restore (libraries and messages would
    // otherwise scribble on the picture, and vanish with the alternate
    // screen).
    int real_stderr = -1, stderr_file = -1;
    std::string held[2];  // standard output, standard error
    std::terminate_handler previous_terminate = nullptr;
    bool open = false;
};
State g;

void write_all(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return;  // the terminal is gone: nothing more to do
        }
        p += w;
        n -= std::size_t(w);
    }
}

// Async-signal-safe: only write() and tcsetattr().
void leave_modes() {
    if (!g.active) return;
    g.active = 0;
    if (g.kitty) write_all(TerminalSession::kOutputFd, kPopKitty, sizeof kPopKitty - 1);
    g.kitty = 0;
    write_all(TerminalSession::kOutputFd, kLeave, sizeof kLeave - 1);
    tcsetattr(TerminalSession::kInputFd, TCSAFLUSH, &g.saved);
}

void enter_modes() {
    tcsetattr(TerminalSession::kInputFd, TCSAFLUSH, &g.raw);
    write_all(TerminalSession::kOutputFd, kEnter, sizeof kEnter - 1);
    g.active = 1;
}

// Async-signal-safe.
void give_back_stderr() {
    if (g.real_stderr < 0) return;
    dup2(g.real_stderr, STDERR_FILENO);
    char buf[4096];
    off_t at = 0;
    for (ssize_t n; (n = pread(g.stderr_file, buf, sizeof buf, at)) > 0; at += n) write_all(STDERR_FILENO, buf, std::size_t(n));
    ::close(g.stderr_file);
    ::close(g.real_stderr);
    g.stderr_file = g.real_stderr = -1;
}

void take_stderr() {
    if (!isatty(STDERR_FILENO)) return;
    int file = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file < 0) {  // a file system without unnamed files: a named one, unlinked at once
        char name[] = "/tmp/brix-stderr-XXXXXX";
        file = mkostemp(name, O_CLOEXEC);
        if (file >= 0) unlink(name);
    }
    if (file < 0) return;  // no file at all: stderr stays where it is
    g.real_stderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (g.real_stderr < 0) {
        ::close(file);
        return;
    }
    g.stderr_file = file;
    dup2(file, STDERR_FILENO);
}

void write_held_output() {
    give_back_stderr();
    if (g.output_busy) return;  // caught in the middle of adding to it
    for (int i = 0; i < 2; ++i) {
        write_all(i == 0 ? STDOUT_FILENO : STDERR_FILENO, g.held[i].data(), g.held[i].size());
        g.held[i].clear();
    }
}

void wake_up() {
    if (g.wake[1] >= 0) {
        char c = 1;
        [[maybe_unused]] ssize_t n = ::write(g.wake[1], &c, 1);
    }
}

void on_ending_signal(int sig) {
    int saved_errno = errno;
    leave_modes();
    write_held_output();
    signal(sig, SIG_DFL);
    raise(sig);  // SA_NODEFER: it takes its course now
    errno = saved_errno;
}

void on_winch(int) {
    int saved_errno = errno;
    g.redraw = 1;
    wake_up();
    errno = saved_errno;
}

void on_stop(int sig);

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa{};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, nullptr);
}

void on_stop(int sig) {
    int saved_errno = errno;
    bool was_active = g.active;
    leave_modes();
    signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    // Continued: take the terminal again and draw everything anew.
    install(SIGTSTP, on_stop, SA_RESTART | SA_NODEFER);
    if (was_active) {
        tcgetattr(TerminalSession::kInputFd, &g.saved);  // the shell may have changed it
        enter_modes();
        g.redraw = 1;
        wake_up();
    }
    errno = saved_errno;
}

void on_terminate() {
    leave_modes();
    write_held_output();
    if (g.previous_terminate) g.previous_terminate();
    std::abort();
}

void at_exit() {
    leave_modes();
    write_held_output();
}

void install_handlers() {
    for (int sig : kFatalSignals) install(sig, on_ending_signal, SA_RESETHAND | SA_NODEFER);
    for (int sig : kEndingSignals) install(sig, on_ending_signal, SA_RESETHAND | SA_NODEFER);
    install(SIGWINCH, on_winch, SA_RESTART);
    install(SIGTSTP, on_stop, SA_RESTART | SA_NODEFER);
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(at_exit); });
    g.previous_terminate = std::set_terminate(on_terminate);
}

void remove_handlers() {
    for (int sig : kFatalSignals) signal(sig, SIG_DFL);
    for (int sig : kEndingSignals) signal(sig, SIG_DFL);
    signal(SIGWINCH, SIG_DFL);
    signal(SIGTSTP, SIG_DFL);
    std::set_terminate(g.previous_terminate);
}

termios raw_mode(const termios& t) {
    termios r = t;
    r.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    r.c_oflag &= ~tcflag_t(OPOST);
    // ISIG stays: CTRL+C interrupts the program as a terminal user expects;
    // CTRL+\ and CTRL+Z are the program's keys.
    r.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | IEXTEN);
    r.c_cflag = (r.c_cflag & ~tcflag_t(CSIZE | PARENB)) | CS8;
    r.c_cc[VMIN] = 1;
    r.c_cc[VTIME] = 0;
    r.c_cc[VQUIT] = _POSIX_VDISABLE;
    r.c_cc[VSUSP] = _POSIX_VDISABLE;
    return r;
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::open(std::string& error) {
    if (!isatty(kInputFd) || !isatty(kOutputFd)) {
        error = "the terminal host needs a terminal on standard input and output";
        return nullptr;
    }
    if (g.open) {
        error = "the terminal is in use by another terminal host";
        return nullptr;
    }
    if (tcgetattr(kInputFd, &g.saved) != 0) {
        error = std::string("cannot read the terminal's settings: ") + std::strerror(errno);
        return nullptr;
    }
    if (pipe2(g.wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return nullptr;
    }
    g.raw = raw_mode(g.saved);
    g.open = true;
    g.redraw = 0;
    install_handlers();
    take_stderr();
    enter_modes();
    return std::unique_ptr<TerminalSession>(new TerminalSession());
}

TerminalSession::~TerminalSession() {
    restore();
    remove_handlers();
    ::close(g.wake[0]);
    ::close(g.wake[1]);
    g.wake[0] = g.wake[1] = -1;
    g.open = false;
}

void TerminalSession::restore() {
    leave_modes();
    write_held_output();
}

void TerminalSession::write(std::string_view bytes) {
    if (g.active) write_all(kOutputFd, bytes.data(), bytes.size());
}

void TerminalSession::hold_output(int handle, std::string_view bytes) {
    int fd = handle == 2 ? STDERR_FILENO : STDOUT_FILENO;
    bool on_terminal = handle == 2 ? g.real_stderr >= 0 || isatty(fd) : isatty(fd);
    if (!g.active || !on_terminal) {  // it would not spoil the picture
        write_all(fd, bytes.data(), bytes.size());
        return;
    }
    g.output_busy = 1;
    g.held[handle == 2 ? 1 : 0].append(bytes);
    g.output_busy = 0;
}

int TerminalSession::wake_fd() const { return g.wake[0]; }

bool TerminalSession::take_redraw() {
    // The handlers set the flag before they write to the pipe: clearing it
    // before draining loses no event.
    if (!g.redraw) return false;
    g.redraw = 0;
    char buf[64];
    while (::read(g.wake[0], buf, sizeof buf) > 0) {
    }
    return true;
}

void TerminalSession::size(int& columns, int& rows) const {
    winsize ws{};
    if (ioctl(kOutputFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        columns = ws.ws_col;
        rows = ws.ws_row;
    } else {
        columns = 80;
        rows = 25;
    }
}

void TerminalSession::push_kitty_keyboard(int flags) {
    if (!g.active || g.kitty) return;
    std::string seq = "\x1b[>" + std::to_string(flags) + "u";
    write_all(kOutputFd, seq.data(), seq.size());
    g.kitty = 1;
}

}  // namespace host::terminal
