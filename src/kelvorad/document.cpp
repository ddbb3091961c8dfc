/*
 * Keeps a list of frames and the index of the one in front. The frame operations test their limits
 * before they touch anything, and leave current a valid index whenever the list is not empty.
 */
#include "kelvorad/document.h"

#include <utility>

namespace kel {

const char* format_name(Format f) {
    switch (f) {
        case Format::Icon: return "icon";
        case Format::SmallIcon: return "small icon";
        case Format::Button: return "button";
        default: return "bitmap";
    }
}

Document new_document(Format format, int width, int height) {
    Document d;
    d.format = format;
    if (format == Format::Icon) width = height = 32;
    if (format == Format::Button) width = height = 20;
    if (format == Format::SmallIcon) width = 20, height = 16;
    d.frames.push_back(Frame{Picture(width, height), {}});
    return d;
}

const Picture* Document::previous() const {
    if (frames.size() < 2) return nullptr;
    // Adding count() - 1 steps back without going negative: at frame 0 of 3, (0 + 2) % 3 gives 2.
    return &frames[std::size_t((current + count() - 1) % count())].pixels;
}

bool Document::add_frame() {
    if (!has_frames() || count() >= kMaxFrames) return false;
    frames.insert(frames.begin() + current + 1, Frame{Picture(width(), height()), {}});
    ++current;
    return true;
}

bool Document::duplicate_frame() {
    if (!has_frames() || count() >= kMaxFrames) return false;
    // The copy takes the source block along with the pixels.
    Frame copy = frames[std::size_t(current)];
    frames.insert(frames.begin() + current + 1, std::move(copy));
    ++current;
    return true;
}

bool Document::delete_frame() {
    if (count() < 2) return false;
    frames.erase(frames.begin() + current);
    // Deleting the last of 3 frames leaves current at 2 with a count of 2, so it drops to 1.
    if (current >= count()) current = count() - 1;
    return true;
}

bool Document::move_frame(int by) {
    const int to = current + by;
    if (to < 0 || to >= count() || by == 0) return false;
    std::swap(frames[std::size_t(current)], frames[std::size_t(to)]);
    current = to;
    return true;
}

void Document::step(int by) {
    if (frames.empty()) return;
    // In C++ the remainder of a negative number is negative: from 0 by -1 with 4 frames, -1 + 4
    // gives 3.
    current = ((current + by) % count() + count()) % count();
}

}  // namespace kel
