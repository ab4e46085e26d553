/*
 * Drives the 2023 motor circuit calculator on a simulated screen and checks the rows it prints,
 * the lists it offers and the messages it raises. A test queues its keys on a Headless, then calls
 * Run, which plays them through MotorCircuitCalculator; Run gives false when the keys are used up
 * with the screen still open and true when Esc has closed it. The rows are read from the Headless
 * afterwards. Windows outlast a Run that ended for lack of keys, so a test that runs the screen
 * again closes them first.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "codes/edition.h"
#include "sizing/conduit.h"
#include "tests/support/calculator_screens.h"
#include "tests/support/edition_fixture.h"
#include "tests/support/screen_fixture.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/window.h"

using namespace codes;

using tui::Headless;

namespace {

struct Motor2023Screen : Screen2023Test {
    // Function key n, the cursor moved down to `line`, Enter.
    static void Pick(Headless& h, int fkey, int line) {
        // The key is queued here and acted on during Run. If no list opens at that point, the keys
        // that follow go to the form instead.
        h.Key(key::F(fkey));
        ChooseLine(h, 1, line);
    }
    // The pairs are pressed in the order written: F2 has to come before F5, because the horsepower
    // list depends on the voltage.
    static void Picks(Headless& h, std::initializer_list<std::pair<int, int>> picks) {
        for (auto [fkey, line] : picks) Pick(h, fkey, line);
    }
    // Three phase, 460 V, 10 HP, squirrel cage, inverse-time breaker, THHN
    // copper; the circuit fields left at 30 C, 3 conductors, 75 C.
    static void ThreePhase(Headless& h, int device = 4, int type = 1) {
        // The four values go to phases, nameplate current, service factor and temperature rise,
        // which leaves field 5, the ambient temperature, current for a test that goes on typing.
        // The 26 A feeds the overload line; conductor and breaker start from the table current, 14
        // A for this motor.
        FillFields(h, {"3", "26", "1.15", "40"});
        Picks(h, {{2, 5}, {5, 9}, {3, type}, {4, device}, {6, 6}});
    }
    // Single phase, 230 V, 5 HP, dual-element fuse, THHN copper.
    static void SinglePhase(Headless& h) {
        // Service factor 1.0 is under 1.15 and a rise of 50 is over 40, so the overload line takes
        // 115 % here, where ThreePhase gets 125 %.
        FillFields(h, {"1", "26", "1.0", "50"});
        Picks(h, {{2, 4}, {5, 10}, {4, 2}, {6, 6}});
    }
    // Compares columns 2 to 79, the full width between the side borders, so a character left over
    // from a longer line fails the row just as a wrong figure does.
    static void ExpectRows(const Headless& h, std::initializer_list<std::pair<int, std::string>> rows) {
        for (const auto& [row, text] : rows)
            EXPECT_EQ(h.Text(row, 2, 78), Pad(text)) << "row " << row << "\n" << h.Dump();
    }
    // The labels of the result lines are drawn together with their values on this screen, so
    // without results the whole block is blank.
    static bool ResultsBlank(const Headless& h) {
        for (int row = 14; row <= 21; ++row)
            if (h.Text(row, 2, 78) != std::string(78, ' ')) return false;
        return true;
    }
    static std::string MessageText(const Headless& h) { return FlatText(h, 14, 21, 10, 60); }
};

}  // namespace

TEST_F(Motor2023Screen, PlainPromptsNoPowerFactorAndTheKeys) {
    Headless h;
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    EXPECT_NE(h.Row(2).find("MOTOR CIRCUIT SPECIFICATION"), std::string::npos);
    struct Prompt {
        int Row, Col;
        const char* Text;
        int Width;
        const char* Default;
    };
    // clang-format off
    const Prompt prompts[] = {
        {5, 4, "Phases (1 or 3) ............ :", 1, ""},
        {6, 4, "Nameplate full-load current  :", 5, ""},
        {7, 4, "Service factor ............. :", 4, ""},
        {8, 4, "Temperature rise (C) ....... :", 3, ""},
        {5, 42, "Ambient temperature (C) ..... :", 4, "30"},
        {6, 42, "Current-carrying conductors . :", 2, "3"},
        {7, 42, "Terminations rated (60/75 C)  :", 2, "75"},
    };
    // clang-format on
    for (const Prompt& p : prompts) {
        ExpectField(h, p.Row, p.Col, p.Text, p.Width);
        const int box = p.Col + static_cast<int>(std::string(p.Text).size()) + 1;
        // One cell more than the width is compared, so a default that runs past its box is caught.
        EXPECT_EQ(h.Text(p.Row, box, p.Width + 1), Pad(p.Default, static_cast<size_t>(p.Width) + 1)) << p.Text;
    }
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(h.Row(row).find("Power"), std::string::npos) << row;
    EXPECT_NE(h.Row(23).find("ESC=Quit  F1=Help  F2=Voltage  F3=Motor type  F4=Protective device  F5=HP"),
              std::string::npos);
    EXPECT_NE(h.Row(24).find("F6=Wire type"), std::string::npos);
    EXPECT_TRUE(ResultsBlank(h));
}

// The checks computed by hand from the tables.
TEST_F(Motor2023Screen, ThreePhase460Volt10Horsepower) {
    Headless h;
    // 14 A x 1.25 = 17.5 A fits the 20 A of 14 AWG in the 75 C column. The breaker comes to 14 A x
    // 2.5 = 35 A, itself a standard rating, so its line does not say "next".
    ThreePhase(h);
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    EXPECT_EQ(h.Beeps, 0);
    // clang-format off
    ExpectRows(h, {
        {11, "\xB3 VOLTAGE: 460   HP: 10     PROTECTIVE DEVICE: Inverse-time breaker          \xB3"},
        {12, "\xB3 MOTOR TYPE: Squirrel cage, not Design B EE  WIRE TYPE: THHN Copper 90" + Deg + "C    \xB3"},
        {14, " FULL-LOAD CURRENT (430.250)  :  14.00 A  x 125 % (430.22) ....... :  17.50 A"},
        {15, " CONDUCTOR SIZE ............. :  14 AWG   Terminations (75 C) .... :  20.00 A"},
        {16, " Insulation (90 C column) ... :  25.00 A  Ambient 310.15(B)(1)(1)  :   1.00"},
        {17, " Adjustment 310.15(C)(1) .... : 100 %     ADJUSTED AMPACITY ...... :  25.00 A"},
        {18, " OVERLOAD PROTECTION : 26 A x 125 % =  32.50 A"},
        {19, " SHORT-CIRCUIT DEVICE: 14 A x 250 % =  35.00 A: standard rating 35 A"},
        {20, " GROUNDING CONDUCTOR : 10 AWG Copper (250.122(D) at 35 A)"},
        {21, "  NEC 2023: 430.250, 430.22, 430.32, 430.52(C)(1), 240.6(A), 310.16, 250.122"},
    });
    // clang-format on
}

TEST_F(Motor2023Screen, SinglePhase230Volt5HorsepowerThenSixtyDegreeTerminations) {
    Headless h;
    // 28 A x 1.25 = 35 A is exactly what 10 AWG carries at 75 C, and that is enough. The fuse
    // comes to 49 A, which is no standard rating, so it goes up to 50 A.
    SinglePhase(h);
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    // A single-phase motor is of the single-phase type without a list.
    EXPECT_EQ(h.Text(12, 16, 12), "Single-phase");
    // clang-format off
    ExpectRows(h, {
        {14, " FULL-LOAD CURRENT (430.248)  :  28.00 A  x 125 % (430.22) ....... :  35.00 A"},
        {15, " CONDUCTOR SIZE ............. :  10 AWG   Terminations (75 C) .... :  35.00 A"},
        {18, " OVERLOAD PROTECTION : 26 A x 115 % =  29.90 A"},
        {19, " SHORT-CIRCUIT DEVICE: 28 A x 175 % =  49.00 A: next standard rating 50 A"},
        {20, " GROUNDING CONDUCTOR : 10 AWG Copper (250.122(D) at 50 A)"},
        {21, "  NEC 2023: 430.248, 430.22, 430.32, 430.52(C)(1), 240.6(A), 310.16, 250.122"},
    });
    // clang-format on
    ResetScreenState();

    Headless sixty;
    SinglePhase(sixty);
    // From field 5: down to the terminations.
    sixty.Key(key::Down).Key(key::Down);
    // Replaces the default 75. In the 60 C column the 35 A need takes 8 AWG at 40 A; the fuse
    // stays at 50 A because it follows the motor's current and not the conductor.
    RetypeField(sixty, "60");
    EXPECT_FALSE(sixty.Run(MotorCircuitCalculator));
    // clang-format off
    ExpectRows(sixty, {
        {15, " CONDUCTOR SIZE ............. :   8 AWG   Terminations (60 C) .... :  40.00 A"},
        {19, " SHORT-CIRCUIT DEVICE: 28 A x 175 % =  49.00 A: next standard rating 50 A"},
    });
    // clang-format on
}

TEST_F(Motor2023Screen, InstantaneousTripOnDesignBAndItsGroundingConductor) {
    Headless h;
    // Device 3 is the instantaneous-trip breaker and type 2 is Design B, which together take 1100
    // %: 14 A x 11 = 154 A, next 175 A. The grounding conductor goes by a 175 % dual-element fuse
    // instead, 24.5 A raised to 25 A.
    ThreePhase(h, 3, 2);
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    EXPECT_EQ(h.Text(12, 16, 25), "Design B energy-efficient");
    // clang-format off
    ExpectRows(h, {
        {19, " SHORT-CIRCUIT DEVICE: 14 A x 1100 % = 154.00 A: next standard rating 175 A"},
        {20, " GROUNDING CONDUCTOR : 10 AWG Copper (250.122(D)(2): 25 A dual-element fuse)"},
    });
    // clang-format on
}

// The largest motors: the widest sizes and grounding lines stay inside the
// frame and apart from the column beside them.
TEST_F(Motor2023Screen, LargeMotorLinesStayInsideTheFrame) {
    struct Case {
        const char* What;
        int Horsepower, Device, Wire;
        std::pair<int, std::string> Size, Grounding;
    };
    // clang-format off
    const Case cases[] = {
        // 460 V 350 HP, 414 A: 517.5 A needs 1500 kcmil aluminium; the
        // instantaneous-trip breaker sends the grounding conductor to an 800 A fuse.
        {"aluminium behind an instantaneous-trip breaker", 24, 3, 16,
         {15, " CONDUCTOR SIZE ............. :1500 kcmil Terminations (75 C) .... : 520.00 A"},
         {20, " GROUNDING CONDUCTOR : 3/0 AWG Al (250.122(D)(2): 800 A dual-element fuse)"}},
        {"copper on an inverse-time breaker", 24, 4, 6,
         {15, " CONDUCTOR SIZE ............. : 900 kcmil Terminations (75 C) .... : 520.00 A"},
         {20, " GROUNDING CONDUCTOR : 3/0 AWG Copper (250.122(D) at 1200 A)"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Headless h;
        FillFields(h, {"3", "414", "1.15", "40"});
        Picks(h, {{2, 5}, {5, c.Horsepower}, {3, 1}, {4, c.Device}, {6, c.Wire}});
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));
        ExpectRows(h, {c.Size, c.Grounding});
        // 0xBA is the right border. A line one character too long would write over it, and
        // ExpectRows, which ends at column 79, would not see that.
        for (int row = 14; row <= 21; ++row) EXPECT_EQ(h.At(row, 80).Ch, 0xBA) << "row " << row;
        // Run ended for lack of keys, so the form is still open and would lie under the next case.
        CloseWindowsAndForm();
    }
}

TEST_F(Motor2023Screen, ListsFollowThePhasesAndTheVoltage) {
    struct Case {
        const char* What;
        const char* Phases;
        std::initializer_list<std::pair<int, int>> Picks;
        int Fkey;
        const char* Shown;
        const char* NotShown;
    };
    // clang-format off
    const Case cases[] = {
        {"single-phase voltages",    "1", {},        2, "230 V", "460 V"},
        {"three-phase voltages",     "3", {},        2, "2300 V", "240 V"},
        {"2300 V starts at 60 HP",   "3", {{2, 7}},  5, "60    HP", "50    HP"},
        {"230 V single phase to 10", "1", {{2, 4}},  5, "10    HP", "15    HP"},
        {"polyphase motor types",    "3", {},        3, "Wound rotor", "ynchronous"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Headless h;
        FillFields(h, {c.Phases});
        Picks(h, c.Picks);
        h.Key(key::F(c.Fkey));  // the list stays open: no key left
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));
        const std::string screen = h.Dump();
        EXPECT_NE(screen.find(c.Shown), std::string::npos) << screen;
        EXPECT_EQ(screen.find(c.NotShown), std::string::npos) << screen;
        ResetScreenState();
    }
}

TEST_F(Motor2023Screen, NewPhasesDropWhatNoLongerFits) {
    Headless h;
    ThreePhase(h);
    // Up from field 5 to the phases.
    for (int i = 0; i < 4; ++i) h.Key(key::Up);
    // The phases change after the selections were made, so the screen has to recheck them: voltage
    // and horsepower go blank, and the squirrel cage type gives way to single-phase.
    RetypeField(h, "1");
    EXPECT_FALSE(h.Run(MotorCircuitCalculator));
    EXPECT_EQ(h.Text(11, 13, 5), "     ");  // 460 V is no single-phase voltage
    EXPECT_EQ(h.Text(11, 23, 6), "      ");
    EXPECT_EQ(h.Text(12, 16, 12), "Single-phase");
    EXPECT_TRUE(ResultsBlank(h)) << h.Dump();
}

TEST_F(Motor2023Screen, MessagesAndNoResult) {
    struct Case {
        const char* What;
        void (*Keys)(Headless&);
        const char* Message;
    };
    // clang-format off
    const Case cases[] = {
        {"a voltage before the phases", [](Headless& h) { h.Key(key::F(2)); }, "Enter the phases (1 or 3) first"},
        {"a horsepower before the voltage", [](Headless& h) { FillFields(h, {"3"}); h.Key(key::F(5)); },
         "Choose the voltage (F2) first"},
        {"TW at 60 C", [](Headless& h) {
             FillFields(h, {"3", "26", "1.15", "40"});
             // Field 5 is current after FillFields, so this sets the ambient to 60 C, the full
             // rating of TW insulation, which leaves no room for heating by the current.
             RetypeField(h, "60");
             Picks(h, {{2, 5}, {5, 9}, {3, 1}, {4, 4}, {6, 1}});
         }, "exceeds the selected conductor's maximum temperature rating"},
        {"no size carries it", [](Headless& h) {
             FillFields(h, {"3", "500", "1.15", "40"});
             RetypeField(h, "80");
             // RetypeField moves on to the next field, so 80 becomes the ambient and 41 the number
             // of conductors. The two deratings together leave even the largest size short of what
             // the motor needs.
             RetypeField(h, "41");
             Picks(h, {{2, 5}, {5, 27}, {3, 1}, {4, 4}, {6, 10}});
         }, "larger than the largest size supported"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Headless h;
        c.Keys(h);
        EXPECT_FALSE(h.Run(MotorCircuitCalculator));  // the message waits for a key
        EXPECT_NE(MessageText(h).find(c.Message), std::string::npos) << h.Dump();
        EXPECT_EQ(h.Beeps, 1);
        ResetScreenState();
    }
}

TEST_F(Motor2023Screen, EscLeavesCleanly) {
    Headless h;
    ThreePhase(h);
    h.Key(key::Esc);
    // True because Esc closed the screen; the window count then shows that the form went with it.
    EXPECT_TRUE(h.Run(MotorCircuitCalculator));
    EXPECT_EQ(tui::OpenWindowCount(), 0);
}
