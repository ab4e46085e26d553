// The voltage drop screen: five fields, recomputed after every return of
// the form once all five are filled.
#include <vector>

#include "codes/edition.h"
#include "shell/calculator_form.h"
#include "shell/colours.h"
#include "shell/routines.h"
#include "sizing/conduit.h"
#include "sizing/voltage_drop.h"
#include "sizing/voltage_drop_2023_screen.h"
#include "sizing/voltage_drop_fields.h"
#include "tui/backend.h"
#include "tui/screen.h"

namespace sizing {

using codes::CurrentEdition;
using codes::Edition;
using shell::CalculatorForm;
using shell::CentreLine;
using shell::ClearBlock;
using shell::Colours;
using shell::DrawFrame;
using shell::DrawTitledFrame;
using shell::Number;

namespace {

enum class Field { Length = 1, SourceVolts, Amperes, WireSize, Metal };

void DrawVoltageDropScreen() {
    DrawTitledFrame("VOLTAGE DROP CALCULATION - SINGLE PHASE");
    DrawFrame(18, 20, 22, 60, Colours.ScreenFore, Colours.ScreenBack, 0);
    tui::PrintAt(19, 22, "Voltage Drop ..... :");
    tui::PrintAt(20, 22, "Volts at Load .... :");
    tui::PrintAt(21, 22, "Percent Drop ..... :");
    CentreLine(24, "ESC = Quit");
}

void ShowVoltageDrop(const CalculatorForm& form) {
    VoltageDropInputs in{};
    in.LengthFeet = Number::Typed(form.Text(Field::Length));
    in.SourceVolts = Number::Typed(form.Text(Field::SourceVolts));
    in.Amperes = Number::Typed(form.Text(Field::Amperes));
    in.Size = FindConductorSize(form.Text(Field::WireSize));
    if (in.Size == 0 || !MetalFromText(form.Text(Field::Metal), in.Conductor)) {
        tui::Beep();
        return;
    }
    const VoltageDropLines lines = VoltageDropText(CalculateVoltageDrop(in));
    // A result too wide for its picture runs on past the box: clear to the
    // screen frame and draw the box again so no tail of it stays behind.
    ClearBlock(19, 21, 42, 79);
    DrawFrame(18, 20, 22, 60, Colours.ScreenFore, Colours.ScreenBack, 0);
    tui::PrintAt(19, 43, lines.Dropped);
    tui::PrintAt(20, 43, lines.AtLoad);
    tui::PrintAt(21, 43, lines.Percent);
}

}  // namespace

void RunVoltageDrop() {
    if (CurrentEdition() == Edition::Nec2023) return RunVoltageDrop2023();
    DrawVoltageDropScreen();
    CalculatorForm form({7, 16, 15, 65}, 4, VoltageDropInputFields(2));
    do {
        form.Run();
        if (form.AllFilled()) ShowVoltageDrop(form);
    } while (!form.Escaped());
}

}  // namespace sizing
