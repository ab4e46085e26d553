// Line amperes of single-phase transformers by kVA and primary or secondary
// voltage. The figures are kept as the table prints them (some are cut, not
// rounded), so they are text, not computed.
#include "reference/qrtables.h"
#include "reference/tables_text.h"

namespace reference {

namespace {

struct KvaRow {
    const char* Kva;
    const char* Amperes[7];
};

// One rounding rule could not give these figures: 10 kVA at 2400 volts and 1 kVA at 240 volts both
// come to 4.1667 amperes, yet the first stands here as 4.16 and the second as 4.17.
const KvaRow LowVoltageRows[] = {
    {"1", {"8.33", "4.17", "2.08", ".42", ".24", ".21", ".14"}},
    {"2", {"16.66", "8.33", "4.17", ".83", ".48", ".42", ".28"}},
    {"3", {"25.00", "12.50", "6.25", "1.25", ".72", ".63", ".42"}},
    {"5", {"41.67", "20.83", "10.42", "2.08", "1.20", "1.04", ".69"}},
    {"10", {"83.33", "41.67", "20.83", "4.16", "2.40", "2.08", "1.38"}},
    {"15", {"125.00", "62.50", "31.25", "6.25", "3.60", "3.12", "2.08"}},
    {"25", {"208.33", "104.17", "52.08", "10.41", "6.00", "5.20", "3.47"}},
    {"50", {"416.67", "208.33", "104.17", "20.83", "12.02", "10.42", "6.94"}},
    {"75", {"625.00", "312.50", "156.25", "31.25", "18.03", "15.62", "10.42"}},
    {"100", {"833.33", "416.67", "208.33", "41.67", "24.04", "20.83", "13.89"}},
    {"167", {"1391.67", "695.83", "347.92", "69.58", "40.14", "34.79", "23.19"}},
    {"250", {"2083.33", "1041.67", "520.83", "104.16", "60.09", "52.08", "34.72"}},
    {"333", {"2775.00", "1387.50", "693.75", "138.75", "80.05", "69.37", "46.25"}},
    {"500", {"4166.67", "2083.33", "1041.67", "208.33", "120.19", "104.16", "69.44"}},
};

const KvaRow HighVoltageRows[] = {
    {"5", {".65", ".41", ".37", ".34", ".21", ".14", ".11"}},
    {"10", {"1.31", ".83", ".75", ".69", ".43", ".29", ".22"}},
    {"15", {"1.96", "1.25", "1.13", "1.04", ".65", ".43", ".34"}},
    {"25", {"3.28", "2.08", "1.89", "1.73", "1.09", ".72", ".57"}},
    {"50", {"6.56", "4.16", "3.78", "3.47", "2.18", "1.45", "1.14"}},
    {"75", {"9.84", "6.25", "5.68", "5.20", "3.27", "2.18", "1.71"}},
    {"100", {"13.12", "8.33", "7.57", "6.94", "4.36", "2.90", "2.28"}},
    {"167", {"21.91", "13.92", "12.65", "11.60", "7.29", "4.85", "3.81"}},
    {"250", {"32.81", "20.83", "18.94", "17.36", "10.92", "7.26", "5.70"}},
    {"333", {"43.70", "27.75", "25.23", "23.12", "14.54", "9.68", "7.60"}},
    {"500", {"65.61", "41.66", "37.88", "34.72", "21.83", "14.53", "11.41"}},
    {"833", {"109.32", "69.42", "63.11", "57.85", "36.38", "24.22", "19.02"}},
};

// Start columns of the seven figures, counted from 1; the figures are left-aligned. The headings
// are typed out in TransformerTableLines, so a column moved here has to be moved there too.
const int LowVoltageColumns[7] = {8, 19, 30, 41, 51, 61, 71};
const int HighVoltageColumns[7] = {8, 18, 29, 40, 50, 60, 70};

std::string BlockTitle() {
    std::string line;
    PutText(line, 22, "Line Ampere Ratings, Single Phase");
    return Padded(line);
}

// N comes from the array itself, so a row added to either table is picked up without a count to
// change. PutText fills the gaps between figures with blanks, and Padded brings each line to 78
// characters.
template <size_t N>
void AddRows(std::vector<std::string>& lines, const KvaRow (&rows)[N], const int (&columns)[7]) {
    for (const KvaRow& r : rows) {
        std::string line;
        // Right-aligned to column 3: "5" lands in column 3, "25" in 2 and 3, "167" in 1 to 3. A
        // fourth digit would run into column 4.
        PutRight(line, 3, r.Kva);
        for (int i = 0; i < 7; ++i) PutText(line, columns[i], r.Amperes[i]);
        lines.push_back(Padded(line));
    }
}

}  // namespace

// Gives 40 lines: 5 of heading and 14 rows, 2 blanks, 4 of heading and 12 rows, then 3 to close.
std::vector<std::string> TransformerTableLines() {
    const std::string blank(78, ' ');
    const std::string hyphens(78, '-');
    std::vector<std::string> lines;
    lines.push_back(blank);
    lines.push_back(BlockTitle());
    lines.push_back(blank);
    // Typed to exactly 78 characters, trailing blanks included, because this line does not go
    // through Padded.
    lines.push_back("KVA    120v       240v       480v      2400v     4160v     4800v      7200v   ");
    lines.push_back(hyphens);
    AddRows(lines, LowVoltageRows, LowVoltageColumns);
    lines.push_back(blank);
    lines.push_back(blank);
    lines.push_back(BlockTitle());
    lines.push_back(blank);
    lines.push_back("KVA    7620v     12000v     13200v     14400v    22900v    34400v    43800v   ");
    lines.push_back(hyphens);
    AddRows(lines, HighVoltageRows, HighVoltageColumns);
    lines.push_back(blank);
    lines.push_back(std::string(78, '\xCD'));
    lines.push_back(blank);
    return lines;
}

void TransformerTableScreen() {
    // The builder is passed, not called, so that RunScrollingReference can put the loading note up
    // before the lines are made.
    RunScrollingReference("TRANSFORMER KVA / AMPERES", 3, 76, TransformerTableLines, true);
}

}  // namespace reference
