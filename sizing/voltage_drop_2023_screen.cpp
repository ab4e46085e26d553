// The voltage drop screen on the 2023 tables: the five inputs of the
// single-phase screen plus the phases, the power factor and the raceway
// material; recomputed after every return of the form once all are filled.
#include "sizing/voltage_drop_2023_screen.h"

#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "shell/calculator_form.h"
#include "shell/colours.h"
#include "shell/dialogs.h"
#include "shell/routines.h"
#include "shell/text.h"
#include "sizing/ac_voltage_drop.h"
#include "sizing/voltage_drop_fields.h"
#include "tui/backend.h"
#include "tui/screen.h"

namespace sizing {

using shell::CalculatorForm;
using shell::CentreLine;
using shell::ClearBlock;
using shell::Colours;
using shell::DrawFrame;
using shell::DrawTitledFrame;
using shell::Exact;
using shell::FormField;
using shell::ShowError;
using shell::UpperCase;

namespace {

const char* const PowerFactorMessage = "     The power factor must be above 0 and at most 100 percent.";

enum class Field { Length = 1, SourceVolts, Amperes, WireSize, Metal, Phases, PowerFactor, Raceway };

// The built-in screen's five fields on one row each, then the three the
// 2023 tables add.
std::vector<FormField> Fields() {
    std::vector<FormField> fields = VoltageDropInputFields(1);
    fields.insert(fields.end(), {
                                    {6, 2, "Phases (1 or 3) ....................... :", 1, "n", "1\\3\\", "", 0},
                                    {7, 2, "Power factor (%) ...................... :", 5, "d", "", "85", 0},
                                    {8, 2, "Raceway [P]VC [A]luminum [S]teel ...... :", 1, "s", "P\\A\\S\\", "", 0},
                                });
    return fields;
}

// The result box and where its values go.
constexpr int16_t BoxTop = 14, BoxLeft = 4, BoxBottom = 22, BoxRight = 77;
constexpr int16_t ValueColumn = 27;

void DrawResultBox() { DrawFrame(BoxTop, BoxLeft, BoxBottom, BoxRight, Colours.ScreenFore, Colours.ScreenBack, 0); }

void DrawScreen() {
    DrawTitledFrame("VOLTAGE DROP CALCULATION - SINGLE OR THREE PHASE");
    DrawResultBox();
    tui::PrintAt(15, 6, "Impedance (Ze) ... :");
    tui::PrintAt(16, 6, "Voltage Drop ..... :");
    tui::PrintAt(17, 6, "Volts at Load .... :");
    tui::PrintAt(18, 6, "Percent Drop ..... :");
    CentreLine(24, "ESC = Quit");
}

void ClearResults() {
    ClearBlock(15, 18, ValueColumn, 79);
    ClearBlock(20, 21, 6, 79);
    // A value too wide for its picture runs on past the box.
    DrawResultBox();
}

bool ReadInputs(const CalculatorForm& form, AcVoltageDropInputs& in) {
    in.LengthFeet = Exact::Parse(form.Text(Field::Length));
    in.SourceVolts = Exact::Parse(form.Text(Field::SourceVolts));
    in.Amperes = Exact::Parse(form.Text(Field::Amperes));
    in.Size = form.Text(Field::WireSize);
    in.Metal = UpperCase(form.Text(Field::Metal)) == "A" ? codes::Metal::Aluminum : codes::Metal::Copper;
    in.Phases = form.Text(Field::Phases) == "3" ? 3 : 1;
    in.PowerFactorPercent = Exact::Parse(form.Text(Field::PowerFactor));
    const std::string raceway = UpperCase(form.Text(Field::Raceway));
    in.Raceway = raceway == "P"   ? codes::RacewayMaterial::Pvc
                 : raceway == "A" ? codes::RacewayMaterial::Aluminum
                                  : codes::RacewayMaterial::Steel;
    return in.LengthFeet.Valid() && in.SourceVolts.Valid() && in.Amperes.Valid();
}

// `refusedPowerFactor` is the power-factor text last refused, so that one
// bad entry is reported once, not after every move in the form.
void ShowDrop(const CalculatorForm& form, std::string& refusedPowerFactor) {
    const codes::CodeTables& tables = codes::CurrentTables();
    AcVoltageDropInputs in;
    if (!ReadInputs(form, in)) {
        tui::Beep();
        return;
    }
    const AcVoltageDrop drop = CalculateAcVoltageDrop(tables, in);
    ClearResults();
    if (drop.Status == AcDropStatus::BadPowerFactor) {
        if (form.Text(Field::PowerFactor) != refusedPowerFactor) ShowError(10, 14, 14, 66, PowerFactorMessage);
        refusedPowerFactor = form.Text(Field::PowerFactor);
        return;
    }
    refusedPowerFactor.clear();
    if (!drop.Ok()) {
        tui::Beep();
        return;
    }
    const AcVoltageDropLines lines = AcVoltageDropText(tables, drop);
    // The decimal points line up: Ze has two more decimals.
    tui::PrintAt(15, ValueColumn + 1, lines.Impedance);
    tui::PrintAt(16, ValueColumn, lines.Dropped);
    tui::PrintAt(17, ValueColumn, lines.AtLoad);
    tui::PrintAt(18, ValueColumn, lines.Percent);
    tui::PrintAt(20, 6, lines.Derivation);
    tui::PrintAt(21, 6, lines.Edition);
    DrawResultBox();
}

}  // namespace

void RunVoltageDrop2023() {
    DrawScreen();
    CalculatorForm form({5, 16, 12, 65}, 4, Fields());
    std::string refusedPowerFactor;
    do {
        form.Run();
        if (form.AllFilled()) ShowDrop(form, refusedPowerFactor);
    } while (!form.Escaped());
}

}  // namespace sizing
