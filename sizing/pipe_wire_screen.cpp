// The pipe and wire selector screen: four typed values and three list
// selections; the conductor, its derivation, the conduit and the voltage
// drop are shown again after every return of the form.
#include <string>
#include <utility>
#include <vector>

#include "codes/edition.h"
#include "shell/calculator_form.h"
#include "shell/colours.h"
#include "shell/dialogs.h"
#include "shell/routines.h"
#include "sizing/conduit.h"
#include "sizing/pipe_wire.h"
#include "sizing/pipe_wire_2023_screen.h"
#include "sizing/selections.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace sizing {

using codes::CurrentEdition;
using codes::Edition;
using shell::CalculatorForm;
using shell::CentreLine;
using shell::Colours;
using shell::DrawFrame;
using shell::DrawTitledFrame;
using shell::FormField;
using shell::Number;
using shell::PrintInSlot;
using shell::ScreenFunction;
using shell::ShowError;
using shell::ShowReferenceOver;
using shell::Single;

namespace {

// The 750 here is only text; AboveMaxAmperes makes the decision, so a changed limit has to be
// changed in both.
const char* const AmpsTooHighMessage =
    "     The load amperage that you have input exceeds the maximum allowed by the program (750 Amperes).";
const char* const NoSizeMessage =
    "     The calculated conductor size required for the data that you have input exceeds the largest "
    "conductor supported by the program (2000 kcmil).";

// Counted from 1 in the order of the entries in PipeWireFields; the two must be kept in step.
enum class Field { DropLimitPercent = 1, Amperes, SourceVolts, LengthFeet };

// None of the four fields has a default, and RunPipeAndWire calculates only when all four are
// filled. No limit therefore has to be typed as 0; a blank does not stand for it.
std::vector<FormField> PipeWireFields() {
    return {
        {1, 1, "Maximum PERCENT Of Voltage Drop (0 = don't use voltdrop calc) :", 1, "n",
         "0\\1\\2\\3\\4\\5\\6\\7\\8\\9\\10\\", "", 0},
        {2, 1, "Enter Full Load Amperage Of Load ............................ :", 5, "d", "", "", 0},
        {3, 1, "Enter Source Voltage ........................................ :", 3, "n", "", "", 0},
        {4, 1, "Enter Length Of Wire Run in Feet ............................ :", 4, "d", "", "", 0},
    };
}

// What the user has picked from the three lists.
struct Selection : WireAndAmbient {
    // Empty until a circuit type is picked. RunPipeAndWire tests this text, and those of the wire
    // and the ambient, to tell whether each choice has been made.
    std::string CircuitText;
    CircuitType Circuit = 0;
    Single Multiplier = 0;
    int16_t Conductors = 0;
};

void DrawPipeWireScreen() {
    DrawTitledFrame("PIPE & WIRE SELECTOR");
    DrawFrame(10, 2, 23, 79, Colours.ScreenFore, Colours.ScreenBack, 0);
    // The outer sides run straight through the results box's bottom line.
    tui::PrintAt(23, 1, "\xBA");
    tui::PrintAt(23, 80, "\xBA");
    struct Label {
        int Row, Col;
        std::string Text;
    };
    // The values belonging to these labels are placed by column numbers in ShowResults and
    // ClearResults, so a label moved here means changes there as well. For example, the ampacity
    // label fills columns 4 to 35 and its value starts at 37.
    const Label labels[] = {
        {11, 4, "CIRCUIT TYPE:"},
        {12, 4, "AMBIENT TEMP:"},
        {12, 48, "WIRE TYPE:"},
        {13, 48, "WIRE TEMP RATING USED:"},
        {14, 4, "WIRE AMPACITY (Table 310-16) . :"},
        {15, 4, "DERATING FACTORS:"},
        {16, 4, "Ambient Temperature .......... :"},
        {17, 4, "Current Carrying Conductors .. :"},
        {18, 4, std::string(39, '-')},
        {19, 4, "Adjusted Ampacity ............ :"},
        {21, 4, "WIRE QUANTITY:"},
        {21, 30, "WIRE SIZE:"},
        {21, 55, "PIPE SIZE:"},
        {15, 48, "Volts Dropped .... :"},
        {16, 48, "Volts at Load .... :"},
        {17, 48, "Percent Drop ..... :"},
    };
    for (const Label& l : labels) tui::PrintAt(l.Row, l.Col, l.Text);
    CentreLine(24, " ESC=Quit  F1=Help  F2=Circuit Type  F3=Wire Type  F4=Ambient Temp");
}

// The circuit, wire and rating slots all end at column 78 (18 + 61 - 1, 59 + 20 - 1, 71 + 8 - 1),
// next to the frame's side at 79.
void ShowSelections(const Selection& s) {
    PrintInSlot(11, 18, 61, s.CircuitText);
    PrintInSlot(12, 18, 20, s.AmbientText);
    PrintInSlot(12, 59, 20, s.WireText);
    PrintInSlot(13, 71, 8, s.RatingText);
}

// Blanks each position that ShowResults writes to, the drop values included, so a result without
// them leaves no old ones behind. A value added there needs its place here.
void ClearResults() {
    const std::string ten(10, ' ');
    // Only the first pair names its type; the element type of the whole list is deduced from it.
    for (auto [row, col] : {std::pair{14, 37}, {15, 69}, {16, 37}, {16, 69}, {17, 37}, {17, 69}, {19, 37}, {21, 19}})
        tui::PrintAt(row, col, ten);
    tui::PrintAt(21, 41, std::string(13, ' '));
    // Wide enough for the note that a size is not made in the insulation.
    tui::PrintAt(21, 66, std::string(13, ' '));
}

void ShowResults(const PipeWireResult& r, WireType wire) {
    if (!r.Found) return;
    const PipeWireLines l = PipeWireText(r, wire);
    tui::PrintAt(14, 37, l.Ampacity);
    tui::PrintAt(16, 37, l.AmbientFactor);
    tui::PrintAt(17, 37, l.Multiplier);
    tui::PrintAt(19, 37, l.Adjusted);
    tui::PrintAt(21, 19, l.Quantity);
    tui::PrintAt(21, 41, l.WireSize);
    tui::PrintAt(21, 66, l.PipeSize);
    // Without a drop check these three slots stay blank, as ClearResults left them.
    if (r.DropCheck) {
        tui::PrintAt(15, 69, l.VoltsDropped);
        tui::PrintAt(16, 69, l.VoltsAtLoad);
        tui::PrintAt(17, 69, l.PercentDrop);
    }
}

}  // namespace

// Hands over to the other selector when the 2023 edition is current, before anything is drawn.
// Otherwise each pass runs the form, rejects a load above the limit, lets a function key change a
// selection and then calculates if the four fields are filled and the wire suits the ambient.
void RunPipeAndWire(ScreenFunction temperatureLimits) {
    if (CurrentEdition() == Edition::Nec2023) return RunPipeAndWire2023(temperatureLimits);
    DrawPipeWireScreen();
    CalculatorForm form({5, 3, 8, 78}, 3, PipeWireFields());
    Selection sel;
    PipeWireResult last;  // Found stays false until a calculation finds a size
    // Only a calculation changes this, so the message returns after each pass until a calculation
    // finds a size.
    bool noSize = false;
    do {
        ShowSelections(sel);
        form.Run();
        const bool leaving = form.Escaped();
        const int16_t endKey = form.EndKey();
        if (endKey == key::code::F1) ShowReferenceOver(temperatureLimits);
        if (AboveMaxAmperes(Number::Typed(form.Text(Field::Amperes))) && form.KeyFieldIs(Field::Amperes)) {
            ClearResults();
            form.Field(Field::Amperes).Text.clear();  // the box keeps the number; the field counts as empty
            ShowError(10, 20, 14, 57, AmpsTooHighMessage);
        }
        // Counted after the check above: a rejected load leaves at most 3 of the 4 fields filled,
        // so nothing is calculated with it.
        const int filled = form.FilledCount();
        // The selections are updated before the suitability test, so a newly picked wire or
        // ambient is judged in the same pass.
        switch (endKey) {
        case key::code::F2:
            SelectCircuitType(13, 8, sel.Multiplier, sel.CircuitText, sel.Circuit, sel.Conductors);
            break;
        case key::code::F3: sel.PickWire(2); break;
        case key::code::F4: sel.PickAmbient(11); break;
        default: break;
        }
        // Stays false until circuit, wire and ambient have all been picked. A missing choice thus
        // blocks the calculation without a message, while a wire unsuited to the ambient is
        // reported.
        bool suitable = false;
        if (!sel.CircuitText.empty() && !sel.WireText.empty() && !sel.AmbientText.empty()) {
            suitable = WireSuitsAmbient(sel.Wire, sel.Code, sel.Ambient);
            if (!suitable) ShowError(15, 10, 20, 69, AmbientTooHotMessage);
        }
        if (filled == 4 && suitable) {
            PipeWireInputs in{};
            in.DropLimitPercent = Number::Typed(form.Text(Field::DropLimitPercent));
            in.Amperes = Number::Typed(form.Text(Field::Amperes));
            in.SourceVolts = Number::Typed(form.Text(Field::SourceVolts));
            in.LengthFeet = Number::Typed(form.Text(Field::LengthFeet));
            in.Wire = sel.Wire;
            in.Ambient = sel.Ambient;
            in.Multiplier = CircuitMultiplier(sel.Circuit);
            in.Conductors = sel.Conductors;
            last = CalculatePipeAndWire(in);
            noSize = !last.Found;
            // Cleared first because ShowResults prints nothing when no size was found, and the
            // values of the previous calculation would remain.
            ClearResults();
            ShowResults(last, sel.Wire);
            ShowSelections(sel);
        } else {
            // The old results no longer match what is typed or picked, so they are removed.
            ClearResults();
        }
        if (noSize && !leaving) ShowError(15, 10, 20, 69, NoSizeMessage);
    } while (!form.Escaped());
}

}  // namespace sizing
