// Tstring: a one-line text input field on the colour text screen.
//
// The field paints a bar `length` cells wide at (x, y), lets the user type
// and edit a string in it, and tells its caller which key ended the editing,
// so that a form can move from field to field. poll() never waits: it
// handles at most one waiting key. input(), forminput() and mouseinput()
// loop around it and differ only in which keys end them.
#pragma once
#include <cstdint>

#include "textui/keycodes.h"

class Tstring {
public:
    Tstring() = default;
    ~Tstring() = default;

    void init(int16_t x, int16_t y, int16_t length, int16_t caps);
    void setcolors(int16_t fg, int16_t bg);
    void show();
    void hide(int16_t bg);
    void poll();
    int input();
    int forminput();
    int mouseinput();
    int mousein();

    int enterpressed() const { return enterflag; }
    int escpressed() const { return escflag; }
    int tabpressed() const { return tabflag; }
    int uppressed() const { return upflag; }
    int downpressed() const { return downflag; }
    int isshown() const { return shown; }
    int isblankshown() const { return blankshown; }

    char* getstr() { return str; }
    // Copies at most `length` characters of s; nothing is redrawn.
    void setstr(const char* s);
    void clear();
    // Removes the character at 1-based position pos (no change when there is none).
    Tstring& delchar(int16_t pos);
    // Inserts c before the character at 0-based index (no change when the
    // buffer is full or the index lies behind the text).
    Tstring& inschar(int16_t index, char c);

    static constexpr int16_t kMaxLength = 80;

    // The field's state, open to its owner as plain members.
    // The text is the first member: a pointer to the object is a pointer to its text.
    char str[kMaxLength + 1] = {};
    char blank[kMaxLength + 1] = {};
    int16_t curx = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t length = 0;
    uint16_t caps = 0;
    uint16_t escflag = 0;
    uint16_t enterflag = 0;
    uint16_t tabflag = 0;
    uint16_t upflag = 0;
    uint16_t downflag = 0;
    uint16_t shown = 0;
    uint16_t blankshown = 0;
    uint16_t fresh = 0;
    uint16_t fg = 14;
    uint16_t bg = 1;

protected:
    // Stores the field's place, kept on its row of the screen.
    void place(int16_t x, int16_t y, int16_t length);
    void setblank();
    void clearflags();
    int16_t textlength() const;
    // True when a form loop must stop; TAB ends it only when tab_ends is set.
    bool formended(bool tab_ends) const;
    // Paints the empty bar unless it has been painted since the last clearing.
    void paintblank();
    static bool leftdown();

    // The loops around an editing step: until ENTER or ESC; and, for a form,
    // until ENTER, ESC, UP, DOWN (and TAB when tab_ends), or with `mouse`
    // until the left button is found down.
    template <class Step>
    int keyloop(Step step) {
        escflag = enterflag = tabflag = 0;
        while (!enterflag && !escflag) step();
        return 1;
    }
    template <class Step>
    int formloop(Step step, bool tab_ends, bool mouse) {
        clearflags();
        while (!formended(tab_ends)) {
            if (mouse && leftdown()) break;
            step();
        }
        return 1;
    }

private:
    void movecursor();
    void key_extended(int code);
    void key_backspace();
    void key_character(int c);
};
