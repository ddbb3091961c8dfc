// Tgraphic: its slots, the captured viewport, relocate and erase.
#include <string>

#include "graphics/tgraphic.h"
#include "graphics_fixture.h"

namespace {

// Records the order in which the base calls its virtual operations.
class Probe : public Tgraphic {
public:
    void place(int16_t dx, int16_t dy) override {
        log += "place ";
        Tgraphic::place(dx, dy);
    }
    void erase() override {
        log += "erase ";
        Tgraphic::erase();
    }
    int16_t rawx() const { return x; }
    int16_t rawy() const { return y; }
    std::string log;
};

using TgraphicTest = GraphicsScreen;

TEST_F(TgraphicTest, InitPlacesThroughTheSlotAndSetsThePen) {
    Probe g;
    g.init(30, 40, 12);
    EXPECT_EQ(g.log, "place ");
    EXPECT_EQ(g.getx(), 30);
    EXPECT_EQ(g.gety(), 40);
    EXPECT_EQ(g.getpen(), 12);
    g.draw();
    EXPECT_EQ(pix(30, 40), 12);
    EXPECT_EQ(the_mouse.visible, 1) << "draw shows the pointer after its write";
}

TEST_F(TgraphicTest, RelocateErasesThenPlacesAndDrawsNothing) {
    Probe g;
    g.init(30, 40, 12);
    g.draw();
    auto before = page();
    g.log.clear();
    g.relocate(50, 60);
    EXPECT_EQ(g.log, "erase place ");
    EXPECT_EQ(g.getx(), 50);
    EXPECT_EQ(g.gety(), 60);
    EXPECT_EQ(page(), before);
}

TEST_F(TgraphicTest, EraseLeavesScreenAndPen) {
    setbkcolor(BLUE);
    Tgraphic g;
    g.init(5, 5, 14);
    g.draw();
    auto before = page();
    g.erase();
    EXPECT_EQ(page(), before);
    EXPECT_EQ(g.getpen(), 14);
}

TEST_F(TgraphicTest, ViewportAtAnOffsetIsAddedByPlace) {
    setviewport(100, 50, 300, 200, 1);
    Probe g;
    setviewport(0, 0, 639, 479, 1);
    g.place(10, 10);
    EXPECT_EQ(g.rawx(), 110);
    EXPECT_EQ(g.rawy(), 60);
    EXPECT_EQ(g.getx(), 210);
    EXPECT_EQ(g.gety(), 110);
    g.restoreview();
    viewporttype vp;
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 100);
    EXPECT_EQ(vp.top, 50);
    EXPECT_EQ(vp.right, 300);
    EXPECT_EQ(vp.bottom, 200);
    EXPECT_EQ(vp.clip, 1);
}

TEST_F(TgraphicTest, SlotOrder) {
    // draw, place, erase: the first three entries of every graphics class's
    // table, which derived classes extend.
    struct Slots : Tgraphic {
        void draw() override { order += 'd'; }
        void place(int16_t, int16_t) override { order += 'p'; }
        void erase() override { order += 'e'; }
        std::string order;
    } s;
    Tgraphic& base = s;
    base.draw();
    base.init(0, 0, 0);
    base.relocate(0, 0);
    EXPECT_EQ(s.order, "dpep");
}

}  // namespace
