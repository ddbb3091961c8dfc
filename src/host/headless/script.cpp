#include "host/headless/script.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "host/headless/script_commands.h"
#include "pc/pit.h"
#include "portable/decimal.h"

namespace host {
namespace {

// Splits a line into words; a double-quoted word may hold spaces, \" and \\.
// A word that begins with '#' starts a comment.
bool split(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error) {
    std::istringstream in(line);
    while (in >> std::ws && in.peek() != std::char_traits<char>::eof()) {
        if (in.peek() == '#') break;
        const bool is_quoted = in.peek() == '"';
        std::string w;
        in >> std::quoted(w);
        if (in.fail()) {
            error = "unterminated string";
            return false;
        }
        words.push_back(std::move(w));
        quoted.push_back(is_quoted);
    }
    return true;
}

}  // namespace

std::optional<pc::Nanos> parse_duration(const std::string& s, bool allow_minutes) {
    // Digits with at most one point, then the unit: no signs, exponents or
    // hexadecimal.
    const std::size_t unit_at = s.find_first_not_of("0123456789.");
    const std::string_view number(s.data(), std::min(unit_at, s.size()));
    if (number.empty() || number.size() > 12 || number.find('.') != number.rfind('.')) return std::nullopt;
    double v = 0;
    if (!portable::parse_decimal(number, v)) return std::nullopt;
    const std::string_view unit = std::string_view(s).substr(number.size());
    double ns;
    if (unit == "ms") ns = v * 1e6;
    else if (unit == "s") ns = v * 1e9;
    else if (unit == "t") ns = v * 65536.0 / pc::kPitHz * 1e9;
    else if (allow_minutes && unit == "m") ns = v * 60e9;
    else if (allow_minutes && unit == "h") ns = v * 3600e9;
    else return std::nullopt;
    if (ns > 1e18) return std::nullopt;
    return pc::Nanos(ns);
}

std::optional<Script> parse_script(const std::string& text, std::string& error) {
    if (text.size() > kMaxScriptBytes) {
        error = "script: larger than " + std::to_string(kMaxScriptBytes / 1024) + " KiB";
        return std::nullopt;
    }
    Script script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::vector<bool> quoted;
        std::string why;
        if (!split(line, words, quoted, why)) {
            error = std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        if (words.empty()) continue;
        std::vector<Command> extra;
        auto c = parse_command(ScriptLine{words, quoted}, why, extra);
        if (!c && !why.empty()) {
            error = std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        if (c) {
            c->line = number;
            script.commands.push_back(*c);
        }
        for (auto& e : extra) {
            e.line = number;
            script.commands.push_back(e);
        }
    }
    return script;
}

std::optional<Script> load_script_file(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);  // after links
    if (ec || !fs::is_regular_file(status)) {
        error = "cannot read the script " + path + ": " +
                (ec ? ec.message() : fs::is_directory(status) ? "a directory" : "not a regular file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(kMaxScriptBytes + 1, '\0');
    if (in.is_open()) in.read(text.data(), std::streamsize(text.size()));
    if (!in.is_open() || in.bad()) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes / 1024) + " KiB";
        return std::nullopt;
    }
    std::string why;
    auto script = parse_script(text, why);
    if (!script) error = path + ":" + why;
    return script;
}

}  // namespace host
