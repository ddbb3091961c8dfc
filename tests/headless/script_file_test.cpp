// Script files that are not scripts: each is refused before the program
// starts, with status 64 and a message that names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/headless/script.h"
#include "support/run_demo.h"
#include "support/temp_folder.h"

namespace {

TEST(ScriptFile, WhatCannotBeAScriptIsRefusedNamingTheFile) {
    const std::string big(host::kMaxScriptBytes + 1, '#');
    const std::string long_type = "type \"" + std::string(host::kMaxTypeChars + 1, 'a') + "\"\n";
    struct Case {
        std::string name;      // the script file
        std::string contents;  // what the test writes there first ("" nothing)
        std::string message;   // after the file's name
    } cases[] = {
        {"/dev/zero", "", ": not a regular file"},
        {"/", "", ": a directory"},
        {"missing.txt", "", ": No such file or directory"},
        {"big.txt", big, " is larger than 1024 KiB"},
        {"type.txt", long_type, ":1: 'type': a text of more than 4096 characters"},
        {"empty_text.txt", "wait 1s\nuntil text \"\"\n", ":2: 'until text' needs a text"},
        {"latin1.txt", "until text \"caf\xE9\"\n", ":1: 'until text': the text is not UTF-8"},
        {"snap.txt", "snap " + std::string(host::kMaxSnapName + 1, 's') + "\n", ":1: snap names are at most"},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        const std::string path = c.name[0] == '/' ? c.name : folder.path + "/" + c.name;
        if (!c.contents.empty()) std::ofstream(path, std::ios::binary) << c.contents;
        // The second --script is the one that counts.
        DemoRun r = run_demo("", {"--no-mouse", "--script=" + path});
        EXPECT_EQ(r.status, 64) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(path + c.message), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, "") << "the program did not start";
    }
}

}  // namespace
