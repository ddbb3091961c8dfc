// The sixteen graphics pointer shapes of the mouse object.
#pragma once
#include <cstdint>

struct PointerShapeRecord {
    uint16_t screen_mask[16];
    uint16_t cursor_mask[16];
    int16_t hot_x, hot_y;
};

// Shape n, 1-16; nullptr for any other number.
const PointerShapeRecord* pointer_shape(int n);
