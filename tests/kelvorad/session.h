// Runs kelvorad headless with a script in a folder of the test's own (its
// emulated drive), and reads back the snapshots as colour numbers.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/render/image.h"
#include "host/render/png.h"
#include "support/temp_folder.h"
#include "tools/brx_img/image_file.h"

namespace kelvorad_test {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder, removed with the object.
struct Folder {
    TempFolder folder{"brix-kelvorad"};
    const std::string path = folder.path;

    std::string file(const std::string& name) const { return path + "/" + name; }
    Bytes read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& name, const Bytes& b) const {
        std::ofstream(file(name), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
};

inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// kelvorad ARGS --script=... in `dir`, which is its drive and where the
// snapshots go; the exit status.
inline int run_kelvorad(const Folder& dir, const std::vector<std::string>& args, const std::string& script) {
    std::ofstream(dir.file("script.txt")) << script;
    std::string cmd = "cd " + quote(dir.path) + " && " + quote(KELVORAD_PATH);
    for (const auto& a : args) cmd += " " + quote(a);
    cmd += " --script=script.txt --snap-dir=. --max-time=600s >out.txt 2>err.txt </dev/null";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The colour number of an RGB value of the default palette, else -1.
inline int colour_of(std::uint32_t rgb) {
    static constexpr std::uint32_t kVga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                               0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                               0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int c = 0; c < 16; ++c)
        if (kVga[c] == (rgb & 0xFFFFFF)) return c;
    return -1;
}

// A snapshot as colour numbers (empty when it is missing).
inline imgfile::Picture snapshot(const Folder& dir, const std::string& name) {
    host::Image img;
    std::string error;
    if (!host::read_png(dir.file(name + ".png"), img, error)) return {};
    imgfile::Picture p(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) p.at(x, y) = std::uint8_t(colour_of(img.at(x, y)) & 0xFF);
    return p;
}

// The rectangle of a picture.
inline imgfile::Picture crop(const imgfile::Picture& p, int left, int top, int width, int height) {
    imgfile::Picture out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.at(x, y) = p.at(left + x, top + y);
    return out;
}

// `n` presses of a key, one a line.
inline std::string keys(const std::string& key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key " + key + "\n";
    return s;
}

}  // namespace kelvorad_test
