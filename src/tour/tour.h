// The tour: a second program on the library, showing what the demonstration
// never shows. Music plays from the sound queue throughout; the screens are
// graphic windows (dragged, resized, their background kept in a file),
// bitmaps (captured, saved, loaded, put in every write mode, moved, opened
// by a double click) and graphic check boxes and radio buttons, and the
// confirmation dialog asks before the tour ends.
#pragma once

class TourMusic;

// How a screen of the tour ended.
enum class TourStep { Next, Quit };

int tour_main();

TourStep windows_screen(TourMusic& music);
TourStep bitmaps_screen(TourMusic& music);
TourStep choices_screen(TourMusic& music);
// The confirmation dialog over the screen as it stands: true to end.
bool confirm_quit();

// The files the tour writes in the current directory, and deletes at its end.
inline constexpr const char* kTourBitmapFile = "TOUR.BMP";
inline constexpr const char* kMusicWindowTitle = "Music";
