#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sizing/conduit_fill.h"
#include "tests/support/field_limits.h"

using namespace shell;
using namespace sizing;

namespace {

// Columns are 15 rows deep and both arguments start at 1: column 2, row 4 gives 15 x 1 + 4 = 19.
int Field(int column, int row) { return 15 * (column - 1) + row; }

// A grid with the given quantities, {column, row, quantity}.
struct Put {
    int Column, Row;
    Single Quantity;
};
// Cells not named stay 0, which makes no entry. A field number is one more than its vector index,
// hence the - 1. Naming a cell twice keeps the last quantity, not the sum.
std::vector<Single> Grid(std::initializer_list<Put> puts) {
    std::vector<Single> q(GridFields, 0);
    for (const Put& p : puts) q[Field(p.Column, p.Row) - 1] = p.Quantity;
    return q;
}

TEST(ConduitGrid, FieldsRunDownTheColumns) {
    struct Case {
        int Field, Column, Row;
        ConductorSize Size;
        AreaGroup Group;
        const char* Type;
    };
    // Columns 5 to 8 repeat the types of columns 1 to 4 for the next 15 sizes, so field 87 (column
    // 6, row 12) is size 12 + 15 = 27. Columns 3 and 7 have their own type text but share the
    // TW/THW area group.
    const Case cases[] = {
        {1, 1, 1, 1, AreaGroup::TwThw, "TW, THW      "},       {4, 1, 4, 4, AreaGroup::TwThw, "TW, THW      "},
        {19, 2, 4, 4, AreaGroup::ThhnThwn, "THWN, THHN   "},   {31, 3, 1, 1, AreaGroup::TwThw, "RHW, RHN, USE"},
        {60, 4, 15, 15, AreaGroup::Xhhw, "XHHW         "},     {61, 5, 1, 16, AreaGroup::TwThw, "TW, THW      "},
        {87, 6, 12, 27, AreaGroup::ThhnThwn, "THWN, THHN   "}, {105, 7, 15, 30, AreaGroup::TwThw, "RHW, RHN, USE"},
        {120, 8, 15, 30, AreaGroup::Xhhw, "XHHW         "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GridColumn(c.Field), c.Column) << c.Field;
        EXPECT_EQ(GridRow(c.Field), c.Row) << c.Field;
        EXPECT_EQ(GridSize(c.Field), c.Size) << c.Field;
        EXPECT_EQ(GridGroup(c.Field), c.Group) << c.Field;
        EXPECT_EQ(GridTypeText(c.Field), c.Type) << c.Field;
    }
}

TEST(ConduitGrid, LockedCellsAreTheSizesNotMade) {
    std::vector<int> locked;
    for (int f = 1; f <= GridFields; ++f)
        if (GridLocked(f)) locked.push_back(f);
    // 46 and 47 are rows 1 and 2 of column 4 (XHHW); 87 to 90 are rows 12 to 15 of column 6
    // (THHN).
    EXPECT_EQ(locked, (std::vector<int>{46, 47, 87, 88, 89, 90}));
}

TEST(ConduitFill, ExampleMixOfTwAndThhn) {
    const ConduitFill fill = CalculateConduitFill(Grid({{2, 4, 3}, {1, 4, 1}}));
    ASSERT_EQ(fill.Entries.size(), 2u);
    // Field order: TW (field 4) before THHN (field 19).
    EXPECT_EQ(fill.Entries[0].Quantity, 1);
    EXPECT_EQ(fill.Entries[0].TypeText, "TW, THW      ");
    EXPECT_EQ(fill.Entries[0].Area, .0252f);
    EXPECT_EQ(fill.Entries[1].Quantity, 3);
    EXPECT_EQ(fill.Entries[1].SizeLabel, "  12");
    EXPECT_EQ(fill.Conductors, 4);
    EXPECT_FALSE(fill.TooLarge);
    EXPECT_EQ(fill.TradeSize, "1/2");

    // .0252 + 3 x .0117 = .0603, and .0603 / .30 is 20.10 percent of the 1/2 inch conduit.
    const ConduitSummary s = ConduitSummaryText(fill);
    EXPECT_EQ(s.Total, "Total Conductor Cross Sectional Area       =  0.0603 (Sq.in)");
    EXPECT_EQ(s.Conduit, "Total 1/2 Inch Conduit Cross Sectional Area =  0.30 (Sq.in)");
    EXPECT_EQ(s.Percent, "Percent Conduit Fill For This Calculation  = 20.10 %");
    EXPECT_EQ(s.Required, "REQUIRED TRADE SIZE CONDUIT = 1/2 Inch");

    const std::vector<std::string> lines = ConduitListing(fill);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "       1           12         TW, THW            0.0252         0.0252");
    EXPECT_EQ(lines[1], "       3           12         THWN, THHN         0.0117         0.0351");
}

TEST(ConduitFill, TradeSizeByFillRule) {
    struct Case {
        const char* Name;
        std::vector<Single> Grid;
        int Conductors;
        Single Total;
        const char* TradeSize;  // "" = too large for one conduit
    };
    const Case cases[] = {
        // 2.9013 at .53: 4.79 -> 2.5387 short, 7.38 -> 3.9114 holds
        {"one 2000 TW", Grid({{5, 15, 1}}), 1, 2.9013f, "3"},
        // 5.8026 at .31: 12.72 -> 3.9432 short, 20 -> 6.2 holds
        {"two 2000 TW", Grid({{5, 15, 2}}), 2, 5.8026f, "5"},
        // Two conductors of different sizes still take the two-conductor fill:
        // 2.9265 at .31: 7.38 -> 2.2878 short, 9.9 -> 3.069 holds
        {"12 TW and 2000 TW", Grid({{1, 4, 1}, {5, 15, 1}}), 2, 2.9265f, "3 1/2"},
        // RHW/RHH/USE reads the TW/THW areas: .4877 + 2 x .3904 = 1.2685 at .40
        {"RHW 250 and 4/0", Grid({{7, 1, 1}, {3, 15, 2}}), 3, 1.2685f, "2"},
        {"three 1000 XHHW", Grid({{8, 11, 3}}), 3, 4.1679f, "4"},
        {"999 x 18 TW", Grid({{1, 1, 999}}), 999, 8.7912f, "6"},
        {"120 x 500 TW", Grid({{5, 5, 120}}), 120, 99.792f, ""},
        {"four 2000 TW", Grid({{5, 15, 4}}), 4, 11.6052f, ""},
        // A quantity typed into a locked cell never counts.
        {"locked XHHW 18", Grid({{4, 1, 5}, {1, 4, 1}}), 1, .0252f, "1/2"},
        {"locked THHN 2000", Grid({{6, 15, 9}, {1, 4, 1}}), 1, .0252f, "1/2"},
    };
    // An empty TradeSize in the table also demands TooLarge, so the two results must agree. The
    // total gets a tolerance because the expected values are rounded decimals while the sum is
    // built from single-precision areas.
    for (const auto& c : cases) {
        const ConduitFill fill = CalculateConduitFill(c.Grid);
        EXPECT_EQ(fill.Conductors, c.Conductors) << c.Name;
        EXPECT_NEAR(fill.TotalArea, c.Total, 1e-4) << c.Name;
        EXPECT_EQ(fill.TooLarge, std::string(c.TradeSize).empty()) << c.Name;
        EXPECT_EQ(fill.TradeSize, c.TradeSize) << c.Name;
    }
}

// The total is kept as a single; the percent fill is worked from it in
// double: 98 x .0117 = 1.1466 in the 2 inch (3.36) is 34.125 percent, which
// a single would carry just under the half and print as 34.12.
TEST(ConduitFill, PercentFillWorkedInDouble) {
    const ConduitFill fill = CalculateConduitFill(Grid({{2, 4, 98}}));
    EXPECT_EQ(fill.TradeSize, "2");
    // The product is formed in double and rounded to a single once. Adding .0117f 98 times in
    // single precision could end on a different last bit and miss this exact comparison.
    EXPECT_EQ(fill.TotalArea, static_cast<Single>(98 * static_cast<double>(.0117f)));
    EXPECT_EQ(ConduitSummaryText(fill).Percent, "Percent Conduit Fill For This Calculation  = 34.13 %");
}

// 114 open boxes of 999 conductors count past the 16-bit range; the six
// locked boxes add nothing.
TEST(ConduitFill, EveryBoxFull) {
    const ConduitFill fill = CalculateConduitFill(std::vector<Single>(GridFields, 999));
    EXPECT_EQ(fill.Entries.size(), 114u);
    EXPECT_EQ(fill.Conductors, 114 * 999);
    EXPECT_TRUE(fill.TooLarge);
}

TEST(ConduitFill, TooLargeSummary) {
    const ConduitSummary s = ConduitSummaryText(CalculateConduitFill(Grid({{5, 5, 120}})));
    EXPECT_EQ(s.Total, "Total Conductor Cross Sectional Area       = 99.7920 (Sq.in)");
    // Without a trade size there is no percentage to give: the message takes the Percent line and
    // the other two conduit lines stay empty. The total is still printed, 120 x .8316 = 99.792.
    EXPECT_EQ(s.Percent, "Total Conductor Cross Sectional Area Too Large For 1 Conduit.");
    EXPECT_EQ(s.Conduit, "");
    EXPECT_EQ(s.Required, "");
}

TEST(ConduitFill, NineEntriesGiveTheLongListingLines) {
    std::vector<Single> grid(GridFields, 0);
    for (int f = 3; f <= 11; ++f) grid[f - 1] = 1;  // TW 14 AWG to 1 AWG
    // Index 10 is field 11, the last one the loop filled, so its 1 is replaced: 12 x .2027 =
    // 2.4324.
    grid[10] = 12;                                  // twelve 1 AWG
    const ConduitFill fill = CalculateConduitFill(grid);
    ASSERT_EQ(fill.Entries.size(), 9u);
    const std::vector<std::string> lines = ConduitListing(fill);
    ASSERT_EQ(lines.size(), 9u);
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 69u) << l;
    // The first line loses its leading zeros too, so the form depends on how many entries there
    // are and not on a line's place in the list.
    EXPECT_EQ(lines[0], "       1          14         TW, THW             .0206          .0206");
    EXPECT_EQ(lines[8], "      12           1         TW, THW             .2027         2.4324");
}

TEST(ConduitFill, EightEntriesKeepThePictureLines) {
    std::vector<Single> grid(GridFields, 0);
    // Eight entries are one fewer than in the test above, which puts the change of form at exactly
    // nine: .4877 keeps its leading zero here, and 2 x .4877 = .9754.
    for (int f = 61; f <= 68; ++f) grid[f - 1] = 2;  // TW 250 to 750 kcmil
    const std::vector<std::string> lines = ConduitListing(CalculateConduitFill(grid));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "       2          250         TW, THW            0.4877         0.9754");
    EXPECT_EQ(lines[7], "       2          750         TW, THW            1.2252         2.4504");
}

TEST(ConduitFill, NoEntries) {
    const ConduitFill fill = CalculateConduitFill(std::vector<Single>(GridFields, 0));
    // Zero quantities make no entries, so an untouched grid gives zero totals.
    EXPECT_TRUE(fill.Entries.empty());
    EXPECT_EQ(fill.Conductors, 0);
    EXPECT_EQ(fill.TotalArea, 0);
}

}  // namespace

// The fill rule decided on the exact areas: a total on the allowed area fits,
// a millionth or a billionth more does not.
TEST(ConduitFill, TradeSizeBoundariesOnTheExactAreas) {
    struct Case {
        int Conductors;
        const char* Total;
        const char* TradeSize;  // "" when too large
    } cases[] = {
        {3, "3.96", "3 1/2"},  // 9.9 x .40
        {3, "3.960001", "4"},    {3, "3.960000001", "4"}, {3, "3.959999999", "3 1/2"},
        {1, "15.31", "6"},  // the largest total for one conductor (28.89 x .53 = 15.3117)
        {1, "15.310001", ""},    {1, "15.310000001", ""}, {1, "15.309999999", "6"},
        {2, "6.2", "5"},                                                           // 20 x .31
        {2, "6.200000001", "6"}, {2, "8.9559", "6"},      {2, "8.955900001", ""},  // 28.89 x .31
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConduitTable[TradeSizeIndex(c.Conductors, Number::Typed(c.Total))].Label, std::string(c.TradeSize))
            << c.Conductors << " conductors, " << c.Total;
    // 450 x 18 AWG TW (.0088) = 3.96 through the grid: 3 1/2 inch.
    EXPECT_EQ(CalculateConduitFill(Grid({{1, 1, 450}})).TradeSize, "3 1/2");
}

// Every box at its limits (empty or 0, 1, the largest 999), all together and
// one column at a time: the totals and the fill are numbers.
TEST(ConduitFill, EveryBoxAtItsLimitsGivesNumbers) {
    for (Single quantity : {0.0f, 1.0f, 999.0f}) {
        for (int column = 0; column <= GridColumns; ++column) {
            std::vector<Single> q(GridFields, 0);
            for (int f = 1; f <= GridFields; ++f)
                if (column == 0 || GridColumn(f) == column) q[f - 1] = quantity;
            const ConduitFill fill = CalculateConduitFill(q);
            EXPECT_TRUE(fill.TotalArea.Decimal.Valid()) << quantity << " in column " << column;
            EXPECT_TRUE(AllFinite({fill.TotalArea, fill.ConduitArea, fill.PercentFill()})) << quantity;
            const ConduitSummary s = ConduitSummaryText(fill);
            std::string all = s.Total + s.Conduit + s.Percent + s.Required;
            for (const std::string& line : ConduitListing(fill)) all += line;
            EXPECT_TRUE(NoBrokenNumber(all)) << quantity << " in column " << column;
        }
    }
}
