// The pipe and wire selector on the present-day rules: ten typed values
// and two lists (the wire and the raceway type); every factor of the
// result is shown with the tables it comes from, again after every return
// of the form.
#include <algorithm>
#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "shell/calculator_form.h"
#include "shell/colours.h"
#include "shell/dialogs.h"
#include "shell/routines.h"
#include "sizing/conduit.h"
#include "sizing/pipe_wire_2023.h"
#include "sizing/pipe_wire_2023_screen.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace sizing {

using shell::CalculatorForm;
using shell::CentreLine;
using shell::Colours;
using shell::DrawFrame;
using shell::DrawTitledFrame;
using shell::Exact;
using shell::FormField;
using shell::PickFromList;
using shell::PrintInSlot;
using shell::ScreenFunction;
using shell::ShowError;
using shell::ShowReferenceOver;

namespace {

// The values count from 1 in the order of the entries in PipeWire2023Fields: DropLimitPercent is
// the first, Phases the sixth, PowerFactor the tenth. An entry moved or added there needs the same
// change here, or InputsOf reads the wrong field.
enum class Field {
    DropLimitPercent = 1,
    Amperes,
    SourceVolts,
    LengthFeet,
    AmbientCelsius,
    Phases,
    CurrentCarrying,
    Continuous,
    Terminations,
    PowerFactor,
};

// Load, voltage and length start blank, so Complete holds back the calculation until they are
// typed. The conductor count also starts blank, which InputsOf turns into 0. The literal is closed
// between the degree sign and the C because C is a hexadecimal digit and would be read as part of
// the escape.
std::vector<FormField> PipeWire2023Fields() {
    // clang-format off
    return {
        {1, 1,  "Drop limit (%, 0 = none) ....:", 4, "d", "", "0", 0},
        {2, 1,  "Load current (A) ............:", 7, "d", "", "", 0},
        {3, 1,  "Source voltage (V) ..........:", 6, "d", "", "", 0},
        {4, 1,  "Length of run (ft) ..........:", 6, "d", "", "", 0},
        {5, 1,  "Ambient temperature (\xF8" "C) ....:", 5, "d", "", "30", 0},
        {1, 42, "Phases (1 or 3) ............:", 1, "n", "1\\3\\", "1", 0},
        {2, 42, "Current-carrying conductors :", 2, "n", "", "", 0},
        {3, 42, "Continuous load (Y/N) ......:", 1, "s", "Y\\N\\", "N", 0},
        {4, 42, "Terminations rated (60/75 C):", 2, "n", "60\\75\\", "75", 0},
        {5, 42, "Power factor (%) ...........:", 4, "d", "", "85", 0},
    };
    // clang-format on
}

// Where the results go: two columns of labels with their value slots.
constexpr int16_t LeftLabel = 4, LeftValue = 31, LeftWidth = 13;
// The right-hand labels take columns 45 to 68, column 69 stays blank and the values fill 70 to 78,
// just inside the frame's side at 79.
constexpr int16_t RightLabel = 45, RightValue = 70, RightWidth = 9;

// clang-format off
const char* const LeftLabels[] = {
    "Required ampacity ...... :",
    "Conductor .............. :",
    "Ampacity (Table 310.16)  :",
    "Ambient factor ......... :",
    "Adjustment (conductors)  :",
    "Adjusted ampacity ...... :",
    "Termination column ..... :",
    "Device protects (240.4)  :",
};
// Label i shares its row with value i of ShowResults, so the two arrays must keep the same order.
const char* const RightLabels[] = {
    "Overcurrent device ... :",
    "Grounding conductor .. :",
    "Raceway trade size ... :",
    "Raceway fill ......... :",
    "Ze, ohms per 1000 ft . :",
    "Volts dropped ........ :",
    "Volts at load ........ :",
    "Percent drop ......... :",
};
// clang-format on
constexpr int16_t FirstResultRow = 13;
// The eight result rows end at 20, which leaves 21 and 22 for the edition text above the frame's
// bottom line at 23.
constexpr int16_t EditionRow = 21;

// What the user has picked from the two lists.
struct Selection {
    // An index into SelectorWires(), counted from 0: a wire inserted earlier in that list changes
    // the one the screen opens with.
    size_t Wire = 5;  // THHN copper
    // Held by name, not by position; PickRaceway looks it up among the table's types each time its
    // list opens.
    std::string Raceway = "EMT";
};

void DrawPipeWire2023Screen() {
    DrawTitledFrame("PIPE & WIRE SELECTOR");
    DrawFrame(12, 2, 23, 79, Colours.ScreenFore, Colours.ScreenBack, 0);
    // The outer sides run straight through the results box's bottom line.
    tui::PrintAt(23, 1, "\xBA");
    tui::PrintAt(23, 80, "\xBA");
    tui::PrintAt(11, 4, "WIRE TYPE:");
    tui::PrintAt(11, 45, "RACEWAY:");
    for (int16_t i = 0; i < 8; ++i) {
        tui::PrintAt(FirstResultRow + i, LeftLabel, LeftLabels[i]);
        tui::PrintAt(FirstResultRow + i, RightLabel, RightLabels[i]);
    }
    CentreLine(24, " ESC=Quit  F1=Help  F3=Wire Type  F5=Raceway");
}

void ShowSelections(const Selection& s) {
    PrintInSlot(11, 15, 30, SelectorWireShort(SelectorWires()[s.Wire]));
    PrintInSlot(11, 54, 24, s.Raceway);
}

// The right-hand slots are cleared from one column before RightValue, since PrintRightValue may
// start a ten-character text there.
void ClearResults() {
    for (int16_t i = 0; i < 8; ++i) {
        PrintInSlot(FirstResultRow + i, LeftValue, LeftWidth, "");
        PrintInSlot(FirstResultRow + i, RightValue - 1, RightWidth + 1, "");
    }
    PrintInSlot(EditionRow, 4, 75, "");
    PrintInSlot(EditionRow + 1, 4, 75, "");
}

// A right-hand value ends inside the box: one a character wider than its
// slot ("1250 kcmil", a load voltage of six figures) starts in the blank
// after the colon instead of running over the frame.
void PrintRightValue(int16_t row, const std::string& text) {
    const int16_t width = static_cast<int16_t>(text.size());
    // "1250 kcmil" has 10 characters, so it starts at 70 + 9 - 10 = 69 and ends at 78. A text of 9
    // characters or fewer starts at 70.
    const int16_t col = width > RightWidth ? static_cast<int16_t>(RightValue + RightWidth - width) : RightValue;
    PrintInSlot(row, RightValue - 1, RightWidth + 1, "");
    tui::PrintAt(row, col < RightValue - 1 ? static_cast<int16_t>(RightValue - 1) : col, text);
}

void ShowResults(const codes::CodeTables& tables, const PipeWire2023Result& r) {
    // Found() also holds when only the raceway failed, so the conductor's values still appear
    // then. After the other failures the slots stay as ClearResults left them.
    if (!r.Found()) return;
    const PipeWire2023Lines l = PipeWire2023Text(r);
    const std::string* left[] = {&l.Required,   &l.Conductor, &l.Listed,      &l.Factor,
                                 &l.Adjustment, &l.Adjusted,  &l.Termination, &l.Protection};
    const std::string* right[] = {&l.Device,    &l.Grounding, &l.TradeSize, &l.Fill,
                                  &l.Impedance, &l.Dropped,   &l.AtLoad,    &l.Percent};
    for (int16_t i = 0; i < 8; ++i) {
        PrintInSlot(FirstResultRow + i, LeftValue, LeftWidth, *left[i]);
        PrintRightValue(FirstResultRow + i, *right[i]);
    }
    // From column 4, 75 characters end at 78. Lines past the second are dropped, because the next
    // row is the frame's bottom line.
    const std::vector<std::string> edition = PipeWireEditionLines(tables, r, 75);
    for (size_t i = 0; i < edition.size() && i < 2; ++i)
        PrintInSlot(static_cast<int16_t>(EditionRow + i), 4, 75, edition[i]);
}

// A line picked from a list: its index, or `keep` on Esc.
size_t PickFrom(int16_t top, const std::vector<std::string>& lines, const std::string& title, size_t keep) {
    // The list counts its lines from 1, while keep and the returned index count from 0, hence the
    // shift in both directions.
    const int16_t n = PickFromList(top, 0, 1, lines, static_cast<int16_t>(keep + 1), title);
    return n > 0 ? static_cast<size_t>(n - 1) : keep;
}

// The lines are built in the order of SelectorWires(), so the index picked is also the wire's
// index there.
void PickWire(Selection& s) {
    std::vector<std::string> lines;
    for (const InsulatedWire& w : SelectorWires()) lines.push_back(SelectorWireLine(w));
    s.Wire = PickFrom(2, lines,
                      "[ Wire Type / Location / Use @ \xF8"
                      "C ]",
                      s.Wire);
}

void PickRaceway(const codes::CodeTables& tables, Selection& s) {
    const std::vector<std::string> types = tables.RacewayTypes();
    // With no types there would be nothing to index at the end, so the selection stays as it was.
    if (types.empty()) return;
    size_t at = 0;
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i] == s.Raceway) at = i;
    std::vector<std::string> lines;
    const std::string title = "Select Raceway";
    // The lines as wide as the title, which would be cut to the list's width.
    for (const std::string& t : types) {
        std::string line = "  " + t;
        // The title has 14 characters, so a line gets at least 16: "  EMT" has 5, and the larger
        // of 7 and 16 is 16.
        line.resize(std::max(line.size() + 2, title.size() + 2), ' ');
        lines.push_back(line);
    }
    s.Raceway = types[PickFrom(5, lines, title, at)];
}

Exact Typed(const CalculatorForm& form, Field field) { return Exact::Parse(form.Text(field)); }

// Called only once Complete has passed, so the blanks still to handle are the drop limit, which
// becomes 0 for no limit, and the conductor count.
PipeWire2023Inputs InputsOf(const CalculatorForm& form, const Selection& s) {
    PipeWire2023Inputs in;
    in.DropLimitPercent = form.Text(Field::DropLimitPercent).empty() ? Exact(0) : Typed(form, Field::DropLimitPercent);
    in.LoadAmps = Typed(form, Field::Amperes);
    in.SourceVolts = Typed(form, Field::SourceVolts);
    in.LengthFeet = Typed(form, Field::LengthFeet);
    in.AmbientCelsius = Typed(form, Field::AmbientCelsius);
    in.Phases = form.Text(Field::Phases) == "3" ? 3 : 1;
    const Exact ccc = Typed(form, Field::CurrentCarrying);
    // A blank or unreadable count becomes 0, which the calculation takes as the circuit's own
    // conductors: 2 for single phase, 3 for three phase. Validity is tested before the division,
    // which drops any fraction.
    in.CurrentCarrying = form.Text(Field::CurrentCarrying).empty() || !ccc.Valid()
                             ? 0
                             : static_cast<int>(ccc.Numerator() / ccc.Denominator());
    in.Continuous = form.Text(Field::Continuous) == "Y" || form.Text(Field::Continuous) == "y";
    in.TerminationRating = form.Text(Field::Terminations) == "60" ? 60 : 75;
    in.PowerFactorPercent = Typed(form, Field::PowerFactor);
    in.Wire = SelectorWires()[s.Wire];
    in.RacewayType = s.Raceway;
    return in;
}

// Every field but the drop limit and the conductor count (which have
// their defaults) must hold a value before anything is calculated.
bool Complete(const CalculatorForm& form) {
    // Ambient, phases, continuous load, terminations and power factor open with defaults but are
    // tested too, in case one has been blanked.
    for (Field f : {Field::Amperes, Field::SourceVolts, Field::LengthFeet, Field::AmbientCelsius, Field::Phases,
                    Field::Continuous, Field::Terminations, Field::PowerFactor})
        if (form.Text(f).empty()) return false;
    return true;
}

}  // namespace

// The labels are drawn once; each pass of the loop then shows the selections, runs the form,
// handles the key that ended it and recalculates from scratch. No result is carried from one pass
// to the next.
void RunPipeAndWire2023(ScreenFunction temperatureLimits) {
    const codes::CodeTables& tables = codes::CurrentTables();
    DrawPipeWire2023Screen();
    CalculatorForm form({5, 3, 9, 78}, 3, PipeWire2023Fields());
    Selection sel;
    std::string failure;
    do {
        ShowSelections(sel);
        form.Run();
        const bool leaving = form.Escaped();
        // The lists change sel before the calculation below, so a new wire or raceway takes effect
        // in the same pass.
        switch (form.EndKey()) {
        case key::code::F1: ShowReferenceOver(temperatureLimits); break;
        case key::code::F3: PickWire(sel); break;
        case key::code::F5: PickRaceway(tables, sel); break;
        default: break;
        }
        // Cleared before it is known whether a calculation follows, so old values never stand
        // beside an incomplete form or a failed rule.
        ClearResults();
        if (!leaving && Complete(form)) {
            const PipeWire2023Result r = CalculatePipeAndWire2023(tables, InputsOf(form, sel));
            failure = PipeWireFailureMessage(r);
            ShowResults(tables, r);
            ShowSelections(sel);
        } else {
            // Without a calculation there is no rule to report, so the message of an earlier pass
            // must not come up again.
            failure.clear();
        }
        // Shown last, after the results are drawn. A raceway failure gives both the conductor's
        // values and a message.
        if (!failure.empty() && !leaving) ShowError(15, 10, 20, 69, failure);
    } while (!form.Escaped());
}

}  // namespace sizing
