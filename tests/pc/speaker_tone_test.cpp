// The speaker's log names a tone by the frequency the program asked sound()
// for; a divisor programmed through the ports is logged as it sounds.
#include <vector>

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

// With no reader of the log, the host is handed every change and the PC
// keeps none of them: a tune played all day costs no memory.
TEST(SpeakerLog, KeepsNothingThatNoReaderAskedFor) {
    struct Heard : pc::Host {
        std::vector<std::uint32_t> hz;
        void on_speaker(const pc::SpeakerChange& change) override { hz.push_back(change.hz); }
    } heard;
    pc::Machine m(pc::Config{}, &heard);
    for (int i = 0; i < 1000; ++i) {
        sound(400 + i);
        nosound();
    }
    EXPECT_TRUE(m.speaker.log().empty());
    ASSERT_EQ(heard.hz.size(), 2000u);
    EXPECT_EQ(heard.hz[0], 400u);
    EXPECT_EQ(heard.hz[1998], 1399u);
    EXPECT_EQ(m.speaker.last_change().hz, 0u);
    m.set_host(nullptr);
}

}  // namespace
