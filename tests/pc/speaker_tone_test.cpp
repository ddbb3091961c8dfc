// The speaker's log names a tone by the frequency the program asked sound()
// for; a divisor programmed through the ports is logged as it sounds.
#include "support/pc_fixture.h"

namespace {

class SpeakerToneTest : public PcTest {};

TEST_F(SpeakerToneTest, ToneIsLoggedAtTheFrequencyAskedFor) {
    for (unsigned hz : {40000u, 41000u, 2001u, 440u, 19u}) {
        sound(hz);
        ASSERT_FALSE(m().speaker.log().empty());
        EXPECT_EQ(m().speaker.log().back().hz, hz);
        nosound();
    }
}

TEST_F(SpeakerToneTest, ADivisorSetThroughThePortsIsLoggedAsItSounds) {
    sound(40000);  // divisor 29
    nosound();
    outportb(0x43, 0xB6);
    outportb(0x42, 29);
    outportb(0x42, 0);
    outportb(0x61, inportb(0x61) | 3);
    EXPECT_EQ(m().speaker.log().back().hz, 40000u) << "the same divisor as sound() set: still its tone";
    outportb(0x42, 30);
    outportb(0x42, 0);
    EXPECT_EQ(m().speaker.log().back().hz, 39773u) << "1193182 / 30, rounded";
    nosound();
}

}  // namespace
