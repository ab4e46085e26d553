// The motor branch circuit screen: four nameplate values in the
// form, eight conditions from lists on F2 to F9, and every factor of the
// result shown below.
#include <string>
#include <vector>

#include "codes/edition.h"
#include "shell/calculator_form.h"
#include "shell/calculator_screen.h"
#include "shell/colours.h"
#include "shell/dialogs.h"
#include "shell/routines.h"
#include "shell/text.h"
#include "sizing/conduit.h"
#include "sizing/motor.h"
#include "sizing/motor_2023_screen.h"
#include "sizing/motor_screen_frame.h"
#include "sizing/pipe_wire.h"
#include "sizing/selections.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace sizing {

using codes::CurrentEdition;
using codes::Edition;
using shell::CalculatorForm;
using shell::FormField;
using shell::LeadingValue;
using shell::Number;
using shell::PickFromList;
using shell::PrintInSlot;
using shell::ScreenFunction;
using shell::ShowError;
using shell::ShowReferenceOver;
using shell::Trimmed;

namespace {

const char* const NoSizeMessage = "      The conductor size required is larger than the largest size supported.";

// The values start at 1 and follow the order of the entries in MotorFields. RunMotorCircuit
// fetches the typed texts by these names, so a field added or moved there must be matched here.
enum class Field { NameplateAmps = 1, ServiceFactor, TemperatureRise, PowerFactorPercent };

// The temperature label is split after \xF8 because C is itself a hexadecimal digit: in one
// literal the escape would run on and take the C with it. The power factor entry alone carries a
// list of values, 70 to 100 in steps of 5.
std::vector<FormField> MotorFields() {
    // clang-format off
    return {
        {1, 2, "Nameplate Full Load Amperage. :", 4, "d", "", "", 0},
        {2, 2, "Nameplate Service Factor .... :", 4, "d", "", "", 0},
        {1, 41, "Nameplate Temperature Rise(\xF8" "C):", 2, "n", "", "", 0},
        {2, 41, "Percent Motor Power Factor .. :", 3, "n", "70\\75\\80\\85\\90\\95\\100\\", "", 0},
    };
    // clang-format on
}

// Serves the plain horsepower lines, whose padding only widens the list: " 7.5" becomes "7.5".
std::string WithoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

// A list of one motor condition the screen asks for itself (the wire
// type and the ambient come from the shared selections).
struct ConditionList {
    const char* Title;
    // Goes to PickFromList as its first argument. The twelve-line horsepower list passes 9 where
    // the shorter lists pass 15 or 16.
    int16_t Top;
    // The order carries meaning: Pick stores the line number, counted from 1, and except for the
    // voltage that number is what CalculateMotorCircuit receives. Inserting or moving a line
    // changes what is calculated.
    std::vector<std::string> Lines;
    // Turns line n into the text for the selection box. The functions used here read lines[n - 1]
    // unchecked, so n must be at least 1 and at most the number of lines.
    std::string (*ShortText)(const std::vector<std::string>& lines, int16_t n);
};

std::string TrimmedLine(const std::vector<std::string>& lines, int16_t n) { return Trimmed(lines[n - 1]); }
std::string WholeLine(const std::vector<std::string>& lines, int16_t n) { return lines[n - 1]; }
// The first five lines end in a three-character fraction and a bracket, so the text begins four
// characters from the end: " .17 (1/6)" has ten characters and substr(6, 3) takes "1/6". A
// fraction line added to the list would have to move the limit of 5.
std::string HorsepowerText(const std::vector<std::string>& lines, int16_t n) {
    const std::string& line = lines[n - 1];
    // Fractions are shown as written in brackets: " .17 (1/6)" gives "1/6".
    return n <= 5 ? line.substr(line.size() - 4, 3) : WithoutBlanks(line);
}

// As in the list functions below, the static is built on the first call and lives until the
// program ends, so the returned reference stays valid.
const ConditionList& MotorTypeList() {
    static const ConditionList l{"Select Motor Type", 16, {"  Squirrel Cage  ", "  Wound Rotor"}, TrimmedLine};
    return l;
}
const ConditionList& StartMethodList() {
    static const ConditionList l{
        "Select Start Method", 15, {"  Full Voltage", "  Resistor", "  Reactor", "  Autotransformer  "}, TrimmedLine};
    return l;
}
const ConditionList& VoltsList() {
    static const ConditionList l{
        "Select Volts",
        15,
        {"     110     ", "     115", "     120", "     208", "     220", "     230", "     240"},
        TrimmedLine};
    return l;
}
const ConditionList& HorsepowerList() {
    static const ConditionList l{"Select HP",
                                 9,
                                 {" .17 (1/6)", " .25 (1/4)", " .3  (1/3)", " .5  (1/2)", " .75 (3/4)", " 1         ",
                                  " 1.5", " 2", " 3", " 5", " 7.5", " 10"},
                                 HorsepowerText};
    return l;
}
// NoCodeLetterForWoundRotor reaches its text through the constant NoCodeLetter, so that constant
// and the position of the line must agree.
const ConditionList& CodeLetterList() {
    static const ConditionList l{"Code Letter", 15, {"No Code Letter", "F To V", "B To E", "A"}, WholeLine};
    return l;
}
const ConditionList& OvercurrentList() {
    static const ConditionList l{
        "Overcurrent Type",
        15,
        {"Non Timedelay Fuse", "Time Delay Fuse", "Instantaneous Trip Breaker", "Inverse Time Cct. Breaker"},
        WholeLine};
    return l;
}

// A choice from a condition list: the line number and its short text; Esc
// clears both.
struct Choice {
    int16_t Value = 0;
    std::string Text;
};

// Esc drops an earlier choice instead of keeping it, so AllMade then fails until a new line is
// picked.
void Pick(const ConditionList& list, Choice& choice) {
    const int16_t n = PickFromList(list.Top, 0, 1, list.Lines, 1, list.Title);
    if (n == 0) {
        choice = Choice{};
        return;
    }
    choice.Value = n;
    choice.Text = list.ShortText(list.Lines, n);
}

struct MotorSelections : WireAndAmbient {
    Choice MotorType, StartMethod, Volts, Horsepower, CodeLetter, Device;

    // Sets number and text together, as Pick would, so that AllMade counts the code letter as
    // chosen although no list was opened.
    void NoCodeLetterForWoundRotor() {
        CodeLetter.Value = NoCodeLetter;
        CodeLetter.Text = CodeLetterList().Lines[NoCodeLetter - 1];
    }
    // Goes by the texts, since Pick leaves a text empty exactly when nothing is chosen. The wire,
    // rating and ambient texts come from the WireAndAmbient base.
    bool AllMade() const {
        for (const std::string* t : {&MotorType.Text, &StartMethod.Text, &Volts.Text, &Horsepower.Text,
                                     &CodeLetter.Text, &WireText, &Device.Text, &RatingText, &AmbientText})
            if (t->empty()) return false;
        return true;
    }
};

void DrawMotorScreen() {
    // clang-format off
    static const std::vector<ScreenLabel> labels = {
        {9, 4, "MOTOR TYPE:"},
        {9, 38, "START METHOD:"},
        {10, 4, "PHASE: 1"},
        {10, 17, "VOLTAGE:"},
        {10, 36, "HP:"},
        {10, 50, "CODE LETTER:"},
        {11, 4, "WIRE TYPE:"},
        {11, 34, "OVERCURRENT TYPE:"},
        {12, 4, "WIRE TEMP RATING USED:"},
        {12, 34, "AMBIENT TEMP:"},
        {14, 3, "Full Load Amperage x 125% . :"},
        {15, 3, "Correction Multipliers:"},
        {16, 3, "Ambient Temperature ....... :"},
        {17, 3, "Power Factor .............. :"},
        {18, 3, "WIRE AMPACITY REQUIRED .... :"},
        {14, 43, "Wire Ampacity (Table 310-16):"},
        {15, 43, "Derating Factors:"},
        {16, 43, "Ambient Temperature ....... :"},
        {17, 43, "ADJUSTED AMPACITY ......... :"},
        {19, 3, "CONDUCTOR SIZE ...... :"},
        {20, 3, "OVERLOAD PROTECTION . :"},
        {21, 3, "OVERCURRENT PROTECTION:"},
    };
    // clang-format on
    DrawMotorScreenFrame("ESC=Quit  F1=Help   F2=Motor Type  F3=Start Method  F4=Voltage  F5=HP",
                         "F6=Code Ltr.  F7=Wire Type  F8=Ambient Temp  F9=Overcurrent Type", 8, labels);
}

void ShowSelections(const MotorSelections& s) {
    PrintInSlot(9, 16, 13, s.MotorType.Text);
    PrintInSlot(9, 52, 15, s.StartMethod.Text);
    PrintInSlot(10, 26, 3, s.Volts.Text);
    PrintInSlot(10, 40, 5, s.Horsepower.Text);
    PrintInSlot(10, 63, 14, s.CodeLetter.Text);
    PrintInSlot(11, 15, 13, s.WireText);
    PrintInSlot(11, 52, 26, s.Device.Text);
    PrintInSlot(12, 26, 5, s.RatingText);
    PrintInSlot(12, 48, 29, s.AmbientText);
}

// The blanks begin right after the labels. A label of 29 characters at column 3 ends at column 31,
// so clearing starts at 32; ten or eight blanks cover the value without touching the right-hand
// label or passing column 79.
void ClearResults() {
    for (int row = 14; row <= 18; ++row) {
        tui::PrintAt(row, 32, std::string(10, ' '));
        tui::PrintAt(row, 72, std::string(8, ' '));
    }
    for (int row = 19; row <= 21; ++row) tui::PrintAt(row, 26, std::string(54, ' '));
}

// Row 15 gets nothing because both of its labels are headings. ClearResults must run first, or the
// end of a longer earlier text could remain.
void ShowResults(const MotorResult& r) {
    const MotorLines l = MotorCircuitText(r);
    tui::PrintAt(14, 32, l.FullLoad125);
    tui::PrintAt(16, 32, l.InverseAmbient);
    tui::PrintAt(17, 32, l.PowerFactor);
    tui::PrintAt(18, 32, l.Required);
    tui::PrintAt(14, 72, l.Listed);
    tui::PrintAt(16, 72, l.Ambient);
    tui::PrintAt(17, 72, l.Adjusted);
    tui::PrintAt(19, 27, l.Size);
    tui::PrintAt(20, 27, l.Overload);
    tui::PrintAt(21, 27, l.Protection);
}

void ErrorMessage(const char* text) { ShowError(15, 10, 20, 69, text); }

void PickCondition(int16_t endKey, MotorSelections& s) {
    switch (endKey) {
    case key::code::F2:
        Pick(MotorTypeList(), s.MotorType);
        // Applied at once, so that a code letter picked earlier for a squirrel cage motor does not
        // stay with a wound rotor.
        if (s.MotorType.Value == WoundRotor) s.NoCodeLetterForWoundRotor();
        break;
    case key::code::F3: Pick(StartMethodList(), s.StartMethod); break;
    case key::code::F4:
        Pick(VoltsList(), s.Volts);
        s.Volts.Value = static_cast<int16_t>(LeadingValue(s.Volts.Text));
        break;
    case key::code::F5: Pick(HorsepowerList(), s.Horsepower); break;
    case key::code::F6:
        // A wound rotor motor has no code letter to choose.
        if (s.MotorType.Value == WoundRotor)
            s.NoCodeLetterForWoundRotor();
        else
            Pick(CodeLetterList(), s.CodeLetter);
        break;
    case key::code::F7: s.PickWire(3); break;
    case key::code::F8: s.PickAmbient(11); break;
    default: break;
    }
}

}  // namespace

void RunMotorCircuit(ScreenFunction temperatureLimits) {
    // The edition is read on entry only; with the 2023 edition the other screen takes over and
    // nothing below runs.
    if (CurrentEdition() == Edition::Nec2023) return RunMotorCircuit2023(temperatureLimits);
    DrawMotorScreen();
    CalculatorForm form({5, 3, 6, 78}, 3, MotorFields());
    form.SetTitle("[ Motor Nameplate Data ]");
    MotorSelections sel;
    MotorResult last;
    bool noSize = false;
    int16_t rating = 0;
    // A pass handles the key that ended the form, checks the wire against the ambient, calculates
    // if everything is there, and redraws. Escaped is tested last, so the pass that ends the
    // screen still runs to its end.
    do {
        form.Run();
        const int16_t endKey = form.EndKey();
        if (endKey == key::code::F1) ShowReferenceOver(temperatureLimits);
        // F9 is left out of this range and handled after the ambient check, so any warning about
        // the ambient comes before the overcurrent list.
        if (endKey >= key::code::F2 && endKey <= key::code::F8) PickCondition(endKey, sel);
        // Stays false without a message while the wire or the ambient is missing. Once both are
        // chosen the pair is tested on each pass, so the warning returns until one of them is
        // changed.
        bool suitable = false;
        if (!sel.WireText.empty() && !sel.AmbientText.empty()) {
            suitable = WireSuitsAmbient(sel.Wire, sel.Code, sel.Ambient);
            if (!suitable) ErrorMessage(AmbientTooHotMessage);
        }
        if (endKey == key::code::F9) Pick(OvercurrentList(), sel.Device);
        // A wire unsuited to the ambient blocks the calculation just as a missing entry does.
        const bool complete = form.AllFilled() && sel.AllMade() && suitable;
        if (complete) {
            MotorInputs in{};
            in.NameplateAmps = Number::Typed(form.Text(Field::NameplateAmps));
            in.ServiceFactor = Number::Typed(form.Text(Field::ServiceFactor));
            in.TemperatureRise = Number::Typed(form.Text(Field::TemperatureRise));
            in.PowerFactorPercent = Number::Typed(form.Text(Field::PowerFactorPercent));
            in.MotorType = sel.MotorType.Value;
            in.StartMethod = sel.StartMethod.Value;
            in.Volts = sel.Volts.Value;
            in.Horsepower = sel.Horsepower.Value;
            in.CodeLetter = sel.CodeLetter.Value;
            in.Wire = sel.Wire;
            in.Ambient = sel.Ambient;
            in.Device = sel.Device.Value;
            last = CalculateMotorCircuit(in, rating);
            noSize = !last.Found;
        }
        // Old figures go first, so an incomplete form never stands beside results worked out from
        // earlier entries.
        ClearResults();
        ShowSelections(sel);
        if (noSize) ErrorMessage(NoSizeMessage);
        // last outlives the pass that filled it, so Found alone could bring back an earlier
        // result; complete ties it to the present entries.
        if (complete && last.Found) ShowResults(last);
    } while (!form.Escaped());
}

}  // namespace sizing
