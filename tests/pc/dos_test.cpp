// DOS: version, standard output onto the screen and to the host, files, exit.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/temp_folder.h"
#include "runtime/dosio.h"
#include "support/pc_fixture.h"

namespace {

struct Capture : pc::Host {
    std::string out;
    void on_output(int, std::string_view b) override { out += b; }
};

class DosTest : public PcTest {
protected:
    DosTest() { m().set_host(&capture); }
    ~DosTest() override { m().set_host(nullptr); }
    Capture capture;
};

TEST_F(DosTest, VersionFromTheConfiguration) {
    EXPECT_EQ(_osmajor, 6);
    EXPECT_EQ(_osminor, 22);
    pc::Config c;
    c.dos_major = 2, c.dos_minor = 11;
    start(c);
    EXPECT_EQ(_osmajor, 2);
}

TEST_F(DosTest, StandardOutputGoesToTheScreenAndTheHost) {
    dos_printf("Hello\n");
    dos_puts("World");
    EXPECT_EQ(capture.out, "Hello\nWorld\n");
    EXPECT_EQ(row_text(1, 1, 5), "Hello");
    EXPECT_EQ(row_text(2, 1, 5), "World");
    EXPECT_EQ(m().memory.bda_byte(pc::bda::kCursorPos + 1), 2) << "cursor on the third row";
}

TEST_F(DosTest, PrintfWritesTheWholeOfALongText) {
    for (std::size_t n : {std::size_t(511), std::size_t(512), std::size_t(4095), std::size_t(4096),
                          std::size_t(70000)}) {
        capture.out.clear();
        const std::string text(n, 'x');
        EXPECT_EQ(dos_printf("%s!\n", text.c_str()), int(n + 2));
        EXPECT_EQ(capture.out, text + "!\n") << n;
    }
}

TEST_F(DosTest, ALongTextReachesTheHostWithItsLineEndsWhole) {
    // 0xFFFE bytes and a newline: the CR is the last byte DOS takes in one call.
    for (std::size_t n : {std::size_t(0xFFFD), std::size_t(0xFFFE), std::size_t(0x7FFF)}) {
        capture.out.clear();
        const std::string text = std::string(n, 'x') + "\n" + std::string(n, 'y') + "\n";
        EXPECT_EQ(dos_printf("%s", text.c_str()), int(text.size()));
        EXPECT_EQ(capture.out, text) << n;
    }
}

// Files, folders and memory go through the run time here; a program that
// asks DOS for them directly is told they failed.
TEST_F(DosTest, FunctionsNotServedFailWithCarry) {
    struct Case {
        std::uint16_t ax;
        std::uint16_t error;
    };
    const Case cases[] = {{0x3D00, 1}, {0x3C00, 1}, {0x3F00, 1}, {0x3E00, 1}, {0x4200, 1},
                          {0x4800, 8}, {0x4E00, 0x12}, {0x3B00, 1}, {0x5B00, 1},
                          {0x4402, 1}, {0x4400, 6}, {0x4401, 6}};  // device control: no such handle open
    for (const Case& c : cases) {
        REGS r{};
        r.x.ax = c.ax;
        r.x.bx = 0x1234;
        int86(0x21, &r, &r);
        EXPECT_EQ(r.x.cflag, 1) << std::hex << c.ax;
        EXPECT_EQ(r.x.ax, c.error) << std::hex << c.ax;
    }
    REGS r{};
    r.x.ax = 0x3000;
    int86(0x21, &r, &r);
    EXPECT_EQ(r.x.cflag, 0) << "a function DOS serves";
    EXPECT_EQ(r.h.al, 6);
}

// The console cooked, a CR LF a program writes is the host's line end, LF;
// in raw mode (function 44h), as binary output puts it, the host is given
// the bytes as they are.
TEST_F(DosTest, RawConsoleOutputReachesTheHostAsItIsWritten) {
    const auto call = [](std::uint16_t ax, std::uint16_t dx = 0, const char* bytes = nullptr, std::size_t n = 0) {
        REGS r{};
        r.x.ax = ax, r.x.bx = 1, r.x.cx = std::uint16_t(n), r.x.dx = dx;
        SREGS s{};
        int86x(0x21, &r, &r, &s, const_cast<char*>(bytes));
        return r;
    };
    const auto raw = [&call] { return (call(0x4400).x.dx & 0x20) != 0; };
    EXPECT_EQ(call(0x4400).x.dx & 0xA0, 0x80) << "a device, cooked";
    const struct {
        bool raw;
        std::string written, host;
    } cases[] = {{false, "a\r\nb\n\r", "a\nb\n\r"}, {true, "a\r\nb\n\r", "a\r\nb\n\r"}};
    for (const auto& c : cases) {
        capture.out.clear();
        const REGS set = call(0x4401, c.raw ? 0x20 : 0);
        EXPECT_EQ(set.x.cflag, 0);
        EXPECT_EQ(raw(), c.raw);
        call(0x4000, 0, c.written.data(), c.written.size());
        EXPECT_EQ(capture.out, c.host) << c.raw;
    }
    call(0x4401, 0);
    EXPECT_EQ(call(0x4401, 0x0120).x.cflag, 1) << "DH must be 0";

    capture.out.clear();
    const std::string block("\x13\x00\r\n\x0A\x0D", 6);  // an image block's bytes, say
    EXPECT_TRUE(dos_writefile("CON", block.data(), block.size()));
    EXPECT_EQ(capture.out, block) << "a file written to CON is written byte for byte";
    EXPECT_FALSE(raw()) << "and the console is cooked again";
}

TEST_F(DosTest, OutputScrollsAtTheBottom) {
    for (int i = 0; i < 30; ++i) dos_printf("line %d\n", i);
    EXPECT_EQ(row_text(24, 1, 7), "line 29");
    EXPECT_EQ(row_text(1, 1, 6), "line 6");
}

TEST_F(DosTest, ExitEndsTheProgramWithItsCode) {
    try {
        dos_exit(3);
        FAIL() << "dos_exit returned";
    } catch (const pc::ProgramExit& e) {
        EXPECT_EQ(e.code, 3);
    }
}

TEST(DosFiles, NamesResolveUnderTheDataDirectoryOnly) {
    const TempFolder folder("brixdos");
    const std::string& dir = folder.path;
    std::ofstream(dir + "/SIREN.BTN") << "x";
    mkdir((dir + "/sub").c_str(), 0755);
    std::ofstream(dir + "/sub/a.icn") << "y";
    pc::Config c;
    c.data_dir = dir;
    pc::Machine m(c);
    EXPECT_EQ(dos_path("siren.btn"), dir + "/SIREN.BTN") << "DOS names have no case";
    EXPECT_EQ(dos_path("SUB\\A.ICN"), dir + "/sub/a.icn");
    std::FILE* f = dos_fopen("Siren.Btn", "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    for (const char* bad : {"../etc/passwd", "/etc/passwd", "C:\\AUTOEXEC.BAT", "sub/../../x", "", "a//b"}) {
        errno = 0;
        EXPECT_EQ(dos_fopen(bad, "rb"), nullptr) << bad;
        EXPECT_EQ(errno, ENOENT) << bad;
    }
    EXPECT_EQ(dos_fopen("missing.icn", "rb"), nullptr);
}

}  // namespace

namespace {
int console_ticks = 0;
void count_console_tick() { ++console_ticks; }
}  // namespace

// A program that prints while its timer handler counts, as the period's
// programs did, sees the count move: the characters take the PC's time.
TEST_F(DosTest, ConsoleOutputTakesThePcsTime) {
    console_ticks = 0;
    setvect(0x1C, count_console_tick);
    const pc::Nanos start = m().now();
    int prints = 0;
    while (console_ticks < 2 && prints < 100000) {
        dos_printf("count %d\r", console_ticks);
        ++prints;
    }
    EXPECT_EQ(console_ticks, 2);
    const pc::Nanos per_char = pc::Config{}.console_char_time;
    EXPECT_GE(m().now() - start, pc::Nanos(prints) * 8 * per_char) << "eight characters a print";
    EXPECT_LT(m().now() - start, 3 * pc::Nanos(65536) * pc::kSecond / pc::kPitHz) << "within the third tick";
    EXPECT_EQ(row_text(1, 1, 7), "count 1");
}
