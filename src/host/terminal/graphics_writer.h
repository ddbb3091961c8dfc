// Shows a graphics page on the terminal through libchafa: as a sixel or
// kitty picture where the terminal can show one, else as coloured block
// symbols, which go through a ScreenWriter so that only the changed cells
// are written. The picture is scaled to the terminal, keeping its aspect.
#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include <vector>

#include "host/render/image.h"
#include "host/terminal/output_sink.h"
#include "host/terminal/screen_writer.h"
#include "pc/display_view.h"

namespace host::terminal {

enum class PixelProtocol { Symbols, Sixel, Kitty };

class GraphicsWriter {
public:
    explicit GraphicsWriter(ColourMode mode);
    ~GraphicsWriter();

    void resize(int columns, int rows);
    void invalidate();
    // The terminal told that it can show pictures this way.
    void offer(PixelProtocol p);
    PixelProtocol protocol() const { return protocol_; }

    // A whole picture costs the terminal (and libchafa) far more than a few
    // cells: pictures go out at most this many times a second.
    int max_frame_rate() const {
        return protocol_ == PixelProtocol::Symbols ? 30 : protocol_ == PixelProtocol::Sixel ? 15 : 10;
    }

    // Draws the visible page when it changed. Returns the bytes written.
    std::size_t present(const pc::DisplayView& d, OutputSink& out);

    // What takes the pictures off the terminal before text is drawn again.
    std::string_view clear_pictures() const;

    // The pixel of a `width` x `height` picture under a terminal cell: the
    // one under the cell's centre.
    void pc_pixel_at(int term_col, int term_row, int width, int height, int& x, int& y) const;
    // The same under a pixel of the terminal (a mouse report of mode 1016).
    void pc_pixel_at_pixel(int term_x, int term_y, int width, int height, int& x, int& y) const;
    // The terminal told the size of its cells in pixels.
    bool cell_pixels_known() const { return cell_px_known_; }
    int cell_pixel_width() const { return cell_px_w_; }
    int cell_pixel_height() const { return cell_px_h_; }

private:
    struct Chafa;
    void fit(int width, int height);
    std::size_t present_symbols(OutputSink& out);
    std::size_t present_pixels(OutputSink& out);
    // A point of the terminal, in pixels, as a pixel of the picture.
    void picture_point(double term_x, double term_y, int width, int height, int& x, int& y) const;

    std::unique_ptr<Chafa> chafa_;
    ColourMode mode_;
    PixelProtocol protocol_ = PixelProtocol::Symbols;
    ScreenWriter symbols_;
    TextScreen cells_;
    Image picture_, shown_;       // what the PC shows, what the terminal shows
    std::vector<std::uint8_t> rgb_;
    bool dirty_ = true;
    int term_cols_ = 80, term_rows_ = 25, cell_px_w_ = 10, cell_px_h_ = 20;
    bool cell_px_known_ = false;
    int canvas_cols_ = 0, canvas_rows_ = 0, origin_col_ = 0, origin_row_ = 0;
    int fitted_w_ = 0, fitted_h_ = 0;
};

}  // namespace host::terminal
