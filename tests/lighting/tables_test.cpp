/*
 * Checks the lighting tables and the functions that read them. The stored numbers are compared
 * with a reference file and with row and column sums, while the lookups are tried at the edges
 * where one step, class or column gives way to the next. The step and class functions have tests
 * of their own, so when a reflectance lookup fails, these show whether the rounding or the table
 * is at fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lighting/tables.h"

using namespace lighting;
using namespace shell;

namespace {

// Splits at each comma and knows no quoting. A comma at the end of the line adds no empty cell:
// "1,2," gives two cells.
std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    return cells;
}

}  // namespace

// The built-in table must hold exactly the values of the reference file:
// every ratio, every base and every wall reflectance.
TEST(LightingTables, EffectiveReflectanceTableEqualsReferenceFile) {
    const std::string path = std::string(KORVANE_DATA_DIR) + "/effective-cavity-reflectance.csv";
    // Binary mode leaves carriage returns in place on every platform, so lines ending in CR LF are
    // handled alike everywhere by the code that removes the CR.
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_EQ(line, "cavity_ratio,base,w10,w20,w30,w40,w50,w60,w70,w80,w90");

    int rows = 0;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> cells = SplitCsv(line);
        ASSERT_EQ(cells.size(), 11u) << line;
        // This has to come before the row number is used as an index: a file with too many rows
        // ends the test here instead of reading past the tables.
        ASSERT_LT(rows, CavityRatioStepCount * ReflectanceClassCount) << "too many rows";
        // The file lists the nine bases of one ratio before it goes on to the next. Row 13,
        // counted from 0, is therefore step 1 and base class 4, which is a base of 50 %.
        const int step = rows / ReflectanceClassCount;  // 0-based
        const int baseClass = rows % ReflectanceClassCount;
        EXPECT_FLOAT_EQ(std::stof(cells[0]), CavityRatioSteps[step]) << line;
        EXPECT_EQ(std::stoi(cells[1]), 10 * (baseClass + 1)) << line;
        // One step holds the nine walls of the first base, then those of the second, and so on.
        // Base class 4 starts at index 36, so its 30 % wall, w = 2, is at index 38.
        for (int w = 0; w < ReflectanceClassCount; ++w)
            EXPECT_EQ(EffectiveReflectanceTable[step][ReflectanceClassCount * baseClass + w], std::stoi(cells[2 + w]))
                << "ratio " << cells[0] << " base " << cells[1] << " wall " << 10 * (w + 1);
        ++rows;
    }
    // A file that ends early would pass the loop without a failure; this count catches it.
    EXPECT_EQ(rows, CavityRatioStepCount * ReflectanceClassCount);
}

TEST(LightingTables, CavityRatioStepRoundsUpInSinglePrecision) {
    // clang-format off
    const struct {
        Single Ratio;
        int Step;
    } cases[] = {
        {0.0f, 1},   {0.2f, 1},    {0.21f, 2}, {0.6f, 3},           {0.61f, 4},
        {5.0f, 25},  {5.01f, 26},  {5.5f, 26}, {9.5f, 30},          {10.0f, 30},
        {10.01f, 0}, {1000.0f, 0}, {NAN, 0},   {0.58333333f, 3},    {0.7291667f, 4},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(CavityRatioStep(c.Ratio), c.Step) << c.Ratio;
}

TEST(LightingTables, ReflectanceClassesGoDownInTheMiddle) {
    // clang-format off
    const struct {
        int Percent;
        int Cls;
    } cases[] = {
        {1, 1},  {10, 1}, {15, 1}, {16, 2}, {25, 2}, {26, 3}, {45, 4}, {46, 5},
        {85, 8}, {86, 9}, {90, 9}, {95, 9}, {0, 0},  {96, 0}, {-5, 0}, {100, 0},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(ReflectanceClass(static_cast<int16_t>(c.Percent)), c.Cls) << c.Percent;
}

TEST(LightingTables, EffectiveReflectanceLookups) {
    // clang-format off
    const struct {
        Single Ratio;
        int Base, Wall;
        ReflectanceLookup Verdict;
        int Percent;
    } cases[] = {
        {0.6f, 80, 50, ReflectanceLookup::Found, 71},
        {0.73f, 20, 50, ReflectanceLookup::Found, 19},   // step 0.8
        {0.2f, 90, 90, ReflectanceLookup::Found, 89},
        {10.0f, 10, 90, ReflectanceLookup::Found, 34},
        {0.2f, 15, 10, ReflectanceLookup::Found, 9},     // base 15 reads the 10 % row
        {0.2f, 16, 10, ReflectanceLookup::Found, 19},    // base 16 the 20 % row
        {10.0f, 10, 85, ReflectanceLookup::Found, 28},   // wall 85 reads the 80 % column
        {10.0f, 10, 90, ReflectanceLookup::Found, 34},
        {9.01f, 90, 10, ReflectanceLookup::Found, 9},    // rounds up to ratio 10
        {0.2f, 1, 95, ReflectanceLookup::Found, 11},
        {10.01f, 80, 50, ReflectanceLookup::BeyondTable, 0},
        {0.6f, 0, 50, ReflectanceLookup::NoClass, 0},
        {0.6f, 80, 96, ReflectanceLookup::NoClass, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Starting at -1 shows that a failed lookup writes the 0 itself and does not leave the
        // variable as it was.
        int16_t percent = -1;
        EXPECT_EQ(EffectiveReflectance(c.Ratio, static_cast<int16_t>(c.Base), static_cast<int16_t>(c.Wall), percent),
                  c.Verdict)
            << c.Ratio << " " << c.Base << " " << c.Wall;
        EXPECT_EQ(percent, c.Percent) << c.Ratio << " " << c.Base << " " << c.Wall;
    }
}

TEST(LightingTables, FixtureCULookups) {
    // clang-format off
    const struct {
        int Table;
        Single Ratio;
        int Ecr;
        Single Wall;
        bool Found;
        Single Cu;
    } cases[] = {
        {7, 2.1875f, 80, 50, true, .53f},
        {1, 3.5f, 70, 50, true, .79f},    // 70 still reads columns 3 and 4
        {6, 2.1875f, 71, 50, true, .57f},
        {1, 1, 50, 40, true, .84f},       // wall 40: first column of the pair
        {1, 1, 50, 45, true, .85f},       // wall 45: second column
        {1, 1, 51, 40, true, .87f},       // above 50: next pair
        {1, 1, 71, 41, true, .89f},
        {2, 2, 30, 30, true, .60f},       // ratio 2 reads the row of 2
        {2, 2.19f, 30, 30, true, .55f},   // 2.19 the row of 3
        {2, 4, 30, 30, true, .47f},       // no row for 4: the row of 5
        {8, 7, 60, 80, true, .38f},       // no row for 7: the row of 8
        {10, 1, 80, 50, true, .99f},
        {9, 10, 30, 30, true, .43f},      // exactly 10: the last row
        {9, 10.01f, 30, 30, false, 0},
        {5, 0.5f, 10, 10, true, .46f},
        {11, 1, 50, 50, false, 0},
        {0, 1, 50, 50, false, 0},
        {1, 1, 101, 50, false, 0},
        {1, 1, 50, 101, false, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        Single cu = -1;
        EXPECT_EQ(FixtureCU(static_cast<int16_t>(c.Table), c.Ratio, static_cast<int16_t>(c.Ecr), c.Wall, cu), c.Found)
            << "table " << c.Table << " ratio " << c.Ratio << " ecr " << c.Ecr << " wall " << c.Wall;
        EXPECT_FLOAT_EQ(cu, c.Cu) << "table " << c.Table << " ratio " << c.Ratio << " ecr " << c.Ecr << " wall "
                                  << c.Wall;
    }
}

// Every CU table against its row and column sums, so that a single mistyped
// or misplaced value shows up with the table it sits in.
TEST(LightingTables, CUTablesRowAndColumnSums) {
    // clang-format off
    const struct {
        int Table;
        int RowSums[CURowCount];
        int ColumnSums[CUColumnCount];
    } cases[] = {
        {1, {521, 504, 486, 464, 457, 433, 420}, {535, 548, 541, 555, 546, 560}},
        {2, {405, 374, 344, 295, 276, 235, 203}, {340, 356, 346, 368, 349, 373}},
        {3, {343, 323, 303, 270, 257, 226, 200}, {308, 321, 315, 329, 317, 332}},
        {4, {420, 405, 390, 365, 358, 341, 328}, {423, 433, 430, 441, 434, 446}},
        {5, {286, 273, 263, 243, 233, 216, 203}, {277, 287, 282, 292, 284, 295}},
        {6, {408, 365, 323, 258, 231, 185, 149}, {300, 325, 305, 334, 313, 342}},
        {7, {395, 345, 299, 229, 203, 163, 129}, {271, 301, 280, 310, 283, 318}},
        {8, {477, 423, 371, 290, 259, 205, 166}, {326, 357, 351, 388, 364, 405}},
        {9, {507, 473, 441, 384, 359, 316, 272}, {437, 460, 449, 471, 454, 481}},
        {10, {577, 512, 449, 342, 294, 219, 151}, {388, 407, 418, 448, 427, 456}},
    };
    // clang-format on
    const int steps[CURowCount] = {1, 2, 3, 5, 6, 8, 10};
    for (const auto& c : cases) {
        SCOPED_TRACE("CU table " + std::to_string(c.Table));
        // Tables are numbered from 1, the array from 0.
        const CURow* rows = CUTables[c.Table - 1];
        int columnSums[CUColumnCount] = {};
        for (int r = 0; r < CURowCount; ++r) {
            // The sums do not cover the ratio a row stands for, so it is checked separately; right
            // values under a wrong ratio would go unnoticed otherwise.
            EXPECT_EQ(rows[r].Step, steps[r]);
            int sum = 0;
            for (int col = 0; col < CUColumnCount; ++col) {
                sum += rows[r].Percent[col];
                columnSums[col] += rows[r].Percent[col];
            }
            EXPECT_EQ(sum, c.RowSums[r]) << "room cavity ratio " << steps[r];
        }
        for (int col = 0; col < CUColumnCount; ++col)
            EXPECT_EQ(columnSums[col], c.ColumnSums[col]) << "column " << col + 1;
    }
}
