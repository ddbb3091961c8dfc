// The incremental renderer gives render_screen's picture after any
// sequence of changes to the display, and reports where it redrew.
#include "host/render/incremental_renderer.h"

#include <functional>
#include <random>

#include "render_fixture.h"

namespace render_test {
namespace {

class IncrementalRender : public RenderTest {
protected:
    void expect_same_as_full(const char* what, int step) {
        host::Image full;
        host::render_screen(m, full);
        ASSERT_EQ(image.width, full.width) << what << " at step " << step;
        ASSERT_EQ(image.height, full.height) << what << " at step " << step;
        ASSERT_TRUE(image.pixels == full.pixels) << what << " at step " << step;
    }
    host::IncrementalRenderer renderer;
};

TEST_F(IncrementalRender, MatchesTheFullPictureThroughRandomChanges) {
    std::mt19937 rng(1234);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    bool pointer_shown = false;
    int written_page = 0;  // the page the "pixels" step writes
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a cell", [&] { put_cell(pick(m.vga.mode().columns), pick(25), std::uint8_t(pick(256)), std::uint8_t(pick(256))); }},
        {"a run of cells", [&] { for (int i = 0, r = pick(25); i < 30; ++i) put_cell(i, r, 'x', std::uint8_t(i * 9)); }},
        {"the DAC", [&] { m.vga.dac[std::size_t(pick(64))] = {std::uint8_t(pick(64)), std::uint8_t(pick(64)), std::uint8_t(pick(64))}; }},
        {"a palette register", [&] { m.vga.palette[std::size_t(pick(16))] = std::uint8_t(pick(64)); }},
        {"blinking", [&] { m.vga.blink = !m.vga.blink; }},
        {"the cursor position", [&] {
             m.memory.set_bda_byte(pc::bda::kCursorPos, std::uint8_t(pick(82)));
             m.memory.set_bda_byte(pc::bda::kCursorPos + 1, std::uint8_t(pick(26)));
         }},
        {"the cursor shape", [&] {
             const std::uint8_t shapes[][2] = {{6, 7}, {0, 7}, {0x20, 7}, {0, 15}, {12, 13}, {9, 2}};
             const auto& s = shapes[pick(6)];
             m.vga.cursor_start = s[0], m.vga.cursor_end = s[1];
         }},
        {"time", [&] { m.wait_until(m.now() + pc::Nanos(pick(12)) * m.vga.mode().frame_period); }},
        {"the pointer", [&] {
             if (!pointer_shown) show_pointer(), pointer_shown = true;
             m.mouse.host_move(pick(640), pick(200));
         }},
        {"display off and on", [&] { m.vga.display_on = !m.vga.display_on; }},
        {"the mode", [&] {
             const std::uint8_t modes[] = {3, 1, 3, 0x12, 0x13};
             set_mode(modes[pick(5)]);
             if (!m.vga.text_mode())
                 for (int p = 0; p < 2; ++p)
                     for (std::size_t i = 0; i < m.vga.page_size(); ++i) m.vga.page(p)[i] = std::uint8_t(i / 7 + p);
             pointer_shown = false;
             written_page = 0;
         }},
        {"pixels", [&] {
             if (m.vga.text_mode()) return;
             std::uint8_t* page = m.vga.page(written_page);
             const std::size_t at = std::size_t(pick(int(m.vga.page_size())));
             for (std::size_t i = at; i < std::min(at + 900, m.vga.page_size()); ++i) page[i] = std::uint8_t(rng());
         }},
        {"the visual page", [&] {
             if (!m.vga.text_mode()) m.vga.show_page(pick(2)), written_page = pick(m.vga.mode().pages);
         }},
    };
    for (int step = 0; step < 600; ++step) {
        const auto& [what, change] = changes[std::size_t(pick(int(std::size(changes))))];
        change();
        renderer.render(m, image);
        expect_same_as_full(what, step);
        if (HasFatalFailure()) return;
    }
}

TEST_F(IncrementalRender, RedrawsOnlyWhatChanged) {
    m.vga.cursor_start = 0x20;  // no cursor yet
    fill_screen(' ', 0x07);
    EXPECT_EQ(renderer.render(m, image).end, 400) << "the first picture is drawn whole";
    EXPECT_TRUE(renderer.render(m, image).empty()) << "nothing changed";
    const auto expect_area = [&](const char* what, int first, int end, int left, int right) {
        const host::ChangedArea r = renderer.render(m, image);
        EXPECT_EQ(r.first, first) << what;
        EXPECT_EQ(r.end, end) << what;
        EXPECT_EQ(r.left, left) << what;
        EXPECT_EQ(r.right, right) << what;
        expect_same_as_full(what, 0);
    };
    put_cell(10, 7, 'A', 0x1E);
    expect_area("one cell", 7 * 16, 8 * 16, 10 * 9, 11 * 9);
    put_cell(3, 2, 'B', 0x1E);
    put_cell(60, 9, 'C', 0x1E);
    expect_area("two cells in different rows", 2 * 16, 10 * 16, 3 * 9, 61 * 9);
    put_cell(20, 4, 'D', 0x8E);  // blinking
    renderer.render(m, image);
    m.wait_until(m.now() + 16 * m.vga.mode().frame_period);
    expect_area("the blink phase: its cell", 4 * 16, 5 * 16, 20 * 9, 21 * 9);
    put_cell(20, 4, 'D', 0x0E);  // blinking no more
    m.vga.cursor_start = 6, m.vga.cursor_end = 7;
    m.memory.set_bda_byte(pc::bda::kCursorPos, 33);
    m.memory.set_bda_byte(pc::bda::kCursorPos + 1, 12);
    renderer.render(m, image);
    m.wait_until(m.now() + 8 * m.vga.mode().frame_period);
    expect_area("the cursor phase: its cell", 12 * 16, 13 * 16, 33 * 9, 34 * 9);
    m.vga.dac[1] = {1, 2, 3};  // colours change everywhere
    expect_area("a colour", 0, 400, 0, 720);
    EXPECT_TRUE(renderer.render(m, image).empty());

    set_mode(0x12);
    renderer.render(m, image);
    m.vga.page(0)[100 * 640 + 5] = 9;
    const host::ChangedArea line = renderer.render(m, image);
    EXPECT_EQ(line.first, 100);
    EXPECT_EQ(line.end, 101);
    EXPECT_EQ(line.right - line.left, 640) << "graphics lines are redrawn whole";
    EXPECT_TRUE(renderer.render(m, image).empty());
}

// Lines written through the marks, few or nearly all of the page (where
// the renderer draws it whole rather than compare line after line), some
// of them left as they were.
TEST_F(IncrementalRender, MarkedLinesFewOrManyGiveTheFullPicture) {
    set_mode(0x12);
    renderer.render(m, image);
    for (int lines : {3, 200, 430, 470, 480}) {
        SCOPED_TRACE(std::to_string(lines) + " lines written");
        std::uint8_t* page = m.vga.marked_page(0);
        for (int i = 0; i < lines; ++i) {
            const int y = i * 480 / lines;
            if (i % 5 != 0) std::fill_n(page + y * 640, 640, std::uint8_t(y + lines));
            m.vga.marks(0).mark_row(y);
        }
        const host::ChangedArea area = renderer.render(m, image);
        expect_same_as_full("marked lines", lines);
        EXPECT_FALSE(area.empty());
        EXPECT_TRUE(renderer.render(m, image).empty());
    }
}

}  // namespace
}  // namespace render_test
