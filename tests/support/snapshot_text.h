// Text snapshots of the demo read back as screen cells: 25 rows of code
// points, so that columns count as on the screen.
#pragma once
#include <string>
#include <vector>

class SnapshotText {
public:
    // Reads NAME.txt of a run's folder; empty rows when it is missing.
    SnapshotText(const std::string& dir, const std::string& name);

    bool exists() const { return !rows_.empty(); }
    // The cells of row y, columns from..to (1-based), as UTF-8.
    std::string at(int from, int to, int y) const;
    // The code point in column x of row y (0 when off the snapshot).
    char32_t cell(int x, int y) const;
    // True when the text stands on some row.
    bool shows(const std::string& utf8) const;
    // The number of cells holding code point c.
    int count(char32_t c) const;

private:
    std::vector<std::u32string> rows_;
};

constexpr char32_t kLightShade = 0x2591;  // the shaded background
