/*
 * Checks the box fill arithmetic and the rules that decide when a size is asked for, without a
 * screen. ComputeBoxFill turns a BoxFillInputs into five volumes, with sizes given as text. The
 * allowances are multiples of a quarter, which binary floating point holds exactly, so results are
 * compared without a tolerance.
 */
#include <gtest/gtest.h>

#include "general/box_fill.h"

using namespace general;
using namespace shell;

namespace {

// Quantities in the order #18, #16, #14, #12, #10, #8, #6.
BoxFillInputs WithQuantities(std::initializer_list<Single> q) {
    // Sizes after the end of the list keep their initial value, which the tests need to be 0. The
    // index is not checked, so a list may have seven entries at most.
    BoxFillInputs in;
    int i = 0;
    for (Single v : q) in.Quantities[i++] = v;
    return in;
}

}  // namespace

TEST(BoxFill, ConductorAllowanceBySizeText) {
    // The text must match exactly: 08 or a blank before the 8 gives 0, as does a size outside the
    // seven. An unknown size is no error, it just adds nothing.
    const struct {
        const char* Size;
        Single Inches;
    } cases[] = {
        {"18", 1.50f}, {"16", 1.75f}, {"14", 2.00f}, {"12", 2.25f}, {"10", 2.50f}, {"8", 3.00f}, {"6", 5.00f},
        {"", 0},       {"4", 0},      {"08", 0},     {" 8", 0},     {"-99", 0},    {"0", 0},     {"7", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ConductorAllowance(c.Size), c.Inches) << '"' << c.Size << '"';
}

TEST(BoxFill, LargestAllowanceIsTheLargestSizePresent) {
    // Size decides, not number: one #8 outranks nine of each smaller size, and a quantity of 0
    // rules #6 out.
    const struct {
        BoxFillInputs In;
        Single Largest;
    } cases[] = {
        {WithQuantities({}), 0},
        {WithQuantities({3}), 1.50f},
        {WithQuantities({0, 0, 4, 2}), 2.25f},
        {WithQuantities({0, 0, 4, 0, 0, 0, 1}), 5.00f},
        {WithQuantities({9, 9, 9, 9, 9, 1, 0}), 3.00f},
    };
    for (const auto& c : cases) EXPECT_EQ(LargestAllowance(c.In.Quantities), c.Largest);
}

TEST(BoxFill, TotalsOfTheWorkedBox) {
    // 4 x #14, 2 x #12, one strap with #12 on it, clamps, #14 ground.
    BoxFillInputs in = WithQuantities({0, 0, 4, 2});
    in.StrapCount = 1;
    in.DeviceSizes = {"12"};
    in.CableClamps = true;
    in.EquipmentGroundSize = "14";
    const BoxFillTotals t = ComputeBoxFill(in);
    EXPECT_EQ(t.ConductorVolume, 12.50f);
    EXPECT_EQ(t.StrapVolume, 4.50f);
    EXPECT_EQ(t.FittingVolume, 2.25f);
    EXPECT_EQ(t.GroundVolume, 2.00f);
    EXPECT_EQ(t.TotalVolume, 21.25f);
}

TEST(BoxFill, FittingsCountOnceEachByTheLargestConductor) {
    const struct {
        BoxFillInputs In;
        Single Fittings;
    } cases[] = {
        {WithQuantities({0, 0, 0, 0, 5}), 7.50f},         // three kinds, #10 only
        {WithQuantities({}), 0},                          // three kinds, no conductors
        {WithQuantities({0, 0, 6, 0, 0, 0, 1}), 15.00f},  // #6 with #14: every fitting 5.00
    };
    for (const auto& c : cases) {
        BoxFillInputs in = c.In;
        // Each kind adds one largest allowance: 3 x 2.50 = 7.50 with #10 alone, 3 x 5.00 = 15.00
        // once a #6 is present.
        in.Hickeys = in.CableClamps = in.FixtureStuds = true;
        EXPECT_EQ(ComputeBoxFill(in).FittingVolume, c.Fittings);
    }
    BoxFillInputs one = WithQuantities({0, 0, 6, 0, 0, 0, 1});
    one.FixtureStuds = true;
    EXPECT_EQ(ComputeBoxFill(one).FittingVolume, 5.00f);
}

TEST(BoxFill, StrapsCountDoubleAndOnlyAsFarAsTheCount) {
    // The count limits the answers used: 2 straps with three answers ignore the 6 and give 2 x
    // (2.00 + 2.25) = 8.50. A list shorter than the count must not be read past its end.
    const struct {
        Single Count;
        std::vector<std::string> Sizes;
        Single Straps;
    } cases[] = {
        {3, {"14", "12", "6"}, 2 * (2.00f + 2.25f + 5.00f)},
        {3, {"", "", ""}, 0},  // a cancelled question clears every answer
        {0, {"14", "12"}, 0},  // count set back to 0: nothing counts
        {2, {"14", "12", "6"}, 8.50f},
        {4, {"14"}, 4.00f},  // more straps than answers: the missing ones count 0
        {1, {}, 0},
    };
    for (const auto& c : cases) {
        BoxFillInputs in;
        in.StrapCount = c.Count;
        in.DeviceSizes = c.Sizes;
        const BoxFillTotals t = ComputeBoxFill(in);
        EXPECT_EQ(t.StrapVolume, c.Straps) << c.Count;
        EXPECT_EQ(t.TotalVolume, c.Straps);
    }
}

TEST(BoxFill, GroundsAddOneAllowanceEach) {
    BoxFillInputs in;
    in.EquipmentGroundSize = "10";
    in.IsolatedGroundSize = "12";
    EXPECT_EQ(ComputeBoxFill(in).GroundVolume, 4.75f);
    // An empty size means no ground of that kind, so 2.50 drops out of the 4.75.
    in.EquipmentGroundSize = "";
    EXPECT_EQ(ComputeBoxFill(in).GroundVolume, 2.25f);
    EXPECT_EQ(ComputeBoxFill(in).TotalVolume, 2.25f);
}

TEST(BoxFill, FullestBoxStaysExact) {
    // The largest entries the form's fields can hold: conductors 99 x 18.00 = 1782, straps 9 x 2 x
    // 5.00 = 90, fittings 15 and grounds 10, together 1897.
    BoxFillInputs in = WithQuantities({99, 99, 99, 99, 99, 99, 99});
    in.StrapCount = 9;
    in.DeviceSizes.assign(9, "6");
    in.Hickeys = in.CableClamps = in.FixtureStuds = true;
    in.EquipmentGroundSize = in.IsolatedGroundSize = "6";
    const BoxFillTotals t = ComputeBoxFill(in);
    EXPECT_EQ(t.ConductorVolume, 1782.0f);
    EXPECT_EQ(t.TotalVolume, 1782.0f + 90 + 15 + 10);
}

TEST(BoxFill, StateRules) {
    EXPECT_TRUE(AsksDeviceSizes(StrapCountField, 3));
    EXPECT_FALSE(AsksDeviceSizes(StrapCountField, 0));
    EXPECT_FALSE(AsksDeviceSizes(0, 3));  // left without a change
    EXPECT_FALSE(AsksDeviceSizes(7, 3));

    // Changed must be the very field asked about: a Y in the isolated field gives None for the
    // equipment ground, whose size then stays. Empty text clears like n.
    const struct {
        int Changed;
        const char* Text;
        GroundChange Change;
    } cases[] = {
        {EquipmentGroundField, "Y", GroundChange::Ask},   {EquipmentGroundField, "y", GroundChange::Ask},
        {EquipmentGroundField, "n", GroundChange::Clear}, {EquipmentGroundField, "N", GroundChange::Clear},
        {EquipmentGroundField, "", GroundChange::Clear},  {0, "Y", GroundChange::None},
        {IsolatedGroundField, "Y", GroundChange::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroundFieldChange(c.Changed, EquipmentGroundField, c.Text), c.Change) << c.Changed << c.Text;
}

TEST(BoxFill, SizeAnswers) {
    // Empty, 0 and -99 end the question; other text that is not exactly one of the sizes, such as
    // 08, asks again.
    const struct {
        const char* Answer;
        SizeAnswerKind Kind;
    } cases[] = {
        {"18", SizeAnswerKind::Taken},    {"6", SizeAnswerKind::Taken},     {"8", SizeAnswerKind::Taken},
        {"-99", SizeAnswerKind::Cancel},  {"", SizeAnswerKind::Cancel},     {"0", SizeAnswerKind::Cancel},
        {"7", SizeAnswerKind::AskAgain},  {"4", SizeAnswerKind::AskAgain},  {"08", SizeAnswerKind::AskAgain},
        {"ab", SizeAnswerKind::AskAgain}, {" 6", SizeAnswerKind::AskAgain},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifySizeAnswer(c.Answer), c.Kind) << '"' << c.Answer << '"';
}
