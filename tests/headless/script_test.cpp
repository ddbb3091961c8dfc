// The script language: what each line means, and the messages for bad ones.
#include "host/headless/script.h"

#include <gtest/gtest.h>

#include "pc/keyboard.h"

namespace {

using host::Op;
using host::parse_duration;
using host::parse_script;

TEST(ScriptDurations, Units) {
    EXPECT_EQ(parse_duration("250ms"), 250 * pc::kMillisecond);
    EXPECT_EQ(parse_duration("2s"), 2 * pc::kSecond);
    EXPECT_EQ(parse_duration("0.5s"), pc::kSecond / 2);
    EXPECT_NEAR(double(*parse_duration("18t")) / pc::kSecond, 0.9887, 0.001);
    EXPECT_FALSE(parse_duration("30m"));
    EXPECT_EQ(parse_duration("30m", true), 1800 * pc::kSecond);
    for (const char* bad : {"", "s", "5", "-1s", "1x", "1e3s", "99999999999999s"})
        EXPECT_FALSE(parse_duration(bad)) << bad;
}

TEST(Script, CommandsAndComments) {
    std::string error;
    auto s = parse_script(
        "# a comment\n"
        "wait 100ms   # trailing comment\n"
        "until text \"Press <ENTER> \\\"now\\\"\" within 5s\n"
        "until exit\n"
        "key ENTER\n"
        "key c\n"
        "key F12\n"
        "type \"Ab\"\n"
        "hold ALT\n"
        "release RIGHT\n"
        "mouse 10 20\n"
        "press left\n"
        "release left\n"
        "click right 3 4\n"
        "click\n"
        "snap first-screen\n",
        error);
    ASSERT_TRUE(s) << error;
    const auto& c = s->commands;
    ASSERT_EQ(c.size(), 16u);
    EXPECT_EQ(c[0].op, Op::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].op, Op::UntilText);
    EXPECT_EQ(c[1].text, "Press <ENTER> \"now\"");
    EXPECT_EQ(c[1].duration, 5 * pc::kSecond);
    EXPECT_EQ(c[2].op, Op::UntilExit);
    EXPECT_EQ(c[3].scan, 0x1C);
    EXPECT_EQ(c[4].scan, 0x2E);
    EXPECT_EQ(c[5].scan, 0x58);
    EXPECT_EQ(c[6].scan, 0x1E);
    EXPECT_TRUE(c[6].shifted) << "'A' is typed with SHIFT";
    EXPECT_FALSE(c[7].shifted);
    EXPECT_EQ(c[8].op, Op::Hold);
    EXPECT_EQ(c[9].op, Op::Release);
    EXPECT_EQ(c[9].scan, pc::scan::kRight);
    EXPECT_TRUE(c[9].extended) << "a held grey key sends its E0h";
    EXPECT_EQ(c[10].op, Op::MouseMove);
    EXPECT_EQ(c[11].buttons, 1);
    EXPECT_EQ(c[12].op, Op::MouseRelease);
    EXPECT_EQ(c[13].buttons, 2);
    EXPECT_TRUE(c[13].has_position);
    EXPECT_EQ(c[14].buttons, 1);
    EXPECT_EQ(c[15].text, "first-screen");
}

TEST(Script, WaitsOnThePictureAndTheProgram) {
    std::string error;
    auto s = parse_script("until pixel 639 479 15\nuntil mode 0x12 within 2s\nuntil mode 3\nuntil idle within 500ms\n",
                          error);
    ASSERT_TRUE(s) << error;
    const auto& c = s->commands;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].op, Op::UntilPixel);
    EXPECT_EQ(c[0].x, 639);
    EXPECT_EQ(c[0].y, 479);
    EXPECT_EQ(c[0].word, 15);
    EXPECT_EQ(c[0].duration, 60 * pc::kSecond);
    EXPECT_EQ(c[1].op, Op::UntilMode);
    EXPECT_EQ(c[1].word, 0x12);
    EXPECT_EQ(c[1].duration, 2 * pc::kSecond);
    EXPECT_EQ(c[2].word, 3);
    EXPECT_EQ(c[3].op, Op::UntilIdle);
    EXPECT_EQ(c[3].duration, 500 * pc::kMillisecond);
}

TEST(Script, DefaultWithinIsSixtySeconds) {
    std::string error;
    auto s = parse_script("until text \"x\"", error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->commands[0].duration, 60 * pc::kSecond);
}

TEST(Script, TypeMapsUnicodeToTheCodePage) {
    std::string error;
    auto s = parse_script("type \"\xC3\xA9\"", error);  // é
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->commands[0].op, Op::Char);
    EXPECT_EQ(s->commands[0].word, 0x82);
    EXPECT_FALSE(parse_script("type \"\xE2\x82\xAC\"", error)) << "no euro sign in CP437";
}

TEST(Script, BadLinesNameTheirLine) {
    struct Bad {
        const char* script;
        const char* message;
    };
    for (const Bad& b : {Bad{"wait 1s\nwait soon", "2: bad duration"}, Bad{"frobnicate", "1: unknown command"},
                         Bad{"key HYPER", "1: unknown key"}, Bad{"until text \"x", "1: unterminated"},
                         Bad{"until text \"x\" within", "1: expected 'within"}, Bad{"mouse 1", "1: 'mouse' takes"},
                         Bad{"press thumb", "1: 'press' takes"}, Bad{"snap ../evil", "1: snap names"},
                         Bad{"hold SUPER", "1: unknown key"}, Bad{"until", "1: expected"},
                         Bad{"click 1 2 3", "1: 'click' takes"},
                         Bad{"until pixel 1 2", "1: 'until pixel' takes"},
                         Bad{"until pixel 1 2 256", "1: 'until pixel' takes"},
                         Bad{"until pixel -1 2 3", "1: 'until pixel' takes"},
                         Bad{"until mode vga", "1: 'until mode' takes"},
                         Bad{"until mode 0x", "1: 'until mode' takes"},
                         Bad{"until idle soon", "1: expected 'within"},
                         Bad{"until text \"\"", "1: 'until text' needs a text"},
                         Bad{"until text \"\xFF\"", "1: 'until text': the text is not UTF-8"},
                         Bad{"until text \"\xE2\x82\xAC\"", "1: 'until text': a character the PC cannot show"},
                         Bad{"mouse 1 +2", "1: 'mouse' takes"}}) {
        std::string error;
        EXPECT_FALSE(parse_script(b.script, error)) << b.script;
        EXPECT_EQ(error.rfind(b.message, 0), 0u) << b.script << " gave: " << error;
    }
}

}  // namespace
