/*
 * Checks the box fill count and the choice of box without a screen. Inputs are built by Conductors
 * and a few field changes, passed with a set of code tables to ComputeBoxFill2023, and each part
 * of the result is compared as an exact number with one parsed by Cubic. Most cases use the 2023
 * tables; OwnBoxes replaces the box list and the #14 volume where a limit has to be met to the
 * last digit, and the last test runs the same inputs on both editions.
 */
#include "general/box_fill_2023.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/code_tables_2023.h"
#include "tests/support/forwarding_code_tables.h"

using namespace codes;
using namespace general;
using namespace shell;

namespace {

// The 2023 tables with a box table and one allowance of the test's own, to
// show a box chosen exactly on its volume and a millionth beside it.
class OwnBoxes final : public ForwardingCodeTables {
public:
    // The box list is moved in and owned, but volume14 is kept as a bare pointer, so its text must
    // outlive this object. The string literals passed here do.
    OwnBoxes(std::vector<codes::BoxSize> boxes, const char* volume14) : boxes_(std::move(boxes)), volume14_(volume14) {}

    std::vector<codes::BoxSize> Boxes() const override { return boxes_; }
    Decimal ConductorVolume(const std::string& size) const override {
        // Only #14 is replaced; other sizes still get the volume of the forwarded tables.
        return size == "14" ? Decimal(volume14_) : ForwardingCodeTables::ConductorVolume(size);
    }

private:
    std::vector<codes::BoxSize> boxes_;
    const char* volume14_;
};

// Conductors by size: {"14", 4} is four #14.
BoxFill2023Inputs Conductors(std::initializer_list<std::pair<const char*, int>> counts) {
    // Sizes not named stay at their default count. A size that isn't in BoxFillSizes is skipped
    // without a failure, so a mistyped one shows up only as a wrong volume; a size given twice
    // keeps its last count.
    BoxFill2023Inputs in;
    for (const auto& c : counts)
        for (int i = 0; i < BoxFillSizeCount; ++i)
            if (std::string(c.first) == BoxFillSizes[i]) in.Quantities[i] = c.second;
    return in;
}

// Expected values are parsed from text to be exact: 2.8125 has to match in every digit, not merely
// as the 2.81 a screen would show.
Exact Cubic(const char* text) { return Exact::Parse(text); }

}  // namespace

// Each part of the count on its own, and the worked box of the built-in
// screen counted by the 2023 rules.
TEST(BoxFill2023, CountsEachPartByItsRule) {
    // The expected volumes are in cubic inches, one for each part of the count, with Total as
    // their sum.
    struct Case {
        const char* Name;
        BoxFill2023Inputs In;
        const char* Conductors;
        const char* Yokes;
        const char* Fittings;
        const char* Grounds;
        const char* Total;
    };
    // Takes the inputs by value, changes that copy and returns it, so a case can be written as one
    // expression in the table.
    auto with = [](BoxFill2023Inputs in, auto change) {
        change(in);
        return in;
    };
    const Case cases[] = {
        {"nothing", {}, "0", "0", "0", "0", "0"},
        {"worked box: 4 #14, 2 #12, a #12 yoke, clamps, one #14 ground",
         with(Conductors({{"14", 4}, {"12", 2}}),
              [](BoxFill2023Inputs& in) {
                  // The conductors are 4 x 2 + 2 x 2.25 = 12.5. The yoke counts twice its #12,
                  // 4.5, the clamps once the largest size present, 2.25, and the ground one #14,
                  // 2, which makes 21.25.
                  in.YokeSizes = {"12"};
                  in.CableClamps = true;
                  in.GroundCount = 1;
                  in.GroundSize = "14";
              }),
         "12.5", "4.5", "2.25", "2", "21.25"},
        {"five #12 grounds: 1.25 allowances of 2.25",
         with(Conductors({{"12", 4}}),
              [](BoxFill2023Inputs& in) {
                  // Four grounds share one allowance and the fifth adds a quarter: 1.25 x 2.25 =
                  // 2.8125.
                  in.GroundCount = 5;
                  in.GroundSize = "12";
              }),
         "9", "0", "0", "2.8125", "11.8125"},
        {"each yoke two allowances of its own largest conductor",
         with(Conductors({{"14", 2}, {"12", 2}}),
              [](BoxFill2023Inputs& in) {
                  // Each yoke goes by its own size, not by the largest in the box: 2 x 2.25 + 2 x
                  // 2 = 8.5.
                  in.YokeSizes = {"12", "14"};
              }),
         "8.5", "8.5", "0", "0", "17"},
        {"clamps, hickey and stud: one allowance each of the largest, #10",
         with(Conductors({{"14", 2}, {"10", 1}}),
              [](BoxFill2023Inputs& in) { in.CableClamps = in.Hickeys = in.FixtureStuds = true; }),
         "6.5", "0", "7.5", "0", "14"},
        {"fittings with nothing in the box count nothing",
         with({}, [](BoxFill2023Inputs& in) { in.CableClamps = in.Hickeys = true; }), "0", "0", "0", "0", "0"},
        {"a grounding conductor larger than the others sets the fitting allowance",
         with(Conductors({{"14", 2}}),
              [](BoxFill2023Inputs& in) {
                  // The #10 ground is the largest size present, so the clamps count 2.5 rather
                  // than the 2 of the #14 conductors.
                  in.CableClamps = true;
                  in.GroundCount = 1;
                  in.GroundSize = "10";
              }),
         "4", "0", "2.5", "2.5", "9"},
        {"a device's conductor larger than the others sets it too",
         with(Conductors({{"14", 2}}),
              [](BoxFill2023Inputs& in) {
                  // A #6 allowance is 5, so the yoke counts 10 and the hickey 5, although no #6 is
                  // among the conductor quantities.
                  in.Hickeys = true;
                  in.YokeSizes = {"6"};
              }),
         "4", "10", "5", "0", "19"},
        {"grounds counted but their size cancelled",
         with(Conductors({{"14", 1}}), [](BoxFill2023Inputs& in) { in.GroundCount = 3; }), "2", "0", "0", "0", "2"},
        {"unanswered yokes count nothing",
         with(Conductors({{"14", 1}}),
              [](BoxFill2023Inputs& in) {
                  // Two yokes whose size was never given: an empty size adds nothing instead of
                  // failing the lookup.
                  in.YokeSizes = {"", ""};
              }),
         "2", "0", "0", "0", "2"},
    };
    for (const Case& c : cases) {
        const BoxFill2023Result r = ComputeBoxFill2023(Nec2023(), c.In);
        EXPECT_EQ(r.ConductorVolume, Cubic(c.Conductors)) << c.Name;
        EXPECT_EQ(r.YokeVolume, Cubic(c.Yokes)) << c.Name;
        EXPECT_EQ(r.FittingVolume, Cubic(c.Fittings)) << c.Name;
        EXPECT_EQ(r.GroundVolume, Cubic(c.Grounds)) << c.Name;
        EXPECT_EQ(r.TotalVolume, Cubic(c.Total)) << c.Name;
    }
}

// The count of allowances is 1 up to four grounds, then 1 + (count - 4) / 4. Six give 1.5 and
// twelve give 3, so the quarters aren't rounded up to whole allowances.
TEST(BoxFill2023, GroundingConductorsUpToFourCountOneThenAQuarterEach) {
    const struct {
        int Count;
        const char* Allowances;
    } cases[] = {{1, "1"}, {4, "1"}, {5, "1.25"}, {6, "1.5"}, {8, "2"}, {12, "3"}};
    for (const auto& c : cases) {
        BoxFill2023Inputs in;
        in.GroundCount = c.Count;
        in.GroundSize = "12";
        const BoxFill2023Result r = ComputeBoxFill2023(Nec2023(), in);
        EXPECT_EQ(r.GroundAllowances, Cubic(c.Allowances)) << c.Count;
        // GroundAllowance is the volume of one allowance for the size, GroundAllowances how many
        // are counted; their product is the ground volume.
        EXPECT_STREQ(r.GroundAllowance.Text(), "2.25") << c.Count;
        EXPECT_EQ(r.GroundVolume, Cubic(c.Allowances) * Cubic("2.25")) << c.Count;
    }
}

// The smallest box of the kind holding the total, from Table 314.16(A).
TEST(BoxFill2023, NamesTheSmallestBoxThatHoldsTheCount) {
    // With #14 alone the total is twice Number14, which makes each limit easy to place: 9 gives 18
    // and 10 gives 20. Where several boxes have the same volume, the first in the table is named.
    const struct {
        int Number14;  // #14 conductors, 2 cu. in. each
        BoxKind Kind;
        const char* Box;  // "" for none
    } cases[] = {
        {9, BoxKind::Any, "4 x 1 1/4 Square"},  // 18: the first of four 18 cu. in. boxes
        {9, BoxKind::Square, "4 x 1 1/4 Square"},
        {9, BoxKind::Device, "3 x 2 x 3 1/2 Device"},
        {9, BoxKind::FsFd, "FD 2 3/8 single cover/gang"},  // exactly 18
        {10, BoxKind::FsFd, "FD 2 3/8 multi cover/gang"},
        {10, BoxKind::RoundOctagonal, "4 x 2 1/8 Round or Oct."},
        {10, BoxKind::Masonry, "3 3/4 x 2 x 3 1/2 Masonry"},
        {10, BoxKind::Device, ""},                        // 20: no device box is that large
        {15, BoxKind::Square, "4 x 2 1/8 Square"},        // 30 in 30.3
        {16, BoxKind::Square, "4 11/16 x 2 1/8 Square"},  // 32 > 30.3: the next larger one, 42
        {3, BoxKind::Any, "3 x 2 x 1 1/2 Device"},
        {22, BoxKind::Any, ""},  // 44 > 42, the largest box
        {0, BoxKind::Any, ""},   // nothing counted, no box named
    };
    for (const auto& c : cases) {
        BoxFill2023Inputs in = Conductors({{"14", c.Number14}});
        in.Kind = c.Kind;
        const BoxFill2023Result r = ComputeBoxFill2023(Nec2023(), in);
        EXPECT_EQ(r.HasBox, *c.Box != '\0') << c.Number14;
        // The box is read only when one was found, since an empty expected name means there is
        // none.
        if (r.HasBox) EXPECT_EQ(BoxName(r.Box), c.Box) << c.Number14;
    }
}

TEST(BoxFill2023, ABoxHoldsExactlyItsVolumeAndNotAMillionthMore) {
    // Both boxes are square, so volume alone decides between them. Three #14 at 2.0000003 make
    // 6.0000009, just inside 6.000001; at 2.0000004 they make 6.0000012 and need the large box.
    const std::vector<codes::BoxSize> boxes = {{"square", "small", "-", "6.000001"}, {"square", "large", "-", "9"}};
    const struct {
        const char* Volume14;
        const char* Box;
    } cases[] = {{"2", "small"}, {"2.0000003", "small"}, {"2.0000004", "large"}};  // 3 #14: 6, 6.0000009, 6.0000012
    for (const auto& c : cases) {
        const OwnBoxes tables(boxes, c.Volume14);
        const BoxFill2023Result r = ComputeBoxFill2023(tables, Conductors({{"14", 3}}));
        // ASSERT ends the whole test here, so a missing box is never read below and the cases
        // after it don't run.
        ASSERT_TRUE(r.HasBox) << c.Volume14;
        EXPECT_EQ(r.Box.TradeSize, c.Box) << c.Volume14;
    }
}

TEST(BoxFill2023, BoxKindLetters) {
    const struct {
        const char* Letter;
        bool Known;
        BoxKind Kind;
    } cases[] = {
        {"", true, BoxKind::Any},       {"r", true, BoxKind::RoundOctagonal}, {"S", true, BoxKind::Square},
        {"d", true, BoxKind::Device},   {"M", true, BoxKind::Masonry},        {"f", true, BoxKind::FsFd},
        {"x", false, BoxKind::Masonry}, {"SQ", false, BoxKind::Masonry},
    };
    for (const auto& c : cases) {
        // Starts as Masonry so that a refused text can be seen to leave the caller's kind
        // unchanged. Letters are taken in either case, an empty text means any kind, and "SQ" is
        // refused although it begins with a known letter.
        BoxKind kind = BoxKind::Masonry;
        EXPECT_EQ(ParseBoxKind(c.Letter, kind), c.Known) << c.Letter;
        EXPECT_EQ(kind, c.Kind) << c.Letter;
    }
}

// The same count on each edition's tables: the built-in set gives all the
// grounding conductors one allowance, the 2023 Code a quarter more for each
// beyond four; the conductors, yokes and fittings count alike.
TEST(BoxFill2023, OnBothEditions) {
    struct Case {
        const char* Name;
        BoxFill2023Inputs In;
        Edition Which;
        const char* Grounds;
        const char* Total;
        const char* Box;
    };
    BoxFill2023Inputs fiveGrounds = Conductors({{"12", 4}});
    // The fifth ground is what sets the editions apart: the built-in tables give 9 + 2.25 = 11.25
    // and the 2023 ones 9 + 2.8125 = 11.8125. The same box holds both.
    fiveGrounds.GroundCount = 5;
    fiveGrounds.GroundSize = "12";
    BoxFill2023Inputs worked = Conductors({{"14", 4}, {"12", 2}});
    worked.YokeSizes = {"12"};
    worked.CableClamps = true;
    // A single ground is one allowance under either rule, so this input must give the same total
    // and box on both editions.
    worked.GroundCount = 1;
    worked.GroundSize = "14";
    worked.Kind = BoxKind::Square;
    const Case cases[] = {
        {"five #12 grounds", fiveGrounds, Edition::Builtin, "2.25", "11.25", "4 x 1 1/4 Round or Oct."},
        {"five #12 grounds", fiveGrounds, Edition::Nec2023, "2.8125", "11.8125", "4 x 1 1/4 Round or Oct."},
        {"worked box, square", worked, Edition::Builtin, "2", "21.25", "4 11/16 x 1 1/4 Square"},
        {"worked box, square", worked, Edition::Nec2023, "2", "21.25", "4 11/16 x 1 1/4 Square"},
    };
    for (const Case& c : cases) {
        const BoxFill2023Result r = ComputeBoxFill2023(codes::TablesFor(c.Which), c.In);
        // Cases come in pairs with the same Name, so the edition is added to tell which of the two
        // failed.
        const std::string name = std::string(c.Name) + (c.Which == Edition::Builtin ? ", built-in" : ", 2023");
        EXPECT_EQ(r.GroundVolume, Cubic(c.Grounds)) << name;
        EXPECT_EQ(r.TotalVolume, Cubic(c.Total)) << name;
        ASSERT_TRUE(r.HasBox) << name;
        EXPECT_EQ(BoxName(r.Box), c.Box) << name;
    }
}
