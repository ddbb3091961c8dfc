// The image-file readers of the graphics objects, from any bytes: the shared
// block loader on a span, and each object's loader on a file of the emulated
// drive, drawing what it read.
//
// Input: a selector byte, two bytes of geometry, then the file.
//   selector bits 0-2: the reader (0 the block loader, 1 a ".btn" face,
//     2 an ".icn" icon, 3 an animated ".icn", 4 a bitmap, 5 a graphic
//     window's ".w" background); bits 3-4: the mode (640x480x16, 640x200x16,
//     320x200x256).
//   geometry: the shape asked of the block loader, or the window's size.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include "bgi/graphics.h"
#include "graphics/image_file.h"
#include "graphics/tbitmap.h"
#include "graphics/tgbutton.h"
#include "graphics/tgscreen.h"
#include "graphics/tgwindow.h"
#include "graphics/ticon.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

struct Drive {
    std::filesystem::path dir;
    std::unique_ptr<pc::Machine> machine;
    int mode = -1;

    Drive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brix-fuzz-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        pc::Config c;
        c.data_dir = dir.string();
        machine = std::make_unique<pc::Machine>(c);
        dos_startup();
        the_mouse.reset();
    }
    ~Drive() {
        closegraph();
        machine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void set_mode(int m) {
        if (m == mode) return;
        if (mode >= 0) closegraph();
        Tgscreen s;
        if (m == 0) s.vgahi();
        else if (m == 1) s.vgalo();
        else s.vga256();
        mode = m;
    }

    void write(const std::string& name, std::span<const std::uint8_t> bytes) {
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

Drive& drive() {
    static Drive d;
    return d;
}

void block_loader(std::span<const std::uint8_t> file, ImageShape want) {
    for (ImageLayout layout : {ImageLayout::Planes16, ImageLayout::Bytes256}) {
        for (ImageShape shape : {ImageShape{}, want}) {
            std::size_t length = check_image_block(file, layout, shape);
            ImageBlock block = take_image_block(file, layout, shape);
            if (length > file.size() || (length != 0) != (block != nullptr)) __builtin_trap();
            if (block) {
                ImageShape got = image_block_shape({block.get(), 4});
                if (image_block_length(got.width, got.height, layout) != length) __builtin_trap();
            }
        }
        std::vector<ImageBlock> frames = icon_frames(file, layout, 32);
        if (frames.size() > 32) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const int reader = data[0] & 7, mode = (data[0] >> 3 & 3) % 3;
    const int p1 = data[1], p2 = data[2];
    // The file, in a buffer of exactly its size so that a read past the
    // end is caught.
    const std::size_t n = size - 3;
    auto bytes = std::make_unique<std::uint8_t[]>(n ? n : 1);
    std::copy(data + 3, data + size, bytes.get());
    const std::span<const std::uint8_t> file(bytes.get(), n);

    if (reader == 0 || reader > 5) {
        block_loader(file, ImageShape{p1, p2});
        return 0;
    }
    Drive& d = drive();
    d.set_mode(mode);
    switch (reader) {
    case 1: {
        d.write("fuzz.btn", file);
        Tgbutton b;
        b.init(int16_t(p1), int16_t(p2), "fuzz", 1);
        b.show();
        b.press();
        break;
    }
    case 2: {
        d.write("fuzz.icn", file);
        Ticon icon;
        icon.init(int16_t(p1), int16_t(p2), "fuzz");
        icon.show();
        icon.select();
        break;
    }
    case 3: {
        d.write("fuzz.icn", file);
        Tanimicon icon;
        icon.init(int16_t(p1), int16_t(p2), "fuzz");
        for (int16_t i = -1; i <= 33; ++i) icon.frame(i);
        icon.select();
        break;
    }
    case 4: {
        d.write("fuzz.bmp", file);
        Tbitmap bitmap;
        bitmap.init(int16_t(p1), int16_t(p2));
        bitmap.load("fuzz.bmp");
        bitmap.show();
        bitmap.showxor();
        bitmap.hide();
        break;
    }
    case 5: {
        Tgwindow w(10, 10, int16_t(p1 + 1), int16_t(p2 + 1), 0, LIGHTGRAY, WHITE, BLUE, "fuzz");
        d.write(w.backfile(), file);
        w.hide();
        break;
    }
    }
    return 0;
}
