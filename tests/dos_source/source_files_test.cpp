// The pre-pass over a program's files: its own headers are found as DOS
// found them and translated beside its source; what cannot be read is said.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"
#include "tools/dos_source/source_files.h"

namespace {

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SourceFilesTest : public ::testing::Test {
protected:
    SourceFilesTest() {
        ::mkdir((dir.path + "/INC").c_str(), 0777);
        ::mkdir((dir.path + "/out").c_str(), 0777);
    }
    TempFolder dir{"dos-source"};
};

TEST_F(SourceFilesTest, TheProgramsOwnHeadersAreFoundInAnyCaseAndTranslatedToo) {
    write(dir.path + "/INC/Data.H", "int twice(int x) { for (int k = 0; k < 2; k++) ; return x * k; }\n\x1A");
    write(dir.path + "/game.cpp",
          "#include <CONIO.H>\n#include \"inc\\data.h\"\n#include \"C:\\TC\\INCLUDE\\GRAPHICS.H\"\n"
          "#include \"missing.h\"\n#include \"INC/DATA.H\"\n");
    dos_source::SourceFiles pass({true, {}});
    ASSERT_TRUE(pass.translate_program(dir.path + "/game.cpp", dir.path + "/out/game.cpp"));
    const std::string copy = dir.path + "/out/game.cpp.h/0-Data.H";
    EXPECT_EQ(read(dir.path + "/out/game.cpp"), "#line 1 \"" + dir.path + "/game.cpp\"\n#include <conio.h>\n#include \"" +
                                                    copy + "\"\n#include \"graphics.h\"\n#include \"missing.h\"\n#include \"" +
                                                    copy + "\"\n");
    EXPECT_EQ(read(copy), "#line 1 \"" + dir.path + "/INC/Data.H\"\nint twice(int x) { int k; for (k = 0; k < 2; k++) ; return x * k; }\n");
    EXPECT_EQ(pass.files_read(), (std::vector<std::string>{dir.path + "/game.cpp", dir.path + "/INC/Data.H"}));
}

TEST_F(SourceFilesTest, HeadersThatIncludeEachOtherAreTranslatedOnce) {
    write(dir.path + "/a.h", "#include \"B.H\"\n");
    write(dir.path + "/b.h", "#include \"A.H\"\n");
    write(dir.path + "/m.c", "#include \"a.h\"\n");
    dos_source::SourceFiles pass({false, {}});
    ASSERT_TRUE(pass.translate_program(dir.path + "/m.c", dir.path + "/out/m.c"));
    EXPECT_EQ(pass.files_read().size(), 3u);
    EXPECT_EQ(read(dir.path + "/out/m.c.h/1-b.h"), "#line 1 \"" + dir.path + "/b.h\"\n#include \"" + dir.path + "/out/m.c.h/0-a.h\"\n");
}

TEST_F(SourceFilesTest, QuotedNamesAreLookedForInTheFoldersGivenToo) {
    write(dir.path + "/INC/Keys.h", "#define KEY 1\n");
    write(dir.path + "/m.c", "#include \"KEYS.H\"\n");
    dos_source::SourceFiles pass({false, {dir.path + "/inc", dir.path + "/INC"}});
    ASSERT_TRUE(pass.translate_program(dir.path + "/m.c", dir.path + "/out/m.c"));
    EXPECT_NE(read(dir.path + "/out/m.c").find("/out/m.c.h/0-Keys.h\""), std::string::npos);
}

TEST_F(SourceFilesTest, WhatCannotBeReadIsSaidAndNothingIsWritten) {
    dos_source::SourceFiles pass({false, {}});
    EXPECT_FALSE(pass.translate_program(dir.path + "/none.c", dir.path + "/out/none.c"));
    ASSERT_EQ(pass.messages().size(), 1u);
    EXPECT_EQ(pass.messages()[0], dir.path + "/none.c: no such file or folder");
    EXPECT_FALSE(pass.translate_program(dir.path + "/INC", dir.path + "/out/inc.c"));
    EXPECT_EQ(pass.messages()[1], dir.path + "/INC: it is a folder");
    struct stat st{};
    EXPECT_NE(::stat((dir.path + "/out/none.c").c_str(), &st), 0);
}

}  // namespace
