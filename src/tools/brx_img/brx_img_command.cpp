#include "tools/brx_img/brx_img_command.h"

#include <algorithm>
#include <optional>

#include "files/regular_file.h"
#include "files/whole_file_writer.h"

#include "tools/brx_img/image_file.h"
#include "tools/brx_img/png_picture.h"

namespace imgfile {
namespace {

// Refused rather than read: no picture of ours comes near it.
constexpr std::size_t kMaxInput = 64 << 20;

bool read_input(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    files::FileError e;
    if (files::read_regular_file(path, bytes, kMaxInput, e)) return true;
    error = e.kind == files::Failure::too_large ? "too large for a picture file (more than 64 MiB)" : files::describe(e);
    return false;
}

// The output is looked at before any work: a folder, a socket, a block
// device or a file the user may not write ends the command at once.
std::string output_problem(const files::WholeFileWriter& out) {
    return out.ok() ? std::string() : files::describe(out.error());
}

bool finish_output(files::WholeFileWriter& out, const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (out.write(bytes.data(), bytes.size()) && out.commit()) return true;
    error = files::describe(out.error());
    return false;
}

const char kUsageText[] =
    "Usage: brx-img encode PICTURE.png FILE [--kind=KIND]\n"
    "       brx-img decode FILE PICTURE.png [--kind=KIND]\n"
    "       brx-img info FILE... [--kind=KIND]\n"
    "\n"
    "Image files of the Brixtanola library, to and from PNG pictures in the 16\n"
    "colours of the standard VGA palette.\n"
    "  encode   a PNG picture into an image file\n"
    "  decode   an image file into a PNG picture (an icon's frames side by side)\n"
    "  info     the kind, size and frame count of image files, or what is wrong\n"
    "\n"
    "The kind follows the file's name unless --kind gives it:\n"
    "  button   \".btn\": one 20x20 picture\n"
    "  icon     \".icn\": 1 to 32 frames of 32x32, side by side in the PNG, or one\n"
    "           20x16 picture (the icon of the screens 320 pixels wide)\n"
    "  bitmap   any other name: one image block of any size (at most 65535 bytes)\n"
    "\n"
    "Exit status: 0 done, 64 bad command line, 65 a picture or file that does not\n"
    "fit its kind, 66 an input that cannot be read, 73 an output that cannot be written.\n";

struct Io {
    std::string& out;
    std::string& err;
    int fail(int status, const std::string& what) {
        err += "brx-img: " + what + "\n";
        return status;
    }
};

struct CommandLine {
    std::string command;
    std::vector<std::string> files;
    std::optional<Kind> kind;
    bool help = false, version = false;
};

std::optional<CommandLine> parse_args(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    bool options_end = false;
    for (const std::string& a : args) {
        if (!options_end && a == "--") {
            options_end = true;
        } else if (!options_end && (a == "--help" || a == "-h")) {
            cl.help = true;
        } else if (!options_end && a == "--version") {
            cl.version = true;
        } else if (!options_end && a.rfind("--kind=", 0) == 0) {
            cl.kind = kind_from_word(a.substr(7));
            if (!cl.kind) {
                error = "unknown kind '" + a.substr(7) + "' (button, icon or bitmap)";
                return std::nullopt;
            }
        } else if (!options_end && a.size() > 1 && a[0] == '-') {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        } else if (cl.command.empty()) {
            cl.command = a;
        } else {
            cl.files.push_back(a);
        }
    }
    return cl;
}

Kind kind_of(const CommandLine& cl, const std::string& name) { return cl.kind ? *cl.kind : kind_for_name(name); }

// Reads and parses an image file; on failure the message and status are in io.
std::optional<Contents> load(Io& io, const std::string& path, Kind kind, int& status) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!read_input(path, bytes, error)) {
        status = io.fail(kNoInput, path + ": cannot read it: " + error);
        return std::nullopt;
    }
    if (bytes.size() >= 4 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
        status = io.fail(kDataError, path + ": a PNG picture, not an image file ('brx-img encode' makes one of it)");
        return std::nullopt;
    }
    Parsed parsed = parse(bytes, kind);
    if (!parsed.contents) {
        status = io.fail(kDataError, path + ": not a good " + std::string(kind_word(kind)) + " file: " + parsed.error);
        return std::nullopt;
    }
    return std::move(parsed.contents);
}

int encode_command(Io& io, const CommandLine& cl) {
    if (cl.files.size() != 2) return io.fail(kUsage, "encode takes a PNG picture and the file to make");
    const std::string &in = cl.files[0], &target = cl.files[1];
    const Kind kind = kind_of(cl, target);
    files::WholeFileWriter out(target);
    if (!out.ok()) return io.fail(kCannotCreate, target + ": cannot write it: " + output_problem(out));
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!read_input(in, bytes, error)) return io.fail(kNoInput, in + ": cannot read it: " + error);
    Picture picture;
    if (!picture_from_png(bytes, picture, error)) return io.fail(kDataError, in + ": " + error);
    Encoded encoded = encode(picture, kind);
    if (encoded.bytes.empty())
        return io.fail(kDataError, in + ": cannot make a " + std::string(kind_word(kind)) + " of it: " + encoded.error);
    if (!finish_output(out, encoded.bytes, error)) return io.fail(kCannotCreate, target + ": cannot write it: " + error);
    return kOk;
}

int decode_command(Io& io, const CommandLine& cl) {
    if (cl.files.size() != 2) return io.fail(kUsage, "decode takes an image file and the PNG picture to make");
    const std::string &in = cl.files[0], &target = cl.files[1];
    files::WholeFileWriter out(target);
    if (!out.ok()) return io.fail(kCannotCreate, target + ": cannot write it: " + output_problem(out));
    int status = kOk;
    auto contents = load(io, in, kind_of(cl, in), status);
    if (!contents) return status;
    std::vector<std::uint8_t> png;
    std::string error;
    if (!png_from_picture(side_by_side(contents->frames), png, error)) return io.fail(kDataError, in + ": " + error);
    if (!finish_output(out, png, error)) return io.fail(kCannotCreate, target + ": cannot write it: " + error);
    return kOk;
}

int info_command(Io& io, const CommandLine& cl) {
    if (cl.files.empty()) return io.fail(kUsage, "info takes one or more image files");
    int worst = kOk;
    for (const std::string& path : cl.files) {
        int status = kOk;
        auto contents = load(io, path, kind_of(cl, path), status);
        if (!contents) {
            worst = std::max(worst, status);
            continue;
        }
        const Picture& first = contents->frames.front();
        const std::size_t n = contents->frames.size();
        io.out += path + ": " + kind_word(contents->kind) + ", " + std::to_string(first.width) + "x" +
                  std::to_string(first.height) + ", " + std::to_string(n) + (n == 1 ? " frame\n" : " frames\n");
        for (const std::string& note : contents->notes) io.out += "  note: " + note + "\n";
    }
    return worst;
}

}  // namespace

int run_brx_img(const std::vector<std::string>& args, std::string& out, std::string& err) {
    Io io{out, err};
    std::string error;
    auto cl = parse_args(args, error);
    if (!cl) return io.fail(kUsage, error + "\nTry 'brx-img --help'.");
    if (cl->help) {
        out += kUsageText;
        return kOk;
    }
    if (cl->version) {
        out += "brx-img " BRIX_VERSION " (Brixtanola image files)\n";
        return kOk;
    }
    if (cl->command == "encode") return encode_command(io, *cl);
    if (cl->command == "decode") return decode_command(io, *cl);
    if (cl->command == "info") return info_command(io, *cl);
    if (cl->command.empty()) return io.fail(kUsage, "no command given\nTry 'brx-img --help'.");
    return io.fail(kUsage, "unknown command '" + cl->command + "'\nTry 'brx-img --help'.");
}

}  // namespace imgfile
