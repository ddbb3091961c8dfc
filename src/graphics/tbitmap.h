// A rectangular screen image: captured from the screen or loaded from a
// file, saved to a file, put on the screen in any write mode, moved, and
// clicked on.
//
// A bitmap file is exactly one image block (width-1, height-1, pixels) and
// nothing else. save() writes it whole or not at all; load() takes a file
// only when it holds the whole block its header describes, and otherwise
// leaves the bitmap empty.
#pragma once
#include <cstdint>

#include "graphics/tgraphic.h"

class Tbitmap : public Tgraphic {
public:
    Tbitmap() = default;
    ~Tbitmap();
    Tbitmap(const Tbitmap&) = delete;
    Tbitmap& operator=(const Tbitmap&) = delete;

    // The position; empty, not shown, a new click series.
    void init(int16_t x, int16_t y);
    // The screen rectangle into a new image; 0 when there is no memory for
    // it (the bitmap is then empty).
    int16_t capture(int16_t left, int16_t top, int16_t right, int16_t bottom);
    void load(const char* filename);
    void save(const char* filename);

    // Puts the image at the position in a write mode; nothing without one.
    void show();     // COPY_PUT
    void showxor();  // XOR_PUT
    void showor();   // OR_PUT
    void showand();  // AND_PUT
    void shownot();  // NOT_PUT
    int16_t shown() const { return isshown; }
    // XORs the image off again when shown: the screen comes back exactly
    // after showxor() only.
    void hide();
    void move(int16_t x, int16_t y);      // hide, then show at the new place
    void setpos(int16_t x, int16_t y);    // draws nothing
    int16_t xpos() const { return x; }
    int16_t ypos() const { return y; }
    int16_t getw() const { return xextent; }  // width - 1
    int16_t geth() const { return yextent; }  // height - 1

    // The pointer strictly inside the image (its edge pixels are out).
    int16_t inside();
    // Counts the presses of the left button on the image: a press within
    // 9 ticks of the last one adds to the series, a later one starts a new
    // one. 1 when the pointer is inside.
    int16_t poll();
    int16_t singleclick();  // inside, and one press in the series so far
    int16_t doubleclick();  // inside, and two or more: then the series ends

public:  // the object's state
    int16_t xextent = 0;
    int16_t yextent = 0;
    uint16_t size = 0;
    uint8_t* image = nullptr;  // far heap
    int16_t isshown = 0;
    int16_t clicks = 0;
    int32_t lastclick = 0;

private:
    void put(int op);
    void release();
};
