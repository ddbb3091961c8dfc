// Runs one input-object screen under the headless host with a script, and
// gives back its exit status, its output and the text of its snapshots.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct ScreenRun {
    int status = -1;
    std::string out, err;
    // Each snapshot as 25 rows of code points.
    std::map<std::string, std::vector<std::u32string>> snaps;
    // The speaker's changes from the trace: time in ms, tone in Hz (0: off).
    std::vector<std::pair<double, long>> tones;

    bool returned() const { return out.find("screen returned") != std::string::npos; }
    // n cells of a snapshot from (column, row), 1-based, as UTF-8.
    std::string cells(const std::string& snap, int column, int row, int n) const;
    std::string row(const std::string& snap, int r) const { return cells(snap, 1, r, 80); }
};

namespace screen_run_detail {

inline std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t u = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) u = (u << 6) | (s[i + k] & 0x3F);
        out += u;
        i += n;
    }
    return out;
}

inline std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t u : s) {
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else {
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace screen_run_detail

inline std::string ScreenRun::cells(const std::string& snap, int column, int r, int n) const {
    auto it = snaps.find(snap);
    if (it == snaps.end() || r < 1 || r > int(it->second.size())) return "<no snapshot " + snap + ">";
    return screen_run_detail::encode(it->second[r - 1].substr(column - 1, n));
}

// The centre of a text cell in the mouse driver's coordinates, for scripts.
inline std::string cell(int column, int row) {
    return std::to_string((column - 1) * 8 + 4) + " " + std::to_string((row - 1) * 8 + 4);
}

inline ScreenRun run_screen(const std::string& screen, const std::string& script, const std::string& extra = "") {
    namespace fs = std::filesystem;
    using namespace screen_run_detail;
    char pattern[] = "/tmp/brix-inputs-XXXXXX";
    const char* made = mkdtemp(pattern);
    ScreenRun run;
    if (!made) return run;
    const fs::path dir = made;
    std::ofstream(dir / "script.txt") << script;
    const std::string command = std::string(INPUT_SCREEN_RUNNER) + " " + screen +
                                " --host=headless --max-time=600s " + extra + " --script=" + (dir / "script.txt").string() +
                                " --snap-dir=" + dir.string() + " --trace=" + (dir / "trace").string() + " >" + (dir / "out").string() + " 2>" +
                                (dir / "err").string();
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(dir / "out");
    run.err = slurp(dir / "err");
    std::stringstream trace(slurp(dir / "trace"));
    for (std::string line; std::getline(trace, line);) {
        double t = 0;
        long hz = 0;
        if (std::sscanf(line.c_str(), "{\"t_ms\":%lf,\"event\":\"speaker\",\"hz\":%ld}", &t, &hz) == 2)
            run.tones.emplace_back(t, hz);
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".txt" || entry.path().filename() == "script.txt") continue;
        std::vector<std::u32string> rows;
        std::stringstream lines(slurp(entry.path()));
        for (std::string line; std::getline(lines, line);) rows.push_back(decode(line));
        run.snaps[entry.path().stem().string()] = rows;
    }
    fs::remove_all(dir);
    return run;
}
