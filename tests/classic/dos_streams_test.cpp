// A classic program's standard streams on the emulated DOS: what it prints
// stands on the screen in text and graphics modes and reaches the host's
// standard output; what it reads is typed at the keyboard, a line at a time.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "bgi/graphics.h"
#include "classic/internal/dos_streams.h"
#include "pc/machine.h"

extern const std::uint8_t bios_font_8x16[256 * 16];

namespace {

// Keeps the program's output, and types keys as a person would: as many as
// the BIOS buffer takes, the rest when it has room again (looking again a
// millisecond later, so that a PC that waits with a full buffer moves on).
class TypistHost : public pc::Host {
public:
    void on_output(int handle, std::string_view bytes) override { (handle == 2 ? err : out) += bytes; }
    pc::Nanos next_service() const override { return keys.empty() ? pc::kNever : next_look; }
    void service(pc::HostPort port) override {
        pc::HostInput input = port.input();
        while (!keys.empty() && input.type(word(keys.front()))) keys.erase(0, 1);
        next_look = port.now() + pc::kMillisecond;
    }
    pc::Nanos next_look = 0;
    static std::uint16_t word(char c) { return std::uint16_t(c == '\r' ? 0x1C0D : c == '\b' ? 0x0E08 : std::uint8_t(c)); }
    std::string out, err, keys;
};

class DosStreams : public ::testing::Test {
protected:
    DosStreams() { classic::install_dos_streams(); }
    ~DosStreams() override { classic::remove_dos_streams(); }

    // Back to the host's streams before anything is checked: a failing
    // check prints.
    void done() { classic::remove_dos_streams(); }

    std::string row(int y, int from = 1, int to = 80) {
        std::string s;
        for (int x = from; x <= to; ++x) s += char(m.memory.text_screen()[((y - 1) * 80 + x - 1) * 2]);
        return s;
    }
    void type(const std::string& keys) { host.keys += keys; }

    TypistHost host;
    pc::Machine m{pc::Config{}, &host};
};

TEST_F(DosStreams, PrintedTextStandsOnTheTextScreenAndReachesTheHost) {
    std::printf("n=%d\n", 42);
    std::puts("line");
    std::putchar('x');
    std::fprintf(stdout, "%s\n", "!");
    std::fwrite("raw\n", 1, 4, stdout);
    std::cout << "cout " << 7 << std::endl;
    done();
    EXPECT_EQ(row(1, 1, 4), "n=42");
    EXPECT_EQ(row(2, 1, 4), "line");
    EXPECT_EQ(row(3, 1, 2), "x!");
    EXPECT_EQ(row(4, 1, 3), "raw");
    EXPECT_EQ(row(5, 1, 6), "cout 7");
    EXPECT_EQ(host.out, "n=42\nline\nx!\nraw\ncout 7\n");
    EXPECT_EQ(m.memory.bda_byte(pc::bda::kCursorPos + 1), 5) << "the cursor follows";
}

TEST_F(DosStreams, InGraphicsModesTheBiosTeletypeDrawsIt) {
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    std::printf("\nAB");
    done();
    const std::uint8_t* page = m.vga.page(0);
    for (int c = 0; c < 2; ++c)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                bool on = bios_font_8x16[std::size_t('A' + c) * 16 + y] >> (7 - x) & 1;
                ASSERT_EQ(page[(16 + y) * 640 + c * 8 + x], on ? 7 : 0) << "glyph " << c << " at " << x << "," << y;
            }
    EXPECT_EQ(host.out, "\nAB");
    closegraph();
}

TEST_F(DosStreams, ScanfReadsTypedKeysWithEchoAndEditing) {
    type("12 Ad\ba\r");
    int n = 0;
    char word[16] = {};
    int got = std::scanf("%d %15s", &n, word);
    type("x\r");
    int c1 = std::getchar();  // the newline left of the first line
    int c2 = std::getchar();
    done();
    EXPECT_EQ(got, 2);
    EXPECT_EQ(n, 12);
    EXPECT_STREQ(word, "Aa");
    EXPECT_EQ(c1, '\n');
    EXPECT_EQ(c2, 'x');
    EXPECT_EQ(row(1, 1, 6), "12 Aa ") << "typed keys echo on the screen";
    EXPECT_EQ(host.out, "") << "and only there";
}

TEST_F(DosStreams, ALineHoldsWhatDosLetsOneTypeAndCtrlZEndsTheInput) {
    type(std::string(200, 'k') + "\r");
    char line[300] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, stdin));
    type("\x1A\r");
    int end = std::getchar();
    done();
    EXPECT_EQ(std::string(line), std::string(127, 'k') + "\n");
    EXPECT_EQ(end, EOF);
}

TEST_F(DosStreams, CinAndTheCLibraryEachKeepWhatIsLeftOfTheirLine) {
    type("5 rest\r");
    int n = 0;
    std::cin >> n;
    type("a new line\r");
    char line[64] = {};
    char* got = std::fgets(line, sizeof line, stdin);  // waits for a line of its own
    std::string word;
    std::cin >> word;  // what cin left of its line
    done();
    EXPECT_EQ(n, 5);
    ASSERT_TRUE(got);
    EXPECT_STREQ(line, "a new line\n");
    EXPECT_EQ(word, "rest");
}

TEST_F(DosStreams, ATabMovesOnToTheNextColumnThatIsAMultipleOfEight) {
    std::printf("ab\tc\t\td\n");
    std::cout << "1234567\tx" << std::flush;
    std::printf("\n%s\t|", std::string(76, '-').c_str());  // at the end of the line it wraps
    done();
    EXPECT_EQ(row(1, 1, 25), "ab      c               d");
    EXPECT_EQ(row(2, 1, 10), "1234567 x ");
    EXPECT_EQ(row(4, 1, 2), "| ");
    EXPECT_EQ(host.out.substr(0, 8), "ab\tc\t\td\n") << "the host gets the TAB itself";
}

TEST_F(DosStreams, TheHostsStreamsComeBack) {
    std::FILE* dos_out = stdout;
    done();
    EXPECT_NE(stdout, dos_out);
    std::fflush(stdout);
    EXPECT_EQ(host.out, "");
}

}  // namespace
