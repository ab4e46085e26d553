#include <gtest/gtest.h>

#include <string>

#include "codes/edition.h"
#include "sizing/conduit.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/edition_fixture.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"

using namespace codes;
using tui::Headless;

namespace {

struct PipeWire2023Screen : Screen2023Test {
    // Fills the form from the drop limit to the power factor; "" keeps
    // the field as it stands.
    static void Fill(Headless& h, std::initializer_list<const char*> texts) {
        for (const char* t : texts) {
            if (*t)
                RetypeField(h, t);
            else
                h.Key(key::Enter);
        }
    }
    // 40 A continuous, single phase, THHN copper at 30 C, 75 C terminations.
    static void Example(Headless& h, const char* conductors = "") {
        Fill(h, {"", "40", "240", "50", "", "", conductors, "Y", "", ""});
    }
    static std::string Left(const Headless& h, int row) { return h.Text(row, 31, 13); }
    static std::string Right(const Headless& h, int row) { return h.Text(row, 70, 9); }
    static bool WideMessage(const Headless& h, const std::string& text) {
        return FlatText(h, 14, 21, 10, 60).find(text) != std::string::npos;
    }
};

}  // namespace

TEST_F(PipeWire2023Screen, FrameFormAndDefaults) {
    Headless h;
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    EXPECT_EQ(h.Text(2, 30, 20), "PIPE & WIRE SELECTOR");
    EXPECT_EQ(h.At(12, 2).Ch, 0xC9);
    EXPECT_EQ(h.At(23, 79).Ch, 0xBC);
    EXPECT_EQ(h.Text(24, 2, 78), Pad("                 ESC=Quit  F1=Help  F3=Wire Type  F5=Raceway", 78));
    ExpectField(h, 5, 3, "Drop limit (%, 0 = none) ....:", 4);
    ExpectField(h, 9, 3, "Ambient temperature (" + Deg + "C) ....:", 5);
    ExpectField(h, 5, 44, "Phases (1 or 3) ............:", 1);
    ExpectField(h, 6, 44, "Current-carrying conductors :", 2);
    ExpectField(h, 8, 44, "Terminations rated (60/75 C):", 2);
    ExpectField(h, 9, 44, "Power factor (%) ...........:", 4);
    EXPECT_EQ(h.Text(9, 34, 2), "30");
    EXPECT_EQ(h.Text(5, 74, 1), "1");
    EXPECT_EQ(h.Text(7, 74, 1), "N");
    EXPECT_EQ(h.Text(8, 74, 2), "75");
    EXPECT_EQ(h.Text(9, 74, 2), "85");
    EXPECT_EQ(h.Text(11, 4, 32), "WIRE TYPE: THHN Copper 90" + Deg + "C     ");
    EXPECT_EQ(h.Text(11, 45, 12), "RACEWAY: EMT");
    EXPECT_EQ(h.Text(13, 4, 26), "Required ampacity ...... :");
    EXPECT_EQ(Left(h, 13), std::string(13, ' '));  // nothing until the form is filled
}

TEST_F(PipeWire2023Screen, ContinuousLoadAndMoreConductors) {
    struct Case {
        const char* Conductors;
        const char* Size;
        const char* Adjustment;
        const char* Adjusted;
        const char* TradeSize;
    };
    // clang-format off
    const Case cases[] = {
        {"",  "8 AWG Cu     ", "100 % (2)    ", "  55.00 A    ", "1/2      "},
        {"6", "6 AWG Cu     ", " 80 % (6)    ", "  60.00 A    ", "1        "},
        {"9", "6 AWG Cu     ", " 70 % (9)    ", "  52.50 A    ", "1-1/4    "},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("conductors ") + c.Conductors);
        Headless h;
        Example(h, c.Conductors);
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        EXPECT_EQ(Left(h, 13), "  50.00 A    ");
        EXPECT_EQ(Left(h, 14), c.Size);
        EXPECT_EQ(Left(h, 17), c.Adjustment);
        EXPECT_EQ(Left(h, 18), c.Adjusted);
        EXPECT_EQ(Right(h, 13), "   50 A  ");
        EXPECT_EQ(Right(h, 14), "10 AWG   ");
        EXPECT_EQ(Right(h, 15), c.TradeSize);
        EXPECT_EQ(h.Text(21, 4, 33), "NEC 2023: 210.19(A)(1), 240.6(A),");
        EXPECT_NE(h.Text(22, 4, 75).find("Ch. 9 T1/T4/T5/T9"), std::string::npos);
        CloseWindowsAndForm();
    }
}

TEST_F(PipeWire2023Screen, ListsChangeWireAndRaceway) {
    Headless h;
    Example(h);
    // THHN aluminium is six lines below THHN copper; PVC-40 is the eleventh raceway.
    h.Key(key::F(3));
    ChooseLine(h, 6, 16);
    h.Key(key::F(5));
    ChooseLine(h, 1, 11);
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    EXPECT_EQ(h.Text(11, 15, 16), "THHN Aluminum 90");
    EXPECT_EQ(h.Text(11, 54, 6), "PVC-40");
    EXPECT_EQ(Left(h, 14), "6 AWG Al     ");
    EXPECT_EQ(Right(h, 14), "8 AWG    ");
}

TEST_F(PipeWire2023Screen, SaysWhichRuleFailed) {
    struct Case {
        const char* What;
        std::initializer_list<const char*> Fields;
        const char* Message;
    };
    const Case cases[] = {
        {"no device", {"", "6001", "480", "50"}, "largest standard rating"},
        {"terminations", {"", "540", "480", "50", "", "", "", "Y"}, "column that the terminations"},
        {"too few conductors", {"", "40", "480", "50", "", "3", "2"}, "at least 2 for single phase"},
        {"voltage drop", {"0.1", "20", "120", "5000"}, "keeps the voltage drop"},
        {"ambient", {"", "20", "120", "50", "86"}, "maximum temperature rating"},
    };
    // The failing value is the last one typed: the message box waits for a key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Headless h;
        Fill(h, c.Fields);
        EXPECT_FALSE(h.Run(PipeAndWireCalculator));
        EXPECT_TRUE(WideMessage(h, c.Message)) << h.Dump();
        EXPECT_EQ(Left(h, 13), std::string(13, ' '));
        CloseWindowsAndForm();
    }
}

TEST_F(PipeWire2023Screen, RacewayListShowsItsWholeTitle) {
    Headless h;
    Example(h);
    h.Key(key::F(5));
    EXPECT_FALSE(h.Run(PipeAndWireCalculator));
    EXPECT_NE(FlatText(h, 5, 5, 1, 80).find("Select Raceway"), std::string::npos) << h.Dump();
    CloseWindowsAndForm();
}

// A right-hand value a character wider than its slot ends inside the box,
// and a shorter one replacing it leaves nothing behind.
TEST_F(PipeWire2023Screen, WideValuesStayInsideTheBox) {
    struct Case {
        const char* What;
        std::initializer_list<const char*> Fields;
        int Row;
        const char* Wide;
        int Back;           // fields back up to the one retyped
        const char* Short;  // what it is retyped to
    };
    const Case cases[] = {
        // 10 A over 5000 ft at 1 %: 1250 kcmil, its grounding conductor
        // raised with it; 10 ft takes 14 AWG again.
        {"grounding conductor", {"1", "10", "120", "5000"}, 14, "1250 kcmil", 1, "10"},
        {"volts at load", {"", "10", "999999", "10"}, 19, "%999998.47", 2, "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        for (bool retyped : {false, true}) {
            Headless h;
            Fill(h, c.Fields);
            // THHN has no area in 1250 kcmil: a key for that message, each
            // time the form comes back.
            const bool message = c.Row == 14;
            if (message) h.Key(key::Enter);
            if (retyped) {
                for (int i = 0; i < c.Back; ++i) {
                    h.Key(key::Up);
                    if (message) h.Key(key::Enter);
                }
                RetypeField(h, c.Short);
            }
            EXPECT_FALSE(h.Run(PipeAndWireCalculator));
            EXPECT_EQ(h.At(c.Row, 79).Ch, 0xBA) << h.Dump();
            if (retyped)
                EXPECT_EQ(h.Text(c.Row, 69, 1), " ") << h.Dump();
            else
                EXPECT_EQ(h.Text(c.Row, 69, 10), c.Wide) << h.Dump();
            CloseWindowsAndForm();
        }
    }
}
