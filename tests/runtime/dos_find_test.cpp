// Finding files on the emulated drive: DOS's wildcards over the names DOS
// can see, in capitals and in order, folders only when asked for, nothing
// outside the drive.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "runtime/dosfind.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(DosEntryName, NamesAndPatternsAsTheDirectoryHoldsThem) {
    struct Case {
        const char* name;
        bool pattern;
        const char* entry;  // nullptr: no DOS name
    };
    const Case cases[] = {
        {"scores.dat", false, "SCORES  DAT"}, {"README", false, "README     "}, {"A.B", false, "A       B  "},
        {"EIGHTCHR.EXT", false, "EIGHTCHRE" "XT"}, {"NINECHARS.TXT", false, nullptr}, {"A.LONG", false, nullptr},
        {"two.dots.txt", false, nullptr}, {".hidden", false, nullptr}, {"a b.txt", false, nullptr},
        {"a+b.txt", false, nullptr}, {"", false, nullptr}, {"*.*", false, nullptr},
        {"*.*", true, "???????????"}, {"*", true, "????????   "}, {"LEVEL?.DAT", true, "LEVEL?  DAT"},
        {"L*X.D*", true, "L???????D??"}, {"*.DAT", true, "????????DAT"}, {"\xC3\xA9t\xC3\xA9.txt", false, nullptr},
    };
    for (const Case& c : cases) {
        std::array<char, 11> entry{};
        const bool ok = dos_entry_name(c.name, entry, c.pattern);
        ASSERT_EQ(ok, c.entry != nullptr) << c.name;
        if (ok) {
            EXPECT_EQ(std::string(entry.data(), 11), c.entry) << c.name;
        }
    }
}

class DosFind : public ::testing::Test {
protected:
    DosFind() {
        for (const char* f : {"scores.dat", "LEVEL1.DAT", "level2.dat", "readme", "long_name_file.txt", "two.dots.txt",
                              "a b.txt"})
            std::ofstream(drive.path + "/" + f) << f;
        fs::create_directory(drive.path + "/Sub");
        std::ofstream(drive.path + "/Sub/inner.txt") << "x";
        std::ofstream(outside.path + "/secret.dat") << "outside";
        fs::create_symlink(outside.path + "/secret.dat", drive.path + "/away.dat");
        fs::create_symlink("scores.dat", drive.path + "/alias.dat");
        pc::Config c;
        c.data_dir = drive.path;
        m = std::make_unique<pc::Machine>(c);
    }

    // The names a search finds, in order ("(refused)" when it cannot start).
    std::vector<std::string> find(const char* name, std::uint8_t attributes = 0) {
        DosSearch s;
        if (!dos_find_first(name, attributes, s)) return {"(refused)"};
        std::vector<std::string> names;
        DosFound f;
        while (dos_find_next(s, f)) names.push_back(f.name);
        return names;
    }

    TempFolder drive{"brix-find"}, outside{"brix-find-outside"};
    std::unique_ptr<pc::Machine> m;
};

TEST_F(DosFind, WildcardsOverTheNamesDosSees) {
    using V = std::vector<std::string>;
    EXPECT_EQ(find("*.*"), (V{"ALIAS.DAT", "LEVEL1.DAT", "LEVEL2.DAT", "README", "SCORES.DAT"}));
    EXPECT_EQ(find("*.*", dos_attrib::kDirectory), (V{"ALIAS.DAT", "LEVEL1.DAT", "LEVEL2.DAT", "README", "SCORES.DAT", "SUB"}));
    EXPECT_EQ(find("*"), (V{"README"})) << "no dot: names without an extension";
    EXPECT_EQ(find("level?.dat"), (V{"LEVEL1.DAT", "LEVEL2.DAT"}));
    EXPECT_EQ(find("S*.*"), (V{"SCORES.DAT"}));
    EXPECT_EQ(find("SCORES.DAT"), (V{"SCORES.DAT"}));
    EXPECT_EQ(find("*.TXT"), V{}) << "long names and names with spaces are not DOS's";
    EXPECT_EQ(find("sub\\*.*"), (V{"INNER.TXT"}));
    EXPECT_EQ(find("SUB/INNER.TXT"), (V{"INNER.TXT"}));
}

TEST_F(DosFind, FoldersOffTheDriveAreRefused) {
    using V = std::vector<std::string>;
    for (const char* name : {"nosuch\\*.*", "..\\*.*", "\\*.*", "C:*.*", "", "sub\\", "scores.dat\\*.*"})
        EXPECT_EQ(find(name), V{"(refused)"}) << name;
}

TEST_F(DosFind, WhatIsFoundSaysWhatItIs) {
    DosSearch s;
    DosFound f;
    ASSERT_TRUE(dos_find_first("SC*.*", 0, s));
    ASSERT_TRUE(dos_find_next(s, f));
    EXPECT_EQ(f.size, 10u);
    EXPECT_TRUE(f.attrib & dos_attrib::kArchive);
    EXPECT_FALSE(f.attrib & dos_attrib::kDirectory);
    EXPECT_GE(f.date >> 9, 26) << "changed in this century";
    EXPECT_FALSE(dos_find_next(s, f));
    EXPECT_FALSE(dos_find_next(s, f)) << "and stays ended";

    ASSERT_TRUE(dos_find_first("S*", dos_attrib::kDirectory, s));
    ASSERT_TRUE(dos_find_next(s, f));
    EXPECT_EQ(f.name, "SUB");
    EXPECT_EQ(f.attrib & dos_attrib::kDirectory, dos_attrib::kDirectory);
    EXPECT_EQ(f.size, 0u);
}

// A search holds only numbers and its pattern: a copy goes on from where
// the original was, and a new search does not disturb an old one.
TEST_F(DosFind, ASearchIsItsOwnPlace) {
    DosSearch a, b;
    DosFound f;
    ASSERT_TRUE(dos_find_first("*.DAT", 0, a));
    ASSERT_TRUE(dos_find_next(a, f));
    EXPECT_EQ(f.name, "ALIAS.DAT");
    DosSearch copy = a;
    ASSERT_TRUE(dos_find_first("sub\\*.*", 0, b));
    ASSERT_TRUE(dos_find_next(b, f));
    EXPECT_EQ(f.name, "INNER.TXT");
    ASSERT_TRUE(dos_find_next(a, f));
    EXPECT_EQ(f.name, "LEVEL1.DAT");
    ASSERT_TRUE(dos_find_next(copy, f));
    EXPECT_EQ(f.name, "LEVEL1.DAT");
    EXPECT_FALSE(dos_find_next(b, f));
}

// More names than a 16-bit place can count: each comes once, and the walk
// ends.
TEST(DosFindMany, AWalkPastSixtyFiveThousandNamesEnds) {
    TempFolder drive("brix-find-many");
    constexpr int kFiles = 65536 + 100;
    for (int i = 0; i < kFiles; ++i)
        if (std::FILE* f = std::fopen((drive.path + "/" + std::to_string(i) + ".D").c_str(), "w")) std::fclose(f);
    pc::Config c;
    c.data_dir = drive.path;
    pc::Machine m(c);
    DosSearch s;
    DosFound f;
    ASSERT_TRUE(dos_find_first("*.D", 0, s));
    int found = 0;
    while (found <= kFiles && dos_find_next(s, f)) ++found;
    EXPECT_EQ(found, kFiles);
    EXPECT_FALSE(dos_find_next(s, f));
}

}  // namespace
