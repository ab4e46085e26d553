/*
 * Checks the lookup functions over the 2023 tables, called directly and not through CodeTables. A
 * function that returns a row or a size gives a null pointer when nothing fits, while one that
 * returns a Decimal gives none, which prints as "-". Many cases sit on or just beside a table
 * bound, because that is where a wrong comparison shows. Some lookups take a float, which absorbs
 * rounding noise, and also an Exact, which decides on the value as written; both forms are pinned.
 * The functions only read tables, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/nec2023.h"

using namespace codes;
using namespace nec2023;
using namespace shell;

TEST(Nec2023, AmpacityBySizeMetalAndColumn) {
    // clang-format off
    const struct { const char* Size; Metal Conductor; int16_t Column; const char* Amps; } cases[] = {
        {"3",    Metal::Copper,   90, "115"},  // 110 in the built-in table
        {"1",    Metal::Copper,   90, "145"},  // 150 in the built-in table
        {"14",   Metal::Copper,   60, "15"},
        {"12",   Metal::Aluminum, 75, "20"},
        {"2000", Metal::Aluminum, 90, "630"},
        {"18",   Metal::Copper,   90, "14"},
        {"18",   Metal::Copper,   75, "-"},    // only the 90 C copper column for 18 AWG
        {"14",   Metal::Aluminum, 75, "-"},    // no 14 AWG aluminum
        {"12",   Metal::Copper,   85, "-"},    // no such column
        {"5",    Metal::Copper,   75, "-"},    // no such size
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_STREQ(Ampacity(c.Size, c.Conductor, c.Column).Text(), c.Amps) << c.Size << " " << c.Column;
}

TEST(Nec2023, SmallConductorLimitsOf240_4D) {
    // clang-format off
    const struct { const char* Size; Metal Conductor; const char* Amps; } cases[] = {
        {"14", Metal::Copper, "15"}, {"12", Metal::Copper, "20"}, {"10", Metal::Copper, "30"},
        {"12", Metal::Aluminum, "15"}, {"10", Metal::Aluminum, "25"}, {"14", Metal::Aluminum, "10"},
        {"18", Metal::Copper, "7"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Returns the whole row, so the pointer has to be checked before MaxDevice is read. Size 8
        // below has no row, which means no limit is listed and not a limit of zero.
        const Rule240_4DRow* row = SmallConductorLimit(c.Size, c.Conductor);
        ASSERT_NE(row, nullptr) << c.Size;
        EXPECT_STREQ(row->MaxDevice.Text(), c.Amps) << c.Size;
    }
    EXPECT_EQ(SmallConductorLimit("8", Metal::Copper), nullptr);
}

TEST(Nec2023, AmbientRowForATemperature) {
    // clang-format off
    const struct { Single Celsius; const char* Range; const char* Factor90; } cases[] = {
        {-20.0f, "10 or less", "1.15"},
        {10.0f, "10 or less", "1.15"},
        {10.5f, "11-15", "1.12"},       // a fraction above 10 is in the next range
        {30.0f, "26-30", "1"},
        {30.000002f, "26-30", "1"},     // computed 30 reads 30
        {31.0f, "31-35", "0.96"},
        {85.0f, "81-85", "0.29"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Whole-degree ranges leave gaps, such as the one between 10 and 11, and a value in a gap
        // belongs to the range above: 10.5 reads 11-15. Rounding noise must not have that effect,
        // so 30.000002 counts as 30 and stays in 26-30.
        const Table310_15B1_1Row* row = AmbientRow(c.Celsius);
        ASSERT_NE(row, nullptr) << c.Celsius;
        EXPECT_STREQ(row->RangeC, c.Range) << c.Celsius;
        EXPECT_STREQ(AmbientFactor(c.Celsius, 90).Text(), c.Factor90) << c.Celsius;
    }
    // The first range is open downward, but the last one ends at 85, so anything above it has no
    // row.
    EXPECT_EQ(AmbientRow(85.5f), nullptr);
    // The row for 58 exists, as the 75 C column shows on the next line; it is the single cell that
    // has no value.
    EXPECT_TRUE(AmbientFactor(58, 60).IsNone());  // 60 C insulation may not be used at 56-60 C
    EXPECT_STREQ(AmbientFactor(58, 75).Text(), "0.58");
}

TEST(Nec2023, AdjustmentPercentForCurrentCarryingConductors) {
    // clang-format off
    const struct { int Conductors; int16_t Percent; } cases[] = {
        {1, 100}, {3, 100}, {4, 80}, {6, 80}, {7, 70}, {9, 70}, {10, 50}, {20, 50},
        {21, 45}, {30, 45}, {31, 40}, {40, 40}, {41, 35}, {400, 35},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(AdjustmentPercent(c.Conductors), c.Percent) << c.Conductors;
    // Up to three conductors the table has no row. The 100 percent that AdjustmentPercent gives
    // there is its answer for no adjustment and not a cell of the table.
    EXPECT_EQ(AdjustmentRow(3), nullptr);
}

TEST(Nec2023, StandardRatingsOf240_6A) {
    const Table240_6ARow* ten = FindStandardRating(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->FuseOnly, YesNo::No);  // 2023: fuses and inverse time breakers
    EXPECT_EQ(ten->FuseOnly2020, YesNo::Yes);
    EXPECT_TRUE(IsStandardRating(10, DeviceKind::CircuitBreaker));
    // These ratings exist for fuses only, so the same number gives a different answer for each
    // kind of device.
    for (int32_t fuseOnly : {1, 3, 6, 601}) {
        EXPECT_TRUE(IsStandardRating(fuseOnly, DeviceKind::Fuse)) << fuseOnly;
        EXPECT_FALSE(IsStandardRating(fuseOnly, DeviceKind::CircuitBreaker)) << fuseOnly;
    }
    EXPECT_FALSE(IsStandardRating(55, DeviceKind::Fuse));

    // clang-format off
    const struct { Single Amps; DeviceKind Kind; const char* Rating; } next[] = {
        {49.0f, DeviceKind::CircuitBreaker, "50"},   // 28 A x 175 %
        {14.0f * 2.5f, DeviceKind::CircuitBreaker, "35"},
        {35.000002f, DeviceKind::CircuitBreaker, "35"},  // a computed 35: its 7 digits read 35
        {35.00001f, DeviceKind::CircuitBreaker, "40"},   // a hundred-thousandth above 35 is above it
        {44.0f, DeviceKind::CircuitBreaker, "45"},
        {2.0f, DeviceKind::Fuse, "3"},
        {2.0f, DeviceKind::CircuitBreaker, "10"},
        {600.5f, DeviceKind::Fuse, "601"},
        {600.5f, DeviceKind::CircuitBreaker, "700"},
        {6000.0f, DeviceKind::Fuse, "6000"},
    };
    // clang-format on
    for (const auto& c : next) {
        // Finds the smallest rating that is not below the current and that the device kind may
        // use; a current equal to a rating keeps it. At 2 A a fuse gets 3, while a breaker passes
        // over the fuse ratings 3 and 6 and gets 10. Likewise 600.5 A gives 601 for a fuse and 700
        // for a breaker.
        const Table240_6ARow* row = NextStandardRating(c.Amps, c.Kind);
        ASSERT_NE(row, nullptr) << c.Amps;
        EXPECT_STREQ(row->Rating.Text(), c.Rating) << c.Amps;
    }
    // Nothing is listed above 6000 A, so the result is null and not the largest rating.
    EXPECT_EQ(NextStandardRating(6000.5f, DeviceKind::Fuse), nullptr);
    // The quantity is an integer with its number of decimal places: 4375 with 2 places is 43.75,
    // and the next breaker rating is 45.
    ASSERT_NE(NextStandardRatingExact(4375, 2, DeviceKind::CircuitBreaker), nullptr);  // 43.75 A
    EXPECT_STREQ(NextStandardRatingExact(4375, 2, DeviceKind::CircuitBreaker)->Rating.Text(), "45");
    EXPECT_STREQ(NextStandardRatingExact(45, 0, DeviceKind::CircuitBreaker)->Rating.Text(), "45");
}

// The exact forms decide on the value itself: a millionth beside a table
// bound falls on its side of it, and an invalid quantity finds no row.
TEST(Nec2023, ExactQuantitiesDecideOnTheirValue) {
    // clang-format off
    const struct { const char* Amps; const char* Rating; const char* EgcCu; int16_t Termination; } cases[] = {
        {"35",         "35",  "10", 60},
        {"35.000001",  "40",  "10", 60},
        {"60",         "60",  "10", 60},
        {"60.000001",  "70",  "8",  60},
        {"100",        "100", "8",  60},
        {"100.000001", "110", "6",  75},
    };
    // clang-format on
    for (const auto& c : cases) {
        // One Exact goes through three lookups whose bounds lie at different currents. At
        // 60.000001 A the rating moves to 70 and the copper grounding size to 8, while the
        // termination column stays at 60 until the current passes 100.
        const Exact amps = Exact::Parse(c.Amps);
        const Table240_6ARow* rating = NextStandardRating(amps, DeviceKind::CircuitBreaker);
        ASSERT_NE(rating, nullptr) << c.Amps;
        EXPECT_STREQ(rating->Rating.Text(), c.Rating) << c.Amps;
        EXPECT_STREQ(EquipmentGroundingSize(amps, Metal::Copper), c.EgcCu) << c.Amps;
        EXPECT_EQ(TerminationColumn(amps, false), c.Termination) << c.Amps;
    }
    // The float form above took 30.000002 as 30. An Exact carries no such noise, so a millionth
    // over 30 already reads the range 31-35 and its 0.96.
    EXPECT_STREQ(AmbientFactor(Exact::Parse("30.000001"), 90).Text(), "0.96");
    EXPECT_STREQ(AmbientFactor(Exact::Parse("-40"), 90).Text(), "1.15");

    const Exact invalid = Exact::Parse("abc");
    EXPECT_EQ(NextStandardRating(invalid, DeviceKind::Fuse), nullptr);
    EXPECT_EQ(EquipmentGroundingRow(invalid), nullptr);
    EXPECT_EQ(AmbientRow(invalid), nullptr);
}

TEST(Nec2023, GroundingConductorsBy250_122And250_66) {
    // clang-format off
    const struct { Single Amps; const char* Cu; const char* Al; } egc[] = {
        {15, "14", "12"}, {20, "12", "10"}, {30, "10", "8"}, {50, "10", "8"}, {60, "10", "8"},
        {60.5f, "8", "6"}, {4000, "500", "750"}, {6000, "800", "1200"},
    };
    // clang-format on
    for (const auto& c : egc) {
        // The row used is the first whose device maximum is not below the current. 50 A has the
        // same sizes as 60 A, and 60.5 A already takes the next row, with 8 copper or 6 aluminum.
        EXPECT_STREQ(EquipmentGroundingSize(c.Amps, Metal::Copper), c.Cu) << c.Amps;
        EXPECT_STREQ(EquipmentGroundingSize(c.Amps, Metal::Aluminum), c.Al) << c.Amps;
    }
    EXPECT_EQ(EquipmentGroundingSize(6001, Metal::Copper), nullptr);

    // clang-format off
    const struct { const char* Largest; Metal Service; const char* GecCu; } gec[] = {
        {"2", Metal::Copper, "8"}, {"1", Metal::Copper, "6"}, {"3/0", Metal::Copper, "4"},
        {"350", Metal::Copper, "2"}, {"1100", Metal::Copper, "2/0"}, {"2000", Metal::Copper, "3/0"},
        {"1/0", Metal::Aluminum, "8"}, {"250", Metal::Aluminum, "4"}, {"1750", Metal::Aluminum, "2/0"},
    };
    // clang-format on
    for (const auto& c : gec) {
        // Two metals are involved and they are independent. The metal of the service conductor
        // chooses the row, and the metal passed to GroundingElectrodeSize chooses the column, so
        // aluminum 1/0 still gives a copper size, 8.
        const Table250_66Row* row = GroundingElectrodeRow(c.Largest, c.Service);
        ASSERT_NE(row, nullptr) << c.Largest;
        EXPECT_STREQ(GroundingElectrodeSize(*row, Metal::Copper), c.GecCu) << c.Largest;
    }
    // The size must be the bare name as the tables write it; with its unit attached it finds no
    // row.
    EXPECT_EQ(GroundingElectrodeRow("4/0 AWG", Metal::Copper), nullptr);
}

TEST(Nec2023, TerminationColumnOf110_14C) {
    // The bound belongs to the lower side: exactly 100 A still reads the 60 C column and 100.5 A
    // the 75 C one. The second argument raises the column to 75 at the same current.
    EXPECT_EQ(TerminationColumn(100, false), 60);
    EXPECT_EQ(TerminationColumn(100, true), 75);
    EXPECT_EQ(TerminationColumn(100.5f, false), 75);
    EXPECT_EQ(TerminationColumn(20, false), 60);
}

TEST(Nec2023, BoxFillVolumesAndEgcAllowances) {
    EXPECT_STREQ(ConductorVolume("12").Text(), "2.25");
    EXPECT_EQ(ConductorVolume("12").Scaled(2), 225);
    EXPECT_TRUE(ConductorVolume("4").IsNone());
    const struct {
        int Count;
        int32_t Hundredths;
    } egc[] = {{0, 0}, {1, 100}, {4, 100}, {5, 125}, {8, 200}};
    // Counted in hundredths to stay in whole numbers. One to four conductors make 100 and each one
    // beyond adds 25, so 5 gives 125 and 8 gives 100 + 4 x 25 = 200.
    for (const auto& c : egc) EXPECT_EQ(EgcAllowanceHundredths(c.Count), c.Hundredths) << c.Count;
    const Table314_16ARow* box = FindBox(SquareBox, "4 x 2 1/8");
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->Volume.Text(), "30.3");
    ASSERT_NE(FindBox(FsBox, "min depth 1 3/4", "multiple"), nullptr);
    EXPECT_STREQ(FindBox(FsBox, "min depth 1 3/4", "multiple")->Volume.Text(), "18");
    EXPECT_EQ(FindBox(FsBox, "min depth 1 3/4"), nullptr);  // FS and FD boxes need their cover
    ASSERT_NE(FindPullBoxRule("straight_pull"), nullptr);
    EXPECT_STREQ(FindPullBoxRule("straight_pull")->Multiplier.Text(), "8");
    ASSERT_NE(FindCover(1, 1), nullptr);
    EXPECT_STREQ(FindCover(1, 1)->CoverInches.Text(), "24");
    EXPECT_EQ(FindCover(8, 1), nullptr);
}

TEST(Nec2023, RacewayAndConductorAreasOfChapterNine) {
    const std::vector<const char*> typeNames = RacewayTypes();
    // The names come as C strings, and comparing a vector of pointers would compare addresses.
    // Copying them into std::string makes the comparison one of text.
    const std::vector<std::string> types(typeNames.begin(), typeNames.end());
    EXPECT_EQ(types, (std::vector<std::string>{"EMT", "ENT", "FMC", "IMC", "LFNC-A", "LFNC-B", "LFNC-C", "LFMC", "RMC",
                                               "PVC-80", "PVC-40", "PVC-A", "PVC-EB"}));
    const std::vector<const Ch9Table4Row*> emt = RacewaySizes("EMT");
    ASSERT_EQ(emt.size(), 10u);
    EXPECT_STREQ(emt.front()->TradeSize, "1/2");
    EXPECT_STREQ(RacewayArea(*emt.front(), 40).Text(), "0.122");
    // This size has a total area but no 40 % area. The missing cell is reported as none and is not
    // computed from the total, 21.32.
    EXPECT_TRUE(RacewayArea(*FindRaceway("IMC", "5"), 40).IsNone());
    EXPECT_STREQ(RacewayArea(*FindRaceway("IMC", "5"), 100).Text(), "21.32");

    EXPECT_STREQ(FillPercent(1, false).Text(), "53");
    EXPECT_STREQ(FillPercent(2, false).Text(), "31");
    EXPECT_STREQ(FillPercent(3, false).Text(), "40");
    EXPECT_STREQ(FillPercent(30, false).Text(), "40");
    EXPECT_STREQ(FillPercent(3, true).Text(), "60");
    // No conductors is not a case the table covers, so there is no percentage rather than 0 or 53.
    EXPECT_TRUE(FillPercent(0, false).IsNone());

    EXPECT_EQ(InsulationGroups().size(), 6u);
    ASSERT_NE(FindConductorAreaByType("THHN", "12"), nullptr);
    EXPECT_STREQ(FindConductorAreaByType("THHN", "12")->Area.Text(), "0.0133");
    // RHH* without cover: own rows to 8 AWG, the TW/THW rows from 6 AWG up.
    EXPECT_STREQ(FindConductorAreaByType("RHH*", "8")->InsulationGroup, "RHH_RHW_NO_COVER");
    EXPECT_STREQ(FindConductorAreaByType("RHH*", "6")->InsulationGroup, "TW_THW");
    EXPECT_EQ(FindConductorAreaByType("THW", "18"), nullptr);
    // A group can name several types in one text, so the match has to be on complete names; THH is
    // only the beginning of THHN.
    EXPECT_EQ(FindConductorAreaByType("THH", "12"), nullptr);  // a whole type name only
}

TEST(Nec2023, ResistanceAndImpedanceOfChapterNine) {
    EXPECT_STREQ(DcResistance("12", Metal::Copper).Text(), "1.98");
    // The call above names no stranding and gets 1.98, so the default is not the solid row. Where
    // a size has no solid row, as 6 does not below, the result is none and not the value of
    // another stranding.
    EXPECT_STREQ(DcResistance("12", Metal::Copper, Stranding::Solid).Text(), "1.93");
    EXPECT_STREQ(DcResistance("6", Metal::Aluminum).Text(), "0.808");
    EXPECT_TRUE(DcResistance("6", Metal::Copper, Stranding::Solid).IsNone());
    // Table 9 keeps its printed decimals: 2/0 copper in steel is "0.10".
    EXPECT_STREQ(AcResistance("2/0", Metal::Copper, RacewayMaterial::Steel).Text(), "0.10");
    EXPECT_STREQ(Reactance("2/0", RacewayMaterial::Steel).Text(), "0.054");
    EXPECT_STREQ(AcResistance("4/0", Metal::Copper, RacewayMaterial::Aluminum).Text(), "0.067");
    EXPECT_STREQ(Reactance("4/0", RacewayMaterial::Aluminum).Text(), "0.041");
    EXPECT_STREQ(Reactance("4/0", RacewayMaterial::Pvc).Text(), "0.041");
    EXPECT_STREQ(Impedance085("10", Metal::Aluminum, RacewayMaterial::Pvc).Text(), "1.8");
    EXPECT_TRUE(AcResistance("14", Metal::Aluminum, RacewayMaterial::Pvc).IsNone());
    // No neighbouring row is used in place of a missing size, so callers must be ready for null.
    EXPECT_EQ(FindAcImpedanceRow("800"), nullptr);  // Table 9 has no 700-900 kcmil rows
}

TEST(Nec2023, MotorCurrentsAndProtection) {
    EXPECT_EQ(MotorVoltages(1), (std::vector<int16_t>{115, 200, 208, 230}));
    EXPECT_EQ(MotorVoltages(3), (std::vector<int16_t>{115, 200, 208, 230, 460, 575, 2300}));
    EXPECT_TRUE(MotorVoltages(2).empty());
    EXPECT_STREQ(MotorFullLoadCurrent(3, 460, "10").Text(), "14");
    EXPECT_STREQ(MotorFullLoadCurrent(1, 230, "5").Text(), "28");
    EXPECT_STREQ(MotorFullLoadCurrent(3, 200, "7-1/2").Text(), "25.3");
    EXPECT_TRUE(MotorFullLoadCurrent(3, 115, "3").IsNone());
    EXPECT_TRUE(MotorFullLoadCurrent(3, 480, "10").IsNone());
    // The list for a voltage leaves out horsepowers without a current in that column, so its
    // length differs by voltage: 12 at 2300 V but 5 at 115 V.
    const std::vector<const char*> hp2300 = MotorHorsepowers(3, 2300);
    ASSERT_EQ(hp2300.size(), 12u);  // 60 to 500 hp only
    EXPECT_STREQ(hp2300.front(), "60");
    EXPECT_EQ(MotorHorsepowers(3, 115).size(), 5u);
    EXPECT_EQ(MotorHorsepowers(1, 230).size(), 12u);

    // clang-format off
    const struct { MotorType Type; MotorDevice Device; const char* Percent; } pct[] = {
        {MotorType::SquirrelCageOther, MotorDevice::InverseTimeBreaker, "250"},
        {MotorType::SinglePhase, MotorDevice::DualElementFuse, "175"},
        {MotorType::DesignBEnergyEfficient, MotorDevice::InstantaneousTripBreaker, "1100"},
        {MotorType::SquirrelCageOther, MotorDevice::InstantaneousTripBreaker, "800"},
        {MotorType::WoundRotor, MotorDevice::NonTimeDelayFuse, "150"},
        {MotorType::DcConstantVoltage, MotorDevice::InstantaneousTripBreaker, "250"},
    };
    // clang-format on
    for (const auto& c : pct) EXPECT_STREQ(MotorProtectionPercent(c.Type, c.Device).Text(), c.Percent);
    ASSERT_NE(FindMotorRule("branch_conductor_single_motor"), nullptr);
    EXPECT_STREQ(FindMotorRule("branch_conductor_single_motor")->Percent.Text(), "125");
    // Rule rows are found by their item name. A renamed item gives null, so the pointer is checked
    // before the value is read.
    ASSERT_NE(FindSizingRule("next_standard_rating_up"), nullptr);
    EXPECT_STREQ(FindSizingRule("next_standard_rating_up")->Value.Text(), "800");
}

TEST(Nec2023, SizeOrder) {
    // The rank gives sizes an order that neither their text nor their number gives: 18 is smaller
    // than 14, 1 is smaller than 1/0, and 4/0 is smaller than 250.
    EXPECT_LT(SizeRank("18"), SizeRank("14"));
    EXPECT_LT(SizeRank("1"), SizeRank("1/0"));
    EXPECT_LT(SizeRank("4/0"), SizeRank("250"));
    EXPECT_LT(SizeRank("900"), SizeRank("1000"));
    EXPECT_EQ(SizeRank("5"), -1);
    // Names are matched as written, so a leading zero makes an unknown size. Unknown sizes rank
    // -1, below the real ones.
    EXPECT_EQ(SizeRank("0250"), -1);
    EXPECT_EQ(SizeRank(""), -1);
    EXPECT_STREQ(SizeUnit("1/0"), "AWG");
    EXPECT_STREQ(SizeUnit("250"), "kcmil");
    // Every size the tables use is a size, and their rows run smallest first.
    int previous = -1;
    // previous starts at -1, the rank of an unknown size, so even a first row with a bad size
    // fails the comparison. After that each row must rank above the one before it, which rules out
    // duplicates too.
    for (const Table310_16Row& row : Table310_16) {
        EXPECT_GT(SizeRank(row.Size), previous) << row.Size;
        EXPECT_STREQ(SizeUnit(row.Size), row.SizeUnit) << row.Size;
        previous = SizeRank(row.Size);
    }
}
