#include "host/terminal/graphics_writer.h"

#include <chafa.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "host/render/renderer.h"
#include "host/terminal/terminal_session.h"

namespace host::terminal {
namespace {

// `from` averaged down to w x h (at most its own size), as packed RGB.
void scale_down(const Image& from, int w, int h, std::vector<std::uint8_t>& rgb) {
    rgb.resize(std::size_t(w) * h * 3);
    std::vector<int> x0(std::size_t(w) + 1);
    for (int x = 0; x <= w; ++x) x0[x] = x * from.width / w;
    std::uint8_t* o = rgb.data();
    for (int y = 0; y < h; ++y) {
        int ya = y * from.height / h, yb = std::max((y + 1) * from.height / h, ya + 1);
        for (int x = 0; x < w; ++x) {
            int xa = x0[x], xb = std::max(x0[x + 1], xa + 1);
            unsigned r = 0, g = 0, b = 0;
            for (int sy = ya; sy < yb; ++sy) {
                const std::uint32_t* p = &from.pixels[std::size_t(sy) * from.width];
                for (int sx = xa; sx < xb; ++sx) {
                    r += (p[sx] >> 16) & 0xFF;
                    g += (p[sx] >> 8) & 0xFF;
                    b += p[sx] & 0xFF;
                }
            }
            unsigned n = unsigned((yb - ya) * (xb - xa));
            *o++ = std::uint8_t(r / n);
            *o++ = std::uint8_t(g / n);
            *o++ = std::uint8_t(b / n);
        }
    }
}

}  // namespace

struct GraphicsWriter::Chafa {
    ChafaTermInfo* term = nullptr;
    ChafaSymbolMap* symbols = nullptr;
    ChafaCanvas* canvas = nullptr;
    ChafaPixelMode canvas_mode = CHAFA_PIXEL_MODE_SYMBOLS;

    Chafa() {
        gchar** env = g_get_environ();
        ChafaTermDb* db = chafa_term_db_get_default();
        term = chafa_term_db_detect(db, env);
        ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
        chafa_term_info_supplement(term, fallback);
        chafa_term_info_unref(fallback);
        g_strfreev(env);
        chafa_set_n_threads(1);  // a frame is small; threads cost more than they give
        symbols = chafa_symbol_map_new();
        chafa_symbol_map_add_by_tags(symbols, ChafaSymbolTags(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE));
        chafa_symbol_map_remove_by_tags(symbols, ChafaSymbolTags(CHAFA_SYMBOL_TAG_WIDE | CHAFA_SYMBOL_TAG_AMBIGUOUS));
    }
    ~Chafa() {
        if (canvas) chafa_canvas_unref(canvas);
        chafa_symbol_map_unref(symbols);
        chafa_term_info_unref(term);
    }
    void make_canvas(int cols, int rows, int cell_w, int cell_h, ChafaPixelMode mode) {
        if (canvas) chafa_canvas_unref(canvas);
        ChafaCanvasConfig* config = chafa_canvas_config_new();
        chafa_canvas_config_set_geometry(config, cols, rows);
        chafa_canvas_config_set_cell_geometry(config, cell_w, cell_h);
        chafa_canvas_config_set_symbol_map(config, symbols);
        chafa_canvas_config_set_pixel_mode(config, mode);
        chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
        chafa_canvas_config_set_work_factor(config, 0.2f);  // frames, not stills: speed over finesse
        canvas = chafa_canvas_new(config);
        chafa_canvas_config_unref(config);
        canvas_mode = mode;
    }
    bool can(ChafaTermSeq seq) const { return chafa_term_info_have_seq(term, seq); }
};

GraphicsWriter::GraphicsWriter(ColourMode mode) : chafa_(std::make_unique<Chafa>()), mode_(mode), symbols_(mode) {
    // Terminals that chafa knows to show pictures; a reply at start-up may
    // offer more.
    if (chafa_->can(CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1) && std::getenv("KITTY_WINDOW_ID"))
        protocol_ = PixelProtocol::Kitty;
}

GraphicsWriter::~GraphicsWriter() = default;

void GraphicsWriter::resize(int columns, int rows) {
    term_cols_ = std::max(columns, 1);
    term_rows_ = std::max(rows, 1);
    winsize ws{};
    if (ioctl(TerminalSession::kOutputFd, TIOCGWINSZ, &ws) == 0 && ws.ws_xpixel > 0 && ws.ws_ypixel > 0) {
        cell_px_w_ = std::max(1, ws.ws_xpixel / term_cols_);
        cell_px_h_ = std::max(1, ws.ws_ypixel / term_rows_);
        cell_px_known_ = true;
    }
    symbols_.resize(columns, rows);
    fitted_w_ = fitted_h_ = 0;
    dirty_ = true;
}

void GraphicsWriter::invalidate() {
    symbols_.invalidate();
    dirty_ = true;
}

void GraphicsWriter::offer(PixelProtocol p) {
    // Sixel before kitty where both are offered: a PC picture has at most
    // 256 colours, which sixel carries exactly in a few kilobytes, where
    // libchafa's kitty pictures are raw RGBA (about 1.8 MB for a page).
    if (p == PixelProtocol::Sixel || (p == PixelProtocol::Kitty && protocol_ == PixelProtocol::Symbols)) {
        if (protocol_ != p) fitted_w_ = 0;
        protocol_ = p;
        dirty_ = true;
    }
}

void GraphicsWriter::fit(int width, int height) {
    if (width == fitted_w_ && height == fitted_h_) return;
    fitted_w_ = width;
    fitted_h_ = height;
    // The most cells that hold the picture with its aspect, a cell being
    // cell_px_w_ by cell_px_h_ pixels.
    // A sixel picture that reaches the last line would scroll the screen.
    int max_rows = protocol_ == PixelProtocol::Sixel ? std::max(term_rows_ - 1, 1) : term_rows_;
    double picture_aspect = double(width) / height;
    int cols = term_cols_, rows = int(cols / picture_aspect * cell_px_w_ / cell_px_h_);
    if (rows > max_rows) {
        rows = max_rows;
        cols = int(rows * picture_aspect * cell_px_h_ / cell_px_w_);
    }
    canvas_cols_ = std::clamp(cols, 1, term_cols_);
    canvas_rows_ = std::clamp(rows, 1, max_rows);
    origin_col_ = (term_cols_ - canvas_cols_) / 2;
    origin_row_ = (term_rows_ - canvas_rows_) / 2;
    ChafaPixelMode mode = protocol_ == PixelProtocol::Kitty   ? CHAFA_PIXEL_MODE_KITTY
                          : protocol_ == PixelProtocol::Sixel ? CHAFA_PIXEL_MODE_SIXELS
                                                              : CHAFA_PIXEL_MODE_SYMBOLS;
    chafa_->make_canvas(canvas_cols_, canvas_rows_, cell_px_w_, cell_px_h_, mode);
    cells_.columns = canvas_cols_;
    cells_.rows = canvas_rows_;
    cells_.cell_width = 1;
    cells_.cells.assign(std::size_t(canvas_cols_) * canvas_rows_, TermCell{});
    cells_.cursor = {};
    symbols_.invalidate();
    dirty_ = true;
}

std::size_t GraphicsWriter::present(const pc::DisplayView& d, OutputSink& out) {
    render_screen(d, picture_);
    if (!dirty_ && picture_.width == shown_.width && picture_.pixels == shown_.pixels) return 0;
    fit(picture_.width, picture_.height);
    // Symbols: libchafa looks at 8x8 pixels a cell; averaging the page down
    // to that here costs a fraction of what its own scaling does.
    int w = picture_.width, h = picture_.height;
    if (protocol_ == PixelProtocol::Symbols) {
        w = std::min(w, canvas_cols_ * 8);
        h = std::min(h, canvas_rows_ * 8);
    }
    scale_down(picture_, w, h, rgb_);
    chafa_canvas_draw_all_pixels(chafa_->canvas, CHAFA_PIXEL_RGB8, rgb_.data(), w, h, w * 3);
    std::size_t n = protocol_ == PixelProtocol::Symbols ? present_symbols(out) : present_pixels(out);
    std::swap(shown_, picture_);
    dirty_ = false;
    return n;
}

std::size_t GraphicsWriter::present_symbols(OutputSink& out) {
    for (int r = 0; r < canvas_rows_; ++r)
        for (int c = 0; c < canvas_cols_; ++c) {
            gint fg = 0, bg = 0;
            chafa_canvas_get_colors_at(chafa_->canvas, c, r, &fg, &bg);
            auto rgb = [](gint v) { return Rgb{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)}; };
            cells_.at(c, r) = {chafa_canvas_get_char_at(chafa_->canvas, c, r), rgb(fg), rgb(bg)};
        }
    return symbols_.present(cells_, out);
}

std::size_t GraphicsWriter::present_pixels(OutputSink& out) {
    GString* s = chafa_canvas_print(chafa_->canvas, chafa_->term);
    std::string frame = "\x1b[?2026h";
    if (dirty_) frame += "\x1b[0m\x1b[?25l\x1b[2J";
    frame += clear_pictures();  // kitty: free the picture before
    frame += "\x1b[" + std::to_string(origin_row_ + 1) + ";" + std::to_string(origin_col_ + 1) + "H";
    frame.append(s->str, s->len);
    frame += "\x1b[?2026l";
    g_string_free(s, TRUE);
    out.write(frame);
    return frame.size();
}

std::string_view GraphicsWriter::clear_pictures() const {
    // Kitty keeps its pictures through a clear of the screen.
    return protocol_ == PixelProtocol::Kitty ? std::string_view("\x1b_Ga=d,d=A,q=2\x1b\\") : std::string_view();
}

void GraphicsWriter::pc_pixel_at(int term_col, int term_row, int width, int height, int& x, int& y) const {
    picture_point((term_col + 0.5) * cell_px_w_, (term_row + 0.5) * cell_px_h_, width, height, x, y);
}

void GraphicsWriter::pc_pixel_at_pixel(int term_x, int term_y, int width, int height, int& x, int& y) const {
    picture_point(term_x + 0.5, term_y + 0.5, width, height, x, y);
}

void GraphicsWriter::picture_point(double term_x, double term_y, int width, int height, int& x, int& y) const {
    // The picture fills its canvas of cells, from the canvas's corner.
    const double w = std::max(canvas_cols_, 1) * double(cell_px_w_), h = std::max(canvas_rows_, 1) * double(cell_px_h_);
    const double fx = (term_x - origin_col_ * cell_px_w_) / w, fy = (term_y - origin_row_ * cell_px_h_) / h;
    x = std::clamp(int(std::floor(fx * width)), 0, std::max(width - 1, 0));
    y = std::clamp(int(std::floor(fy * height)), 0, std::max(height - 1, 0));
}

}  // namespace host::terminal
