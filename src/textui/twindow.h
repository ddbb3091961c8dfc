// A framed, optionally titled and shadowed window on the colour text screen
// that saves the cells it covers and gives them back when it is hidden.
#pragma once
#include <cstdint>
#include <memory>

// Border and divider styles, divider orientations.
constexpr int16_t SINGLE = 0;
constexpr int16_t DOUBLE = 1;
constexpr int16_t HOR = 0;
constexpr int16_t VER = 1;

class Twindow {
public:
    Twindow() = default;
    ~Twindow() = default;  // releases the save buffer; the screen keeps what was drawn
    Twindow(const Twindow&) = delete;
    Twindow& operator=(const Twindow&) = delete;

    void init(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fg, int16_t bg,
              int16_t shadow, int16_t shadowattr);
    void setborder(int16_t style) { borderstyle = style; }
    int16_t getborder() const { return borderstyle; }
    void title(const char* text);
    int16_t hastitle() const { return titled; }

    void border();  // frame, title and shadow; the caller hides the pointer
    void fill();    // clears the interior to spaces on bg; the caller hides the pointer
    void show();
    void zoom();
    void hide();
    int16_t isvisible() const { return visible; }

    void wprint(int16_t x, int16_t y, int16_t fg, int16_t bg, const char* text);
    void wprintc(int16_t row, int16_t fg, int16_t bg, const char* text);
    void divider(int16_t orientation, int16_t style, int16_t position);
    void setfg(int16_t c);
    void setbg(int16_t c);
    int16_t getfg() const { return fg; }
    int16_t getbg() const { return bg; }

    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
    uint16_t fg = 0;
    uint16_t bg = 0;
    uint16_t hasshadow = 0;
    uint16_t shadowattr = 0;
    uint16_t savesize = 0;
    char titletext[16] = {};
    uint16_t titled = 0;
    uint16_t borderstyle = SINGLE;
    uint16_t visible = 0;
    std::unique_ptr<uint8_t[]> savebuf;  // the saved screen area, or null

protected:
    // The rectangle the window and its shadow can change, cut to the screen.
    struct Area {
        int left = 0, top = 0, right = -1, bottom = -1;
        bool empty() const { return right < left || bottom < top; }
        int cells() const { return empty() ? 0 : (right - left + 1) * (bottom - top + 1); }
    };
    Area covered_area() const;
    // Obtains a buffer for the covered area now (reusing one of the right
    // size); false when none can be had.
    bool obtain_buffer();
    // Copies the covered area of the screen into the buffer, obtaining it
    // first when needed.
    void save_screen();

private:
    Area saved_;  // the screen rectangle that savebuf holds
    std::size_t bufsize_ = 0;
};
