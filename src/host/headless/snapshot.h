// What the screen shows, as text: for snapshots and `until text`.
#pragma once
#include <string>

#include "pc/display_view.h"


namespace host {

// The text screen as 25 lines of UTF-8 (empty in graphics modes).
std::string text_snapshot(const pc::DisplayView& d);

// True when `needle` (UTF-8) stands within one row of the text screen.
bool screen_shows(const pc::DisplayView& d, const std::string& needle);

// Writes NAME.txt (text modes) and NAME.png into `dir`. False with a message
// in `error` when a file cannot be written.
bool write_snapshot(const pc::DisplayView& d, const std::string& dir, const std::string& name, std::string& error);

// Writes what a person would see (the pointer included) as a PNG file.
bool write_snapshot_picture(const pc::DisplayView& d, const std::string& path, std::string& error);

}  // namespace host
