/*
 * Compares the compiled tables with their CSV sources cell by cell, as text. ReadCsv loads a file
 * and splits its records with ParseCsvLine; for each table a lambda lists a row's fields in column
 * order, and the T overloads turn each field into the text the file should hold.
 * ExpectTableEqualsCsv then walks both sides together. The last test compares the files in the
 * directory with a fixed list of names, so a new CSV cannot go unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "codes/nec2023_tables.h"

using namespace codes;

// Every table built into the program must hold exactly the cells of its CSV
// file in data/nec2023/: the same rows in the same order, every column,
// numbers as the same decimal text, the sources, backing and notes too.

namespace {

using Cells = std::vector<std::string>;

// One CSV record: comma separated, a field in double quotes may hold
// commas, and "" inside it is one quote.
Cells ParseCsvLine(const std::string& line) {
    // Starts with one empty cell, and each comma outside quotes adds another. A record therefore
    // has one cell more than it has separators, and empty fields keep their place: a,,b gives
    // three cells and a, gives two.
    Cells cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one, since both begin with the
            // same character. The bound on i + 1 lets a quote at the very end of the line count as
            // closing, and the extra ++i steps over the second quote of the pair. For example "a
            // ""b"", c",d gives the cells a "b", c and d.
            if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                cells.back() += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            cells.emplace_back();
        } else {
            cells.back() += ch;
        }
    }
    // A field still open at the end of the line is returned as it stands. Records are split by
    // line before they get here, so a quoted field cannot contain a line break.
    return cells;
}

std::vector<Cells> ReadCsv(const std::string& name) {
    // The source directory is a string literal defined by the build, so the test does not depend
    // on where it is run from. Binary mode keeps the bytes as stored: a carriage return would stay
    // in the last cell and fail the comparison on every platform. A file that does not open gives
    // no rows, which the caller reports.
    std::ifstream file(std::string(KORVANE_SOURCE_DIR) + "/data/nec2023/" + name, std::ios::binary);
    std::vector<Cells> rows;
    std::string line;
    while (std::getline(file, line))
        if (!line.empty()) rows.push_back(ParseCsvLine(line));
    return rows;
}

// The type of a field picks the overload, so the lambdas below can write T(...) around any column.
// The pointer must not be null, because a std::string is built from it.
std::string T(const char* text) { return text; }
// Uses the kept text and not the value, so 0.10 in the file and 0.1 in the table count as
// different.
std::string T(Decimal value) { return value.Text(); }
// An int field would also bind to this overload and be narrowed to 16 bits, so a table with a
// wider column needs an overload of its own.
std::string T(int16_t value) { return std::to_string(value); }
std::string T(YesNo value) { return YesNoName(value); }
std::string T(Backing value) { return BackingName(value); }

// Row is deduced from the table, and toCells must return the fields in the order of the CSV
// heading. A failed ASSERT leaves only this function, so the calling test goes on with its next
// table. The trace adds the file name to each failure, which matters because one test checks
// several files.
template <class Row, class ToCells>
void ExpectTableEqualsCsv(const std::string& name, const TableView<Row>& table, ToCells toCells) {
    SCOPED_TRACE(name);
    const std::vector<Cells> csv = ReadCsv(name);
    ASSERT_FALSE(csv.empty()) << "cannot read " << name;
    // The first record is the heading, hence size() - 1. The check for an empty file has to come
    // first, since 0 - 1 would wrap around to a huge count.
    ASSERT_EQ(table.size(), csv.size() - 1) << "rows";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Cells cells = toCells(table[i]);
        // Compares with the heading, so a column added to the CSV but not to the lambda is found
        // here and not as a run of shifted cells.
        ASSERT_EQ(cells.size(), csv[0].size()) << "columns";
        for (std::size_t c = 0; c < cells.size(); ++c)
            EXPECT_EQ(cells[c], csv[i + 1][c]) << "line " << i + 2 << ", column " << csv[0][c];
    }
}

}  // namespace

// The field order below is the CSV column order.
TEST(Nec2023Tables, AmpacityAndAdjustmentTablesEqualTheirCsv) {
    using namespace nec2023;
    ExpectTableEqualsCsv("table_310_16.csv", Table310_16, [](const Table310_16Row& r) {
        return Cells{T(r.Size), T(r.SizeUnit), T(r.Cu60),    T(r.Cu75),    T(r.Cu90), T(r.Al60),
                     T(r.Al75), T(r.Al90),     T(r.Sources), T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("table_310_15_B_1_1.csv", Table310_15B1_1, [](const Table310_15B1_1Row& r) {
        return Cells{T(r.RangeC),   T(r.RangeF),   T(r.LoC),      T(r.HiC),     T(r.LoF),     T(r.HiF),
                     T(r.Factor60), T(r.Factor75), T(r.Factor90), T(r.Sources), T(r.Backing), T(r.Note)};
    });
    // The range is stored twice, as printed text and as the bounds Lo and Hi; both are compared,
    // so neither form can drift from the file.
    ExpectTableEqualsCsv("table_310_15_C_1.csv", Table310_15C1, [](const Table310_15C1Row& r) {
        return Cells{T(r.ConductorsText), T(r.Lo), T(r.Hi), T(r.Percent), T(r.Sources), T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("rule_110_14_C.csv", Rule110_14C, [](const Rule110_14CRow& r) {
        return Cells{T(r.Paragraph), T(r.MaxCircuit), T(r.SizeFrom), T(r.SizeTo), T(r.Column),
                     T(r.Text),      T(r.Sources),    T(r.Backing),  T(r.Note)};
    });
    ExpectTableEqualsCsv("rules_conductor_sizing.csv", RulesConductorSizing, [](const RulesConductorSizingRow& r) {
        return Cells{T(r.Paragraph), T(r.Item),    T(r.Value),   T(r.Basis),
                     T(r.Text),      T(r.Sources), T(r.Backing), T(r.Note)};
    });
}

TEST(Nec2023Tables, OvercurrentAndGroundingTablesEqualTheirCsv) {
    using namespace nec2023;
    ExpectTableEqualsCsv("table_240_6_A.csv", Table240_6A, [](const Table240_6ARow& r) {
        return Cells{T(r.Rating), T(r.FuseOnly), T(r.FuseOnly2020), T(r.Sources), T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("rule_240_4_D.csv", Rule240_4D, [](const Rule240_4DRow& r) {
        return Cells{T(r.Paragraph), T(r.Size),    T(r.SizeUnit), T(r.Material),
                     T(r.MaxDevice), T(r.Sources), T(r.Backing),  T(r.Note)};
    });
    ExpectTableEqualsCsv("table_250_122.csv", Table250_122, [](const Table250_122Row& r) {
        return Cells{T(r.DeviceMax),  T(r.CuSize),  T(r.CuSizeUnit), T(r.AlSize),
                     T(r.AlSizeUnit), T(r.Sources), T(r.Backing),    T(r.Note)};
    });
    // The range texts are what a reader sees, while the maximum sizes are plain size names with
    // their unit in a column of its own.
    ExpectTableEqualsCsv("table_250_66.csv", Table250_66, [](const Table250_66Row& r) {
        return Cells{T(r.RowNumber),     T(r.CuRangeText),   T(r.CuMaxSize), T(r.CuMaxSizeUnit), T(r.AlRangeText),
                     T(r.AlMaxSize),     T(r.AlMaxSizeUnit), T(r.GecCuSize), T(r.GecCuSizeUnit), T(r.GecAlSize),
                     T(r.GecAlSizeUnit), T(r.Sources),       T(r.Backing),   T(r.Note)};
    });
    ExpectTableEqualsCsv("table_250_66_notes.csv", Table250_66Notes, [](const Table250_66NotesRow& r) {
        return Cells{T(r.Item), T(r.Text), T(r.Sources), T(r.Backing), T(r.Note)};
    });
}

TEST(Nec2023Tables, CoverBoxAndPullBoxTablesEqualTheirCsv) {
    using namespace nec2023;
    ExpectTableEqualsCsv("table_300_5_A.csv", Table300_5A, [](const Table300_5ARow& r) {
        return Cells{T(r.LocationId), T(r.Location),  T(r.ColumnId), T(r.ColumnHeading), T(r.CoverInches),
                     T(r.Condition),  T(r.Footnotes), T(r.Sources),  T(r.Backing),       T(r.Note)};
    });
    ExpectTableEqualsCsv("table_300_5_A_notes.csv", Table300_5ANotes, [](const Table300_5ANotesRow& r) {
        return Cells{T(r.Item), T(r.Text), T(r.Sources), T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("table_314_16_A.csv", Table314_16A, [](const Table314_16ARow& r) {
        return Cells{T(r.BoxType), T(r.TradeSize), T(r.Cover), T(r.Volume), T(r.Sources), T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("table_314_16_B_1.csv", Table314_16B1, [](const Table314_16B1Row& r) {
        return Cells{T(r.Size), T(r.SizeUnit), T(r.Volume), T(r.Sources), T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("rules_314_16_B.csv", Rules314_16B, [](const Rules314_16BRow& r) {
        return Cells{T(r.Paragraph), T(r.Item),    T(r.Allowances), T(r.SizeBasis),
                     T(r.Text),      T(r.Sources), T(r.Backing),    T(r.Note)};
    });
    ExpectTableEqualsCsv("rule_314_28.csv", Rule314_28, [](const Rule314_28Row& r) {
        return Cells{T(r.Paragraph), T(r.Item),    T(r.Multiplier), T(r.PlusSumOfOthers),
                     T(r.Text),      T(r.Sources), T(r.Backing),    T(r.Note)};
    });
}

TEST(Nec2023Tables, ChapterNineTablesEqualTheirCsv) {
    using namespace nec2023;
    ExpectTableEqualsCsv("ch9_table_1.csv", Ch9Table1, [](const Ch9Table1Row& r) {
        return Cells{T(r.ConductorsText), T(r.Lo), T(r.Hi), T(r.FillPercent), T(r.Sources), T(r.Backing), T(r.Note)};
    });
    // Some areas have no value, such as the 40 % area of IMC 5. The text of such a Decimal is "-",
    // so the file has to hold "-" there and not an empty field.
    ExpectTableEqualsCsv("ch9_table_4.csv", Ch9Table4, [](const Ch9Table4Row& r) {
        return Cells{T(r.RacewayType), T(r.Article), T(r.TradeSize), T(r.MetricDesignator), T(r.NominalId),
                     T(r.Area100),     T(r.Area40),  T(r.Area53),    T(r.Area31),           T(r.Area60),
                     T(r.Sources),     T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("ch9_table_5.csv", Ch9Table5, [](const Ch9Table5Row& r) {
        return Cells{T(r.InsulationGroup), T(r.Types),   T(r.Size), T(r.SizeUnit), T(r.Diameter), T(r.Area),
                     T(r.Sources),         T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("ch9_table_8.csv", Ch9Table8, [](const Ch9Table8Row& r) {
        return Cells{T(r.Size),      T(r.SizeUnit), T(r.Stranding), T(r.AreaCmil), T(r.RCuUncoated),
                     T(r.RCuCoated), T(r.RAl),      T(r.Sources),   T(r.Backing),  T(r.Note)};
    });
    // The resistance and impedance fields run in threes: PVC, aluminum conduit, steel. Neighbours
    // often look alike, and two fields swapped here show up only in rows where their values
    // differ, so keep this order when adding a column.
    ExpectTableEqualsCsv("ch9_table_9.csv", Ch9Table9, [](const Ch9Table9Row& r) {
        return Cells{T(r.Size),
                     T(r.SizeUnit),
                     T(r.XlPvcAlConduit),
                     T(r.XlSteelConduit),
                     T(r.RCuPvc),
                     T(r.RCuAlConduit),
                     T(r.RCuSteel),
                     T(r.RAlPvc),
                     T(r.RAlAlConduit),
                     T(r.RAlSteel),
                     T(r.Z085CuPvc),
                     T(r.Z085CuAlConduit),
                     T(r.Z085CuSteel),
                     T(r.Z085AlPvc),
                     T(r.Z085AlAlConduit),
                     T(r.Z085AlSteel),
                     T(r.Sources),
                     T(r.Backing),
                     T(r.Note)};
    });
}

TEST(Nec2023Tables, MotorTablesEqualTheirCsv) {
    using namespace nec2023;
    ExpectTableEqualsCsv("table_430_248.csv", Table430_248, [](const Table430_248Row& r) {
        return Cells{T(r.Hp), T(r.A115), T(r.A200), T(r.A208), T(r.A230), T(r.Sources), T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("table_430_250.csv", Table430_250, [](const Table430_250Row& r) {
        return Cells{T(r.Hp),   T(r.A115),  T(r.A200),    T(r.A208),    T(r.A230), T(r.A460),
                     T(r.A575), T(r.A2300), T(r.Sources), T(r.Backing), T(r.Note)};
    });
    ExpectTableEqualsCsv("table_430_52_C_1.csv", Table430_52C1, [](const Table430_52C1Row& r) {
        return Cells{
            T(r.MotorType),          T(r.NonTimeDelayFuse), T(r.DualElementFuse), T(r.InstantaneousTripBreaker),
            T(r.InverseTimeBreaker), T(r.Sources),          T(r.Backing),         T(r.Note)};
    });
    ExpectTableEqualsCsv("rules_430.csv", Rules430, [](const Rules430Row& r) {
        return Cells{T(r.Paragraph), T(r.Item),    T(r.Percent), T(r.Basis),
                     T(r.Text),      T(r.Sources), T(r.Backing), T(r.Note)};
    });
}

// The tests above cover every CSV of the data set: a file added to
// data/nec2023/ needs its table and its check.
TEST(Nec2023Tables, EveryCsvOfTheDataSetHasItsTable) {
    // clang-format off
    const std::vector<std::string> checked = {
        "ch9_table_1.csv", "ch9_table_4.csv", "ch9_table_5.csv", "ch9_table_8.csv", "ch9_table_9.csv",
        "rule_110_14_C.csv", "rule_240_4_D.csv", "rule_314_28.csv", "rules_314_16_B.csv", "rules_430.csv",
        "rules_conductor_sizing.csv", "table_240_6_A.csv", "table_250_122.csv", "table_250_66.csv",
        "table_250_66_notes.csv", "table_300_5_A.csv", "table_300_5_A_notes.csv", "table_310_15_B_1_1.csv",
        "table_310_15_C_1.csv", "table_310_16.csv", "table_314_16_A.csv", "table_314_16_B_1.csv",
        "table_430_248.csv", "table_430_250.csv", "table_430_52_C_1.csv"};
    // clang-format on
    std::vector<std::string> present;
    // Lists this one directory without its subdirectories, and throws if the directory is missing.
    // The order of the entries is unspecified, so the names are sorted before the comparison.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KORVANE_SOURCE_DIR) + "/data/nec2023"))
        if (entry.path().extension() == ".csv") present.push_back(entry.path().filename().string());
    std::sort(present.begin(), present.end());
    // The list above must stay in plain byte order: "." sorts before "_", so table_250_66.csv
    // comes before table_250_66_notes.csv. Only names are compared here; a new entry also needs
    // its ExpectTableEqualsCsv call in one of the tests above.
    EXPECT_EQ(present, checked);
}
