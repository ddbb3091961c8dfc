// Reading and writing the editor's pictures as the library's image files,
// in the emulated drive's current directory.
//
// Reading goes through the library's own image-block loader, so that what
// the editor opens is what a Tgbutton, Ticon, Tanimicon or Tbitmap would
// load; writing goes through the whole-or-nothing writer, so that a save
// that fails leaves the old file as it was. The byte forms are pure
// functions, testable without a drive.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kelvorad/document.h"

namespace kel {

// The format a file name asks for: ".btn" a button, ".icn" an icon, any
// other name a bitmap (case does not matter).
Format format_for_name(const std::string& name);

struct Opened {
    std::optional<Document> document;
    std::string message;  // why not, when there is no document; else notes, or ""
    bool missing = false; // there is no file of that name (a new one may be made)
};

// The file's bytes as a document of the format its name asks for (an
// ".icn" that is one 20x16 picture opens as a small icon).
Opened decode_file(std::span<const std::uint8_t> bytes, Format format);
// The file of the emulated drive. When there is none, the message says why:
// not found, outside the drive, a folder or other thing that is not a file,
// permission denied.
Opened open_file(const std::string& name);
// True when the emulated drive has a file of that name.
bool file_exists(const std::string& name);

// The format the document is saved in under `name`: the one the name asks
// for when the picture fits it; else none, with the reason.
std::optional<Format> format_for_saving(const Document& doc, const std::string& name, std::string& why);

// The bytes of the document's file. Frames that were read from a file and
// not changed keep the bytes they were read from.
std::vector<std::uint8_t> encode_file(const Document& doc);
// Writes the file whole or not at all; false with a message that says why
// when it could not be written (the old file is then untouched).
bool save_file(const Document& doc, const std::string& name, std::string& message);

// A file name as messages show it: a long one cut to its last characters,
// so that the cause after it stays on the message line.
std::string shown_name(const std::string& name);

}  // namespace kel
