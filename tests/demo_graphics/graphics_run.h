// Runs the graphics screens of the demonstration under the headless host
// with a script, and gives back the exit status, the output, the snapshots
// (pictures, and text where the screen was in text mode), the speaker's
// changes and the video modes set.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>

#include "host/render/image.h"
#include "host/render/png.h"
#include "support/run_demo.h"
#include "support/snapshot_text.h"
#include "support/trace_reader.h"

// The colour number (0-15) of an RGB value of the default palette; -1 for any other.
inline int vga_colour(std::uint32_t rgb) {
    static constexpr std::uint32_t kVga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                               0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                               0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int c = 0; c < 16; ++c)
        if (kVga[c] == rgb) return c;
    return -1;
}

// One of the demo's picture sources (src/demo/pictures/NAME.png).
inline host::Image demo_picture(const std::string& name) {
    host::Image img;
    std::string error;
    host::read_png(std::string(BRIX_SOURCE_DIR) + "/src/demo/pictures/" + name + ".png", img, error);
    return img;
}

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
        auto it = pictures.find(snap);
        if (it == pictures.end() || x < 0 || y < 0 || x >= it->second.width || y >= it->second.height) return -1;
        return vga_colour(it->second.at(x, y));
    }
    // The snapshot shows the w x h part of `source` from (sx, sy) at (x, y),
    // every colour inverted (15 - c) when `inverted`.
    bool shows(const std::string& snap, int x, int y, const host::Image& source, int sx, int sy, int w, int h,
               bool inverted = false) const {
        if (source.width < sx + w || source.height < sy + h) return false;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const int c = vga_colour(source.at(sx + i, sy + j));
                if (c < 0 || colour(snap, x + i, y + j) != (inverted ? 15 - c : c)) return false;
            }
        return true;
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
// the whole half), or the whole demo when `screen` is empty. The screen
// runner reads the demo's pictures from the build unless `extra` names
// another --data-dir; the demo finds them itself.
inline GraphicsRun run_graphics(const std::string& screen, const std::string& script,
                                const std::vector<std::string>& extra = {}) {
    namespace fs = std::filesystem;
    std::vector<std::string> options{"--max-time=600s", "--trace=trace"};
    options.insert(options.end(), extra.begin(), extra.end());
    bool data_dir = false;
    for (const auto& e : extra) data_dir = data_dir || e.rfind("--data-dir=", 0) == 0;
    if (!screen.empty() && !data_dir) options.push_back(std::string("--data-dir=") + DEMO_DATA_DIR);
    const DemoRun r = screen.empty() ? run_demo(script, options)
                                     : run_program_script(DEMO_SCREEN_RUNNER, {screen}, script, options);
    GraphicsRun run;
    run.status = r.status;
    run.out = r.out;
    run.err = r.err;
    for (const TraceEvent& e : read_trace(r.dir + "/trace")) {
        if (e.event == "speaker") run.tones.emplace_back(e.t_ms, e.value);
        if (e.event == "video_mode") run.modes.emplace_back(e.t_ms, e.value);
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

// The tones match, each within a hertz: the speaker sounds the nearest
// frequency the timer's divisor gives.
inline bool tones_match(const std::vector<long>& actual, const std::vector<long>& expected) {
    if (actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] < expected[i] - 1 || actual[i] > expected[i] + 1) return false;
    return true;
}

// Script text for the mouse at a pixel.
inline std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// Every white pixel of a heading has its black shadow one pixel right and
// below, unless another white pixel stands there; the line is centred.
inline void expect_heading(const GraphicsRun& r, const std::string& snap, int y, int length) {
    int white = 0, left = 640, right = -1;
    for (int row = y - 1; row <= y + 7; ++row)
        for (int x = 318 - 4 * length - 8; x <= 318 + 4 * length + 8; ++x) {
            if (r.colour(snap, x, row) != 15) continue;
            ++white;
            left = std::min(left, x), right = std::max(right, x);
            const int below = r.colour(snap, x + 1, row + 1);
            EXPECT_TRUE(below == 0 || below == 15) << snap << " at " << x << "," << row;
        }
    EXPECT_GT(white, 8 * length) << snap << " row " << y;
    // Text of 8 x length pixels centred on column 319, the white drawn from 318.
    EXPECT_GE(left, 318 - 4 * length) << snap;
    EXPECT_LE(right, 318 + 4 * length - 1) << snap;
    EXPECT_LE(left, 318 - 4 * length + 3) << snap;
    EXPECT_GE(right, 318 + 4 * length - 4) << snap;
}
