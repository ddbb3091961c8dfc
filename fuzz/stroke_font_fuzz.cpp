// The reader of stroked font files, from any bytes: the bytes are copied
// into a buffer of exactly their size, so a read past the end is caught.
#include <cstdint>
#include <cstring>
#include <memory>

#include "bgi/stroke_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_unique<std::uint8_t[]>(size ? size : 1);
    if (size) std::memcpy(bytes.get(), data, size);
    auto font = bgi::parse_stroke_font(bytes.get(), size);
    if (font) {
        if (font->glyphs.empty() || font->glyphs.size() > std::size_t(bgi::StrokeFont::kMaxGlyphs)) __builtin_trap();
        if (font->top > font->baseline) __builtin_trap();
        for (int c = 0; c < 256; ++c)
            if (!font->glyph(static_cast<unsigned char>(c))) __builtin_trap();
    }
    return 0;
}
