// What the page host asks of the page's JavaScript (page_bridge.js, with
// BrixPage of brix_page.js on the page). brix_page_wait and
// brix_page_yield return to the browser and come back (Asyncify).
#pragma once
#include <cstdint>

// One input event of the page, as the page script queued it.
struct BrixPageEvent {
    std::int32_t kind;        // a BrixPageEventKind
    std::int32_t x, y;        // mouse: device pixels into the picture
    std::int32_t w, h;        //   the picture's size in the same pixels
    std::int32_t button;      // mouse: the driver's button bit
    char code[32];            // keys: KeyboardEvent.code, 0-terminated
};

enum BrixPageEventKind : std::int32_t {
    kPageKeyDown = 1,
    kPageKeyUp = 2,
    kPageMouseMove = 3,
    kPageButtonDown = 4,
    kPageButtonUp = 5,
    kPageBlur = 6,    // the page lost the focus: what is held goes up
    kPageResize = 7,  // the room for the picture changed
};

extern "C" {
// 1 in a page that has the page script (0 under node).
int brix_page_here();
double brix_page_now_ms();
// The mask for new files' modes: node's own, 022 in a page.
int brix_page_file_mask();
// Sleeps `ms` (or, -1, until an event), ending early at an input event or,
// with `wake_on_frame`, at the next animation frame.
void brix_page_wait(int ms, int wake_on_frame);
// Lets the browser run what waits (events, a frame), then comes back.
void brix_page_yield();
// The next queued event into `out`: 1, or 0 when there is none.
int brix_page_next_event(BrixPageEvent* out);
// 1 once an animation frame has come since the last present.
int brix_page_frame_ready();
// Shows rows [first, end) of a width x height picture of 0x00RRGGBB pixels.
void brix_page_present(const std::uint32_t* pixels, int width, int height, int first, int end);
// The room for the picture, in device pixels: out[0] wide, out[1] high.
void brix_page_room(int* out);
// Places the border band and the picture in device pixels, the band in `rgb`.
void brix_page_place(int border_w, int border_h, int picture_w, int picture_h, std::uint32_t rgb);
// The audio context's sample rate once the first click or key started it, else 0.
int brix_page_audio_rate();
// How much sound is queued ahead of what is heard, in milliseconds.
double brix_page_audio_ahead_ms();
// Queues `count` samples to play after those queued before.
void brix_page_audio_play(const std::int16_t* samples, int count);
}
