// A window of the 16-colour graphics mode: a body, a red patterned frame, a
// title bar and a close box. Showing it keeps the screen beneath; that
// background can be moved out to a file named after the title while the
// window stays up, and hiding the window puts it back, from memory or from
// the file. The window is dragged by its title bar and resized by its
// bottom-right corner, a dotted outline following the pointer meanwhile.
//
// The background file is the title followed by ".w", in the current
// directory; it holds one image block of the window's rectangle and nothing
// else, and is written whole or not at all. Windows of one title share it.
// A title that makes no file name of its own there (empty, longer than 15
// characters, or with a character other than a letter, a digit or one of
// _ - ! # $ % & ' ( ) @ ^ ` { } ~) has no background file: saveback()
// returns 0 and keeps the background in memory.
#pragma once
#include <cstdint>
#include <string>

#include "graphics/tbox.h"
#include "graphics/tgraphic.h"

class Tgwindow : public Tgraphic {
public:
    // Stores everything (the title cut at 47 characters); draws nothing.
    Tgwindow(int16_t x, int16_t y, int16_t width, int16_t height, int16_t extra, int16_t bodycolor,
             int16_t titlefg, int16_t titlebg, const char* title);
    ~Tgwindow();
    Tgwindow(const Tgwindow&) = delete;
    Tgwindow& operator=(const Tgwindow&) = delete;

    // Keeps the screen beneath, then draws the window. Without the memory
    // for it (or for a background of 32767 bytes or more): a beep, and the
    // window drawn over the screen with nothing kept. Shown again at the
    // same place and size it only repaints; moved or resized meanwhile
    // (through the members), it first puts the old place's background back.
    void show();
    void paint();  // draws the window, keeps nothing
    // Puts the background back where it was kept, from the file (at the
    // window's place) when it is not in memory. A window with no background
    // to put back stays as it is.
    void hide();
    // Writes the background to the file and lets go of the memory: 1, or 0
    // when there is no background in memory or the file cannot be written.
    int16_t saveback();
    // Reads the background from the file: 1, or 0 when the file is missing,
    // is not a block of this window's size, or there is no memory for it.
    int16_t loadback();

    int16_t inclose();   // the pointer on the close box
    int16_t incorner();  // on the 5x5 bottom-right corner
    int16_t intitle();   // on the title bar within its edges
    // While the left button is held: the outline follows the pointer; then
    // the window is shown at the new place (kept inside the screen) or size
    // (at least the title's width + 30 by 25).
    void move();
    void resize();

    int16_t getwidth() const { return width; }
    int16_t getheight() const { return height; }
    // The background file's DOS name, "" when the title gives none.
    std::string backfile() const;

public:  // the object's state
    Tbox closebox;
    int16_t width;
    int16_t height;
    int16_t extra;
    int16_t bodycolor;
    int16_t titlefg;
    int16_t titlebg;
    char titletext[48];
    uint8_t* back = nullptr;  // far heap

private:
    // The background in memory was kept at this place and size.
    bool back_is_here() const;
    void keep_back_place();

    int16_t backx = 0, backy = 0;

    void drawwindow();
    void outline(int right, int bottom);
    void release();
};

// The file name for a window's background: the title and ".w"; "" for a
// title that gives none (see above).
std::string gwindow_file_name(const char* title);
