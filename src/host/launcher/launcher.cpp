#include "host/launcher/launcher.h"

#include <string.h>  // strsignal

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "host/headless/headless_host.h"
#include "host/headless/script.h"
#include "host/exit_status.h"
#include "host/launcher/options.h"
#include "host/launcher/run_watchdog.h"
#include "host/launcher/stop_signals.h"
#include "host/launcher/tracing_host.h"
#include "pc/machine.h"
#include "runtime/dos.h"

#if BRIX_HAVE_SDL && __has_include("host/sdl/sdl_host.h")
#include "host/sdl/sdl_host.h"
#define BRIX_SDL_HOST 1
#endif
#if BRIX_HAVE_TERMINAL && __has_include("host/terminal/terminal_host.h")
#include "host/terminal/terminal_host.h"
#define BRIX_TERMINAL_HOST 1
#endif
#if BRIX_HAVE_WEB && __has_include("host/web/page/page_host.h")
#include "host/web/page/page_host.h"
#define BRIX_WEB_HOST 1
#endif

namespace host {
namespace {

constexpr int kUsageError = exit_status::kUsage;

[[maybe_unused]] bool display_available() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

[[maybe_unused]] bool on_terminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

std::unique_ptr<pc::Host> make_host(const LaunchOptions& o, HostKind kind, const char* name, std::string& error) {
    switch (kind) {
        case HostKind::Sdl:
#ifdef BRIX_SDL_HOST
            return make_sdl_host(o.host_options, o.pc.speed, error);
#else
            error = "the window host (--host=sdl) is not part of this program";
            return nullptr;
#endif
        case HostKind::Terminal:
#ifdef BRIX_TERMINAL_HOST
            return make_terminal_host(o.host_options, o.pc.speed, error);
#else
            error = "the terminal host (--host=terminal) is not part of this program";
            return nullptr;
#endif
        case HostKind::Web:
#ifdef BRIX_WEB_HOST
            return make_page_host(o.host_options, o.pc.speed, error);
#else
            error = "the page host (--host=web) is part of the web build only";
            return nullptr;
#endif
        default:
            return std::make_unique<HeadlessHost>(o.host_options.script_runner, o.max_time, name);
    }
}

// The host a person would want, among those this program has: a window on a
// display, else the terminal; a program with neither runs headless.
HostKind choose_host(HostKind asked) {
    if (asked != HostKind::Auto) return asked;
#ifdef BRIX_WEB_HOST
    if (PageHost::in_a_page()) return HostKind::Web;
#endif
#ifdef BRIX_SDL_HOST
    if (display_available()) return HostKind::Sdl;
#endif
#ifdef BRIX_TERMINAL_HOST
    if (on_terminal()) return HostKind::Terminal;
#endif
#if !defined(BRIX_SDL_HOST) && !defined(BRIX_TERMINAL_HOST)
    return HostKind::Headless;  // and under node, a web build
#else
    return HostKind::Auto;
#endif
}

bool is_directory(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// Standard output that could not be written (a full disk, a closed pipe) is
// said, and fails the run: nobody may take a lost result for a whole one.
bool standard_output_written(const char* name, int error = 0) {
    errno = 0;
    if (std::fflush(stdout) != 0 && !error) error = errno ? errno : EIO;
    if (std::ferror(stdout) && !error) error = EIO;
    if (!error) return true;
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", name, std::strerror(error));
    return false;
}

std::string running_program_folder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

int run_with_options(int argc, char** argv, ProgramMain program, const char* name, const char* data_folder) {
    std::string error;
    auto options = parse_options(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name, error.c_str(), name);
        return kUsageError;
    }
    LaunchOptions& o = *options;
    o.host_options.program_name = name;
    if (data_folder && !o.data_dir_given)
        if (std::string own = program_data_folder(data_folder); !own.empty()) o.pc.data_dir = own;
    if (o.help) {
        std::fputs(usage(name).c_str(), stdout);
        return standard_output_written(name) ? 0 : exit_status::kCannotWrite;
    }
    if (o.version) {
        std::printf("%s %s (Brixtanola library on an emulated PC)\n", name, BRIX_VERSION);
        return standard_output_written(name) ? 0 : exit_status::kCannotWrite;
    }
    HostKind kind = choose_host(o.host);
    if (kind == HostKind::Auto) {
        std::fprintf(stderr,
                     "%s: no display and no terminal to show the PC on; choose a host with "
                     "--host=sdl, --host=terminal or --host=headless (with --script=FILE)\n",
                     name);
        return kUsageError;
    }
    o.pc.time = kind == HostKind::Headless ? pc::TimeMode::Virtual : pc::TimeMode::Real;

    // The script, read once here for whichever host plays it.
    std::unique_ptr<ScriptRunner> script;
    if (!o.host_options.script.empty()) {
        auto loaded = load_script_file(o.host_options.script, error);
        if (!loaded) {
            std::fprintf(stderr, "%s: %s\n", name, error.c_str());
            return kUsageError;
        }
        script = std::make_unique<ScriptRunner>(std::move(*loaded), o.host_options.snap_dir, name);
        o.host_options.script_runner = script.get();
    }

    std::unique_ptr<pc::Host> host = make_host(o, kind, name, error);
    if (!host) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return kUsageError;
    }
    Trace trace;
    if (!o.trace.empty() && !trace.open(o.trace, error)) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return kUsageError;
    }
    std::unique_ptr<WavRecording> recording;
    if (!o.audio_out.empty()) {
        recording = WavRecording::create(o.audio_out, o.host_options.volume, error);
        if (!recording) {
            std::fprintf(stderr, "%s: %s\n", name, error.c_str());
            return kUsageError;
        }
    }
    TracingHost traced(*host, trace, recording.get());
    // A run that writes files of its own finishes them when it is stopped.
    std::optional<StopSignals> stop_signals;
    if (recording || trace.is_open()) stop_signals.emplace();

    int code = 0;
    bool by_program = true;  // the program ended itself (not a host or the script)
    {
        pc::Machine machine(o.pc, &traced);
        std::optional<RunWatchdog> watchdog;
        if (kind == HostKind::Headless)
            watchdog.emplace(machine, o.max_time, [&] {
                report_time_limit(name, o.max_time);
                trace.exit(machine.progress(), exit_status::kTimeLimit);
                std::string ignored;
                trace.close(ignored);
                std::fflush(nullptr);
                if (recording) recording->abandon();
                std::_Exit(exit_status::kTimeLimit);
            });
        try {
            code = program() & 0xFF;
        } catch (const pc::ProgramExit& e) {
            code = e.code;
            by_program = e.by_program;
            if (const int sig = StopSignals::caught())
                std::fprintf(stderr, "%s: stopped by signal %d (%s)\n", name, sig, strsignal(sig));
            if (!e.fault.empty()) {
                std::fprintf(stderr, "%s: %s\n", name, e.fault.c_str());
                code = exit_status::kProgramFault;
            }
        }
        // The program has ended: what follows is the run's own tidy-up (the
        // recording written out), which a loaded host may take a while over
        // and which the time limit must not cut off.
        watchdog.reset();
        dos_shutdown();  // what the program left hooked goes back (a SoundQ's timer)
        traced.on_exit(machine.now(), code);
#ifdef BRIX_SDL_HOST
        // A person who started the program from a desktop sees how it ended.
        if (kind == HostKind::Sdl && by_program && !o.exit_at_end && !script) show_end_in_window(*host, machine);
#endif
        if (recording && !recording->finish(machine.now(), error)) {
            std::fprintf(stderr, "%s: %s\n", name, error.c_str());
            code = exit_status::kCannotWrite;
        }
    }
    if (script && by_program)
        if (const Command* left = script->left_unplayed()) {
            script->report_unplayed(*left, code);
            code = exit_status::kScriptUnplayed;
        }
    if (!trace.close(error)) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        code = exit_status::kCannotWrite;
    }
    if (!standard_output_written(name, traced.output_error())) code = exit_status::kCannotWrite;
    // In a page, main returns after the browser has had its turns, when
    // nothing waits for what it returns any more: the run ends here.
    if (kind == HostKind::Web) std::exit(code);
    return code;
}

}  // namespace

std::string program_data_folder(const std::string& name) {
    const std::string here = running_program_folder();
    if (here.empty()) return "";
    for (const std::string& candidate : {here + "/" + name + "-data", here + "/../share/brixtanola/" + name})
        if (is_directory(candidate)) return std::filesystem::path(candidate).lexically_normal().string();
    return "";
}

int run_program(int argc, char** argv, ProgramMain program, const char* name) {
    return run_with_options(argc, argv, program, name, nullptr);
}

int run_program(int argc, char** argv, ProgramMain program, const char* name, const char* data_folder) {
    return run_with_options(argc, argv, program, name, data_folder);
}

}  // namespace host
