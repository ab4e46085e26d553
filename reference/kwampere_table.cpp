// Amperes drawn by single-phase resistive loads by kW and voltage, kept as
// the table prints them.
#include "reference/qrtables.h"
#include "reference/tables_text.h"

namespace reference {

namespace {

struct KwRow {
    const char* Kw;
    const char* Amperes[4];
};

// Each ampere value is kW x 1000 / volts rounded up to the next tenth, in the order 120, 208, 240,
// 277 volts: 10 kW at 120 volts is 83.33, kept as 83.4, and at 208 volts 48.08, kept as 48.1. A
// new row must round the same way to agree with these.
const KwRow Rows[] = {
    {".5", {"4.2", "2.5", "2.1", "1.9"}},          {".75", {"6.3", "3.7", "3.2", "2.8"}},
    {"1", {"8.4", "4.9", "4.2", "3.7"}},           {"2", {"16.7", "9.7", "8.4", "7.3"}},
    {"3", {"25.0", "14.5", "12.5", "10.9"}},       {"5", {"41.7", "24.1", "20.9", "18.1"}},
    {"7.5", {"62.5", "36.1", "31.3", "27.1"}},     {"10", {"83.4", "48.1", "41.7", "36.2"}},
    {"25", {"208.4", "120.2", "104.2", "90.3"}},   {"50", {"416.7", "240.4", "208.4", "180.6"}},
    {"100", {"833.4", "480.8", "416.7", "361.1"}},
};

// Where each ampere text starts, counted from 1: one column right of its voltage in the typed
// heading, where 120v starts at 14. Moving one means moving the other.
const int Columns[4] = {15, 31, 47, 63};

std::string TextAt(int col, const std::string& text) {
    std::string line;
    PutText(line, col, text);
    return line;
}

}  // namespace

std::vector<std::string> KwAmpereTableLines() {
    std::vector<std::string> lines;
    lines.push_back("");
    lines.push_back(TextAt(25, "Ampere Ratings, Resistive Loads"));
    lines.push_back(TextAt(34, "Single Phase"));
    lines.push_back(std::string(78, '\xCD'));
    lines.push_back("");
    lines.push_back("KW           120v            208v            240v            277v");
    lines.push_back(std::string(78, '-'));
    for (const KwRow& r : Rows) {
        std::string line;
        // Three columns just hold the longest kW texts, such as "7.5" and "100".
        PutRight(line, 3, r.Kw);
        for (int i = 0; i < 4; ++i) PutText(line, Columns[i], r.Amperes[i]);
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back("");
    return lines;
}

void KwAmpereTableScreen() { RunScrollingReference("KW / AMPERE TABLES", 3, 76, KwAmpereTableLines); }

}  // namespace reference
