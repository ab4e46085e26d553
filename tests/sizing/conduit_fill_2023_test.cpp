/*
 * Checks the 2023 conduit fill without a screen: first the lookups that turn a grid field into
 * insulation, size, area and locked state, then the calculation from a quantity per field and the
 * summary text built on its result. Fields count from 1 and the quantity vector from 0, so each
 * write through FieldAt subtracts 1.
 */
#include "sizing/conduit_fill_2023.h"

#include <gtest/gtest.h>

#include "tests/support/code_tables_2023.h"

using namespace codes;
using namespace shell;
using namespace sizing;

namespace {

// Field = 15 x (column - 1) + row.
int FieldAt(int column, int row) { return 15 * (column - 1) + row; }

TEST(ConduitFill2023, EachCellReadsItsInsulationsArea) {
    struct Case {
        int Column, Row;
        const char* Insulation;
        const char* Size;
        const char* Area;  // "-" locked
    };
    // A locked cell may have no insulation name, as at 18 AWG in column 3, or keep it, as THHN
    // 1250 does; the size is expected either way.
    const Case cases[] = {
        {1, 1, "TF", "18", "0.0088"},
        {2, 2, "TFN", "16", "0.0072"},
        {3, 1, "", "18", "-"},
        {4, 2, "", "16", "-"},
        {1, 4, "TW", "12", "0.0181"},
        {2, 4, "THHN", "12", "0.0133"},
        // Without an outer covering: its own row to 8 AWG, then the TW row.
        {3, 3, "RHH*", "14", "0.0209"},
        {3, 7, "RHH*", "6", "0.0726"},
        {4, 4, "XHHW", "12", "0.0181"},
        {6, 11, "THHN", "1000", "1.3478"},
        {6, 12, "THHN", "1250", "-"},
        {8, 15, "XHHW", "2000", "2.6073"},
        {7, 15, "RHH*", "2000", "2.7818"},
    };
    for (const Case& c : cases) {
        const int f = FieldAt(c.Column, c.Row);
        EXPECT_EQ(Grid2023Insulation(f), c.Insulation) << f;
        EXPECT_EQ(Grid2023Size(f), c.Size) << f;
        EXPECT_STREQ(Grid2023Area(Nec2023(), f).Text(), c.Area) << f;
        // The one expected string drives both checks: "-" must be the area's text and must mean
        // locked, while a printed area must mean open.
        EXPECT_EQ(Grid2023Locked(Nec2023(), f), std::string(c.Area) == "-") << f;
    }
    // On the built-in set a cell reads the built-in area table, and one of
    // an insulation that table does not list is locked.
    const codes::CodeTables& builtin = codes::TablesFor(Edition::Builtin);
    // The same field gives 0.0133 from the 2023 tables above, so the lookup has to follow the
    // tables passed in.
    EXPECT_STREQ(Grid2023Area(builtin, FieldAt(2, 4)).Text(), "0.0117");  // THHN 12
    EXPECT_FALSE(Grid2023Locked(builtin, FieldAt(2, 4)));
    EXPECT_TRUE(Grid2023Locked(builtin, FieldAt(3, 3)));  // RHH* 14
}

TEST(ConduitFill2023, CountsEveryConductorOfTheGridAndSummarises) {
    std::vector<int> q(GridFields, 0);
    q[FieldAt(2, 1) - 1] = 4;  // TFN 18: .0055
    q[FieldAt(1, 4) - 1] = 1;  // TW 12: .0181
    q[FieldAt(3, 1) - 1] = 7;  // locked: never counts
    const ConduitFill2023 fill = CalculateConduitFill2023(Nec2023(), "EMT", false, q);
    // Entries come in field order, not the order filled in: TW is field 4, TFN field 16. The total
    // is 4 x .0055 + .0181 = .0401.
    ASSERT_EQ(fill.Listing.Entries.size(), 2u);
    EXPECT_EQ(fill.Listing.Entries[0].TypeText, "TW, THW      ");
    EXPECT_EQ(fill.Listing.Entries[1].TypeText, "TFN, TFFN    ");
    EXPECT_EQ(fill.Fill.Conductors, 5);
    EXPECT_EQ(fill.Fill.TotalArea, Exact::Parse("0.0401"));
    EXPECT_EQ(fill.Fill.TradeSize, "1/2");

    std::vector<int> one(GridFields, 0);
    one[FieldAt(8, 15) - 1] = 1;  // XHHW 2000: 53 %
    const ConduitSummary2023 s =
        ConduitSummary2023Text(Nec2023(), CalculateConduitFill2023(Nec2023(), "EMT", false, one));
    // The single conductor's 2.6073 fits within the 3.105 allowed.
    EXPECT_EQ(s.Allowed, "Allowed At 53 % (1 Conductor)                =  3.105 (Sq.in)");
    EXPECT_EQ(s.Required, "REQUIRED TRADE SIZE EMT = 2-1/2 Inch");
}

}  // namespace
