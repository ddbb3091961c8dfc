// A fresh folder in the system's temporary directory, removed with all it
// holds when the object goes: tests leave nothing behind.
#pragma once
#include <string>

// A fresh folder in the system's temporary directory ("" when none can be
// made), for a test that removes it itself.
std::string make_temp_folder(const std::string& prefix);

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "brix");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string path;
};
