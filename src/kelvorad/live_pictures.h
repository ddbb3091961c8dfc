// The library's own picture objects, shown from the editor's pictures
// rather than from files: the real-size view (a Ticon, or a Tgbutton for a
// button picture) and the animated preview (a Tanimicon).
#pragma once
#include <vector>

#include "graphics/image_file.h"
#include "graphics/tgbutton.h"
#include "graphics/ticon.h"
#include "kelvorad/document.h"

namespace kel {

// The 16-colour image block of a picture, as getimage() would have made it.
ImageBlock picture_block(const Picture& p);

class LiveIcon : public Ticon {
public:
    void place_at(int16_t x, int16_t y) { this->x = x, this->y = y; }
    void set(const Picture& p) { image = picture_block(p); }
};

class LiveButton : public Tgbutton {
public:
    void place_at(int16_t x, int16_t y);
    void set(const Picture& p) { picture = picture_block(p); }
};

class PreviewIcon : public Tanimicon {
public:
    void place_at(int16_t x, int16_t y) { this->x = x, this->y = y; }
    // The document's frames become the icon's.
    void set(const Document& doc);
    int16_t count() const { return int16_t(last + 1); }
};

}  // namespace kel
