// brix_soak: random keys and mouse moves and clicks, from a seed, through
// programs of the emulated PC, headless, until enough virtual time has gone
// by in all the runs together.
//
//   brix_soak [--seed=N] [--virtual=DURATION] [--run=DURATION] [--jobs=N] PROGRAM...
//   brix_soak --seed=N [--run=DURATION] --print-script PROGRAM   (the script of run N)
//
// Run i plays the script of seed N+i on PROGRAM i mod count, for --run of
// virtual time (default 3m) or until the program ends. A run fails on a
// signal, a sanitizer's report, a stop before its time that was not the
// program's own end (virtual time stood still: the watchdog stopped it), or
// an exit status that the programs do not document: their own 0 and 1, and
// the emulator's 124 (--max-time) and 126 (the program ended with keys of
// the script left). Each failure prints its seed and the command that plays
// it again; the exit status is 1 when any run failed.
#include <fcntl.h>
#include <signal.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/headless/script.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A small generator of our own, so that a seed makes the same script with
// every standard library.
struct Random {
    std::uint64_t state;
    explicit Random(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next() {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return state;
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }
    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N]) { return items[below(int(N))]; }
};

// The script of one run: events, each followed by a wait, until `length_ms`
// of waits have been written. A script stays within what the script reader
// takes: near its limit, one wait covers the rest of the run.
std::string make_script(std::uint64_t seed, long length_ms) {
    static const char* const kMoves[] = {"UP", "DOWN", "LEFT", "RIGHT", "HOME", "END", "PGUP", "PGDN"};
    static const char* const kOthers[] = {"TAB", "SPACE", "BACKSPACE", "INS", "DEL"};
    static const char* const kButtons[] = {"left", "left", "left", "right", "middle"};
    // Room for the longest event and the closing wait.
    constexpr std::size_t kRoom = 256;
    Random r(seed);
    std::ostringstream s;
    for (long t = 0; t < length_ms;) {
        if (std::size_t(s.tellp()) + kRoom > host::kMaxScriptBytes) {
            s << "wait " << length_ms - t << "ms\n";
            break;
        }
        const int roll = r.below(100);
        if (roll < 2) s << "key ESC\n";
        else if (roll < 14) s << "key ENTER\n";
        else if (roll < 30) s << "key " << r.pick(kMoves) << "\n";
        else if (roll < 46) s << "key " << char(r.below(3) == 0 ? '0' + r.below(10) : 'a' + r.below(26)) << "\n";
        else if (roll < 52) s << "key F" << 1 + r.below(12) << "\n";
        else if (roll < 57) s << "hold ALT\nkey " << char('a' + r.below(26)) << "\nrelease ALT\n";
        else if (roll < 62) s << "key " << r.pick(kOthers) << "\n";
        else if (roll < 64) s << "type \"" << char('A' + r.below(26)) << char('a' + r.below(26)) << " 1\"\n";
        else if (roll < 80) s << "mouse " << r.below(640) << " " << r.below(480) << "\n";
        else if (roll < 94) s << "click " << r.pick(kButtons) << " " << r.below(640) << " " << r.below(480) << "\n";
        else {
            const char* b = r.pick(kButtons);
            s << "press " << b << "\nmouse " << r.below(640) << " " << r.below(480) << "\nwait " << 20 + r.below(400)
              << "ms\nrelease " << b << "\n";
        }
        const int wait_ms = r.below(10) == 0 ? 500 + r.below(5000) : 10 + r.below(400);
        s << "wait " << wait_ms << "ms\n";
        t += wait_ms;
    }
    return s.str();
}

long parse_duration_ms(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    const std::string unit = end ? end : "";
    const double scale = unit == "ms" ? 1 : unit == "s" ? 1e3 : unit == "m" ? 60e3 : unit == "h" ? 3600e3 : -1;
    if (end == text.c_str() || scale < 0 || v <= 0) {
        std::fprintf(stderr, "brix_soak: '%s' is not a duration (ms, s, m, h)\n", text.c_str());
        std::exit(64);
    }
    return long(v * scale);
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Run {
    std::uint64_t seed = 0;
    std::string program;
    std::unique_ptr<TempFolder> folder;
    pid_t pid = -1;
    std::chrono::steady_clock::time_point started;
    bool killed = false;
};

struct Settings {
    long run_ms = 3 * 60 * 1000;
    std::string self;
};

std::string command_line(const Settings& s, const Run& run) {
    return s.self + " --seed=" + std::to_string(run.seed) + " --virtual=1ms --run=" + std::to_string(s.run_ms) +
           "ms --jobs=1 " + run.program;
}

void start(Run& run, const Settings& s) {
    run.folder = std::make_unique<TempFolder>("brix-soak");
    const fs::path dir = run.folder->path;
    std::ofstream(dir / "script.txt") << make_script(run.seed, s.run_ms);
    // The program's own data folder, copied: what the run writes stays in
    // the run's folder.
    const fs::path exe = fs::absolute(run.program);
    const fs::path data = exe.parent_path() / (exe.filename().string() + "-data");
    fs::create_directories(dir / "drive");
    std::error_code ec;
    if (fs::is_directory(data)) fs::copy(data, dir / "drive", fs::copy_options::recursive, ec);
    const std::vector<std::string> args = {exe.string(),
                                           "--host=headless",
                                           "--mute",
                                           "--script=" + (dir / "script.txt").string(),
                                           "--trace=" + (dir / "trace.json").string(),
                                           "--snap-dir=" + dir.string(),
                                           "--data-dir=" + (dir / "drive").string(),
                                           "--max-time=" + std::to_string(s.run_ms) + "ms"};
    run.started = std::chrono::steady_clock::now();
    run.pid = fork();
    if (run.pid == 0) {
        if (chdir((dir / "drive").c_str()) != 0) _exit(127);
        int out = open((dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open((dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int in = open("/dev/null", O_RDONLY);
        dup2(in, 0), dup2(out, 1), dup2(err, 2);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
}

// The virtual time at which the run ended, from the trace's exit line; -1
// when there is none.
long exit_time_ms(const std::string& trace) {
    const std::size_t at = trace.rfind("\"event\":\"exit\"");
    if (at == std::string::npos) return -1;
    const std::size_t t = trace.rfind("\"t_ms\":", at);
    if (t == std::string::npos) return -1;
    return std::atol(trace.c_str() + t + 7);
}

std::string fault_of(const Run& run, int status, const Settings& s, const std::string& err, long ended) {
    for (const char* report : {"Sanitizer", "runtime error:", "LeakSanitizer"})
        if (err.find(report) != std::string::npos) return "a sanitizer's report:\n" + err;
    if (run.killed) return "no end after " + std::to_string(s.run_ms / 1000 + 120) + " s of real time";
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status)) + "\n" + err;
    const int code = WEXITSTATUS(status);
    if (code == 124 && ended >= 0 && ended < s.run_ms)
        return "virtual time stood still at " + std::to_string(ended) + " ms (the watchdog stopped it)\n" + err;
    if (code != 0 && code != 1 && code != 124 && code != 126)
        return "exit status " + std::to_string(code) + ", which the programs do not document\n" + err;
    if (ended < 0) return "no exit in the trace (status " + std::to_string(code) + ")\n" + err;
    return "";
}

// What is wrong with a finished run, "" when nothing is. Adds its virtual
// time to `virtual_ms`.
std::string judge(const Run& run, int status, const Settings& s, long& virtual_ms, std::map<int, int>& codes) {
    const fs::path dir = run.folder->path;
    if (WIFEXITED(status)) ++codes[WEXITSTATUS(status)];
    const std::string err = read_file(dir / "err.txt");
    const long ended = exit_time_ms(read_file(dir / "trace.json"));
    const std::string fault = fault_of(run, status, s, err, ended);
    // A run counts its virtual time; one that failed, or ended with none,
    // its whole length, so that failing runs cannot keep the soak going.
    virtual_ms += fault.empty() && ended > 0 ? ended : s.run_ms;
    return fault;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long virtual_ms = 60 * 60 * 1000;
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    Settings s;
    s.self = fs::absolute(argv[0]).string();
    std::vector<std::string> programs;
    bool print_script = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--seed=", 0) == 0) seed = std::strtoull(a.c_str() + 7, nullptr, 10);
        else if (a.rfind("--virtual=", 0) == 0) virtual_ms = parse_duration_ms(a.substr(10));
        else if (a.rfind("--run=", 0) == 0) s.run_ms = parse_duration_ms(a.substr(6));
        else if (a.rfind("--jobs=", 0) == 0) jobs = std::max(1, std::atoi(a.c_str() + 7));
        else if (a == "--print-script") print_script = true;
        else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "brix_soak: unknown option %s\n", a.c_str());
            return 64;
        } else programs.push_back(a);
    }
    if (programs.empty()) {
        std::fprintf(stderr,
                     "usage: brix_soak [--seed=N] [--virtual=DURATION] [--run=DURATION] [--jobs=N] PROGRAM...\n");
        return 64;
    }
    if (print_script) {
        std::fputs(make_script(seed, s.run_ms).c_str(), stdout);
        return 0;
    }
    signal(SIGPIPE, SIG_IGN);

    long done_ms = 0;
    int runs = 0, failures = 0;
    std::uint64_t next_seed = seed;
    std::vector<Run> active;
    std::map<int, int> codes;  // how many runs ended with each status
    const auto began = std::chrono::steady_clock::now();
    const auto limit = std::chrono::milliseconds(s.run_ms) + std::chrono::seconds(120);
    while (true) {
        while (int(active.size()) < jobs && done_ms < virtual_ms &&
               // Enough runs under way to reach the total when they all run their length.
               done_ms + long(active.size()) * s.run_ms < virtual_ms) {
            Run run;
            run.seed = next_seed;
            run.program = programs[(next_seed - seed) % programs.size()];
            ++next_seed;
            start(run, s);
            active.push_back(std::move(run));
        }
        if (active.empty()) break;
        bool any = false;
        for (auto it = active.begin(); it != active.end();) {
            int status = 0;
            if (!it->killed && std::chrono::steady_clock::now() - it->started > limit) {
                kill(it->pid, SIGKILL);
                it->killed = true;
            }
            if (waitpid(it->pid, &status, WNOHANG) == it->pid) {
                const std::string fault = judge(*it, status, s, done_ms, codes);
                ++runs;
                if (!fault.empty()) {
                    ++failures;
                    std::printf("SOAK FAILURE: %s, seed %llu: %s\n  replay: %s\n", it->program.c_str(),
                                static_cast<unsigned long long>(it->seed), fault.c_str(),
                                command_line(s, *it).c_str());
                    std::fflush(stdout);
                }
                it = active.erase(it);
                any = true;
            } else {
                ++it;
            }
        }
        if (!any) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double real_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::string ends;
    for (const auto& [code, count] : codes) ends += " " + std::to_string(count) + "x" + std::to_string(code);
    std::printf("soak: %d runs from seed %llu, %.1f virtual minutes in %.0f s of real time, %d failed; statuses:%s\n",
                runs, static_cast<unsigned long long>(seed), double(done_ms) / 60e3, real_s, failures, ends.c_str());
    return failures ? 1 : 0;
}
