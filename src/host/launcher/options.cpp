#include "host/launcher/options.h"

#include <charconv>
#include <filesystem>
#include <string_view>

#include "host/headless/script.h"
#include "portable/decimal.h"

namespace host {
namespace {

// A plain decimal number, "2", "0.5" or "16.25": no sign, exponent,
// hexadecimal, infinity or spaces.
bool parse_decimal(std::string_view s, double& out) {
    return s.size() <= 16 && portable::parse_decimal(s, out);
}

// A whole number in decimal, no sign.
bool parse_whole(std::string_view s, int& out) {
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string_view::npos) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool is_directory(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::string usage(const std::string& p) {
    return "usage: " + p + " [OPTION]...\n"
           "Runs " + p + " on the emulated PC.\n\n"
           "  --host=sdl|terminal|headless|web  where to show it (default: a window when a display\n"
           "                          is available, else the terminal; in a web page, the page)\n"
           "  --script=FILE           play an input script (headless unless --host says otherwise)\n"
           "  --snap-dir=DIR          where `snap` writes its files (default .)\n"
           "  --trace=FILE            write speaker, video mode and exit events as JSON lines\n"
           "  --audio-out=FILE.wav    render the speaker from the PC's clock to a WAV file\n"
           "  --max-time=DURATION     end a headless run after this much virtual time (default 30m)\n"
           "  --no-mouse              no mouse driver installed\n"
           "  --no-graphics           graphics modes cannot be set\n"
           "  --dos-version=MAJOR.MINOR  the DOS version the program sees (default 6.22)\n"
           "  --data-dir=DIR          the emulated drive's current directory (default: the\n"
           "                          program's own data folder, if it has one, else .)\n"
           "  --speed=FACTOR          emulated seconds per real second, 0.01-100 (window and terminal)\n"
           "  --scale=N               open the window at N times the picture's size (default: the\n"
           "                          largest that fits the screen); the picture then follows the\n"
           "                          window's size\n"
           "  --aspect                show every mode at 4:3, as a monitor of the day did (640x480\n"
           "                          stays, 720x400 text and 640x350 become 720x540 and 640x480)\n"
           "  --fullscreen            start full screen\n"
           "  --exit-at-end           close the window when the program ends (without it, and\n"
           "                          without --script, the last screen stays until a key)\n"
           "  --volume=0-100, --mute  the speaker's loudness, or none\n"
           "  --help, --version\n"
           "\n"
           "Keys of the window, never seen by the program:\n"
           "  Ctrl+Alt+F  full screen on and off\n"
           "  Ctrl+Alt+S  save the screen as NAME-DATE-TIME.png in the current directory\n"
           "  Ctrl+Alt+P  pause and go on (keys typed while paused reach the program after)\n";
}

std::optional<LaunchOptions> parse_options(int argc, char** argv, std::string& error) {
    LaunchOptions o;
    bool host_given = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string name = arg, value;
        bool has_value = false;
        if (auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            has_value = true;
        }
        auto bad = [&](const std::string& why) {
            error = "bad option '" + arg + "': " + why;
            return std::nullopt;
        };
        auto flag = [&]() { return !has_value; };
        if (name == "--help" && flag()) o.help = true;
        else if (name == "--version" && flag()) o.version = true;
        else if (name == "--no-mouse" && flag()) o.pc.mouse_installed = false;
        else if (name == "--no-graphics" && flag()) o.pc.graphics_available = false;
        else if (name == "--aspect" && flag()) o.host_options.aspect = true;
        else if (name == "--fullscreen" && flag()) o.host_options.fullscreen = true;
        else if (name == "--exit-at-end" && flag()) o.exit_at_end = true;
        else if (name == "--mute" && flag()) o.host_options.mute = true;
        else if (!has_value) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        } else if (name == "--host") {
            if (value == "sdl") o.host = HostKind::Sdl;
            else if (value == "terminal") o.host = HostKind::Terminal;
            else if (value == "headless") o.host = HostKind::Headless;
            else if (value == "web") o.host = HostKind::Web;
            else return bad("the hosts are sdl, terminal, headless and web (a web page)");
            host_given = true;
        } else if (name == "--script") {
            if (value.empty()) return bad("a file name is needed");
            o.host_options.script = value;
        } else if (name == "--snap-dir") {
            if (!is_directory(value)) return bad("not a directory");
            o.host_options.snap_dir = value;
        } else if (name == "--audio-out") {
            if (value.empty()) return bad("a file name is needed");
            o.audio_out = value;
        } else if (name == "--trace") {
            if (value.empty()) return bad("a file name is needed");
            o.trace = value;
        } else if (name == "--max-time") {
            auto d = parse_duration(value, true);
            if (!d || *d == 0) return bad("a duration such as 500ms, 90s, 30m or 1h");
            o.max_time = *d;
        } else if (name == "--dos-version") {
            // Written as DOS names itself: "3.3" is 3.30, as its VER says.
            const std::size_t dot = value.find('.');
            const std::string_view minor_digits =
                dot == std::string::npos ? std::string_view() : std::string_view(value).substr(dot + 1);
            int major = 0, minor = 0;
            if (dot == std::string::npos || !parse_whole(std::string_view(value).substr(0, dot), major) ||
                minor_digits.size() > 2 || !parse_whole(minor_digits, minor) || major < 1 || major > 9)
                return bad("MAJOR.MINOR, such as 6.22, 3.3 or 2.11");
            if (minor_digits.size() == 1) minor *= 10;
            o.pc.dos_major = std::uint8_t(major);
            o.pc.dos_minor = std::uint8_t(minor);
        } else if (name == "--data-dir") {
            if (!is_directory(value)) return bad("not a directory");
            o.pc.data_dir = value;
            o.data_dir_given = true;
        } else if (name == "--speed") {
            double v;
            if (!parse_decimal(value, v) || v < kMinSpeed || v > kMaxSpeed)
                return bad("a decimal factor from 0.01 to 100, such as 0.5 or 4");
            o.pc.speed = v;
        } else if (name == "--scale") {
            int v;
            if (!parse_whole(value, v) || v < 1 || v > 16) return bad("a whole number 1-16");
            o.host_options.scale = v;
        } else if (name == "--volume") {
            int v;
            if (!parse_whole(value, v) || v > 100) return bad("a whole number 0-100");
            o.host_options.volume = v;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (!o.host_options.script.empty() && !host_given) o.host = HostKind::Headless;
    return o;
}

}  // namespace host
