// Runs one input-object screen under the headless host with a script, and
// gives back its exit status, its output, the text of its snapshots and the
// speaker's changes.
#pragma once
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_demo.h"
#include "support/snapshot_text.h"
#include "support/trace_reader.h"

struct ScreenRun {
    int status = -1;
    std::string out, err;
    std::map<std::string, SnapshotText> snaps;
    // The speaker's changes from the trace: time in ms, tone in Hz (0: off).
    std::vector<std::pair<double, long>> tones;

    bool returned() const { return out.find("screen returned") != std::string::npos; }
    // n cells of a snapshot from (column, row), 1-based, as UTF-8.
    std::string cells(const std::string& snap, int column, int row, int n) const {
        auto it = snaps.find(snap);
        if (it == snaps.end()) return "<no snapshot " + snap + ">";
        return it->second.at(column, column + n - 1, row);
    }
    std::string row(const std::string& snap, int r) const { return cells(snap, 1, r, 80); }
};

// The centre of a text cell in the mouse driver's coordinates, for scripts.
inline std::string cell(int column, int row) {
    return std::to_string((column - 1) * 8 + 4) + " " + std::to_string((row - 1) * 8 + 4);
}

inline ScreenRun run_screen(const std::string& screen, const std::string& script,
                            const std::vector<std::string>& extra = {}) {
    namespace fs = std::filesystem;
    std::vector<std::string> options{"--max-time=600s", "--trace=trace"};
    options.insert(options.end(), extra.begin(), extra.end());
    const DemoRun r = run_program_script(DEMO_SCREEN_RUNNER, {screen}, script, options);
    ScreenRun run;
    run.status = r.status;
    run.out = r.out;
    run.err = r.err;
    for (const TraceEvent& e : read_trace(r.dir + "/trace"))
        if (e.event == "speaker") run.tones.emplace_back(e.t_ms, e.value);
    for (const auto& entry : fs::directory_iterator(r.dir)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".txt" || p.filename() == "script.txt" || p.filename() == "out.txt" ||
            p.filename() == "err.txt")
            continue;
        run.snaps.emplace(p.stem().string(), SnapshotText(r.dir, p.stem().string()));
    }
    fs::remove_all(r.dir);
    return run;
}
