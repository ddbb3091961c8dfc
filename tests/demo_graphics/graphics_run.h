// Runs the graphics screens of the demonstration under the headless host
// with a script, and gives back the exit status, the output, the snapshots
// (pictures, and text where the screen was in text mode), the speaker's
// changes and the video modes set.
#pragma once
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/render/image.h"
#include "host/render/png.h"
#include "support/run_demo.h"
#include "support/snapshot_text.h"

struct GraphicsRun {
    int status = -1;
    std::string out, err;
    std::map<std::string, host::Image> pictures;
    std::map<std::string, SnapshotText> texts;
    std::vector<std::pair<double, long>> tones;  // time in ms, Hz (0: off)
    std::vector<std::pair<double, long>> modes;  // time in ms, video mode

    bool returned() const { return out.find("screen returned") != std::string::npos; }

    // The colour number (0-15, default palette) of a snapshot's pixel; -1
    // when there is no such snapshot or the pixel is no colour of the palette.
    int colour(const std::string& snap, int x, int y) const {
        static constexpr std::uint32_t kVga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
        auto it = pictures.find(snap);
        if (it == pictures.end() || x < 0 || y < 0 || x >= it->second.width || y >= it->second.height) return -1;
        const std::uint32_t rgb = it->second.at(x, y);
        for (int c = 0; c < 16; ++c)
            if (kVga[c] == rgb) return c;
        return -1;
    }
    // How many pixels of colour c in the box (edges included).
    int count(const std::string& snap, int c, int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += colour(snap, x, y) == c;
        return n;
    }
    // The box's pixels of one snapshot equal another's.
    bool same(const std::string& a, const std::string& b, int left, int top, int right, int bottom) const {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (colour(a, x, y) != colour(b, x, y) || colour(a, x, y) < 0) return false;
        return true;
    }
    // The tones sounded, in order, without the silences between them.
    std::vector<long> sounded() const {
        std::vector<long> hz;
        for (const auto& t : tones)
            if (t.second) hz.push_back(t.second);
        return hz;
    }
};

// One graphics screen of the screen runner ("g_panels", ...; "graphics" for
// the whole half), or the whole demo when `screen` is empty.
inline GraphicsRun run_graphics(const std::string& screen, const std::string& script,
                                const std::vector<std::string>& extra = {}) {
    namespace fs = std::filesystem;
    std::vector<std::string> options{"--max-time=600s", "--trace=trace"};
    options.insert(options.end(), extra.begin(), extra.end());
    const DemoRun r = screen.empty() ? run_demo(script, options)
                                     : run_program_script(DEMO_SCREEN_RUNNER, {screen}, script, options);
    GraphicsRun run;
    run.status = r.status;
    run.out = r.out;
    run.err = r.err;
    std::stringstream trace(read_file(r.dir + "/trace"));
    for (std::string line; std::getline(trace, line);) {
        double t = 0;
        long v = 0;
        if (std::sscanf(line.c_str(), "{\"t_ms\":%lf,\"event\":\"speaker\",\"hz\":%ld}", &t, &v) == 2)
            run.tones.emplace_back(t, v);
        else if (std::sscanf(line.c_str(), "{\"t_ms\":%lf,\"event\":\"video_mode\",\"mode\":%ld}", &t, &v) == 2)
            run.modes.emplace_back(t, v);
    }
    for (const auto& entry : fs::directory_iterator(r.dir)) {
        const fs::path& p = entry.path();
        const std::string stem = p.stem().string();
        if (p.extension() == ".png") {
            host::Image img;
            std::string error;
            if (host::read_png(p.string(), img, error)) run.pictures.emplace(stem, std::move(img));
        } else if (p.extension() == ".txt" && stem != "script" && stem != "out" && stem != "err") {
            run.texts.emplace(stem, SnapshotText(r.dir, stem));
        }
    }
    fs::remove_all(r.dir);
    return run;
}

// Script text for the mouse at a pixel.
inline std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
