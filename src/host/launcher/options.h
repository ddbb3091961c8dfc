// The command line of a program on the emulated PC.
#pragma once
#include <optional>
#include <string>

#include "host/render/host_options.h"
#include "pc/config.h"

namespace host {

enum class HostKind { Auto, Sdl, Terminal, Headless, Web };

struct LaunchOptions {
    HostKind host = HostKind::Auto;
    HostOptions host_options;
    pc::Config pc;
    std::string trace;  // --trace=FILE
    std::string audio_out;  // --audio-out=FILE.wav
    pc::Nanos max_time = 30 * 60 * pc::kSecond;
    bool help = false, version = false;
    // --exit-at-end: the window closes when the program ends, instead of
    // staying with its last screen until the user lets it go.
    bool exit_at_end = false;
    bool data_dir_given = false;  // --data-dir, which overrides a program's own data folder
};

// The range of --speed: slow motion to fast forward, both still watchable.
constexpr double kMinSpeed = 0.01, kMaxSpeed = 100;

// Parses argv; on a bad option returns nullopt with a message in `error`.
std::optional<LaunchOptions> parse_options(int argc, char** argv, std::string& error);

std::string usage(const std::string& program);

}  // namespace host
