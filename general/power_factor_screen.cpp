// The power factor correction screen: measured volts, amperes and kilowatts
// and the desired power factor in a form; the existing and the proposed
// figures side by side below it, and the capacitive kvar needed.
#include <cmath>

#include "general/general.h"
#include "general/power_factor.h"
#include "shell/calculator_form.h"
#include "shell/dialogs.h"
#include "shell/routines.h"
#include "tui/backend.h"
#include "tui/screen.h"

namespace general {

using shell::CalculatorForm;
using shell::ClearBlock;
using shell::FormResult;
using shell::Number;
using shell::NumberOnScreen;
using shell::NumberText;
using shell::OpenCalculatorScreen;
using shell::Picture;
using shell::RoundHalfEvenWide;
using shell::ShowError;
using shell::Single;

namespace {

// The values double as the field numbers in the form's table, so an inserted or reordered field
// must be changed in both places and in the 1 to 4 test on ChangedField.
enum class Field { LineVolts = 1, LineAmperes, TruePowerKw, DesiredPercent };

constexpr int ExistingColumn = 42;
constexpr int ProposedColumn = 60;
// The capacitive kvar stands at column 68, with columns 68 to 79 left
// before the frame.
constexpr int KvarRequiredColumn = 68;
// Columns 68 to 79 inclusive give 79 - 68 + 1 = 12 characters.
constexpr size_t KvarRequiredRoom = 12;

void PrintCorrectionLabels() {
    tui::PrintAt(12, 43, "EXISTING:");
    tui::PrintAt(12, 61, "PROPOSED:");
    tui::PrintAt(13, 9, "Power Factor (Percent) ........ :");
    tui::PrintAt(14, 9, "Phase Angle  (Degrees) ........ :");
    tui::PrintAt(15, 9, "KiloVoltAmps (Kva) ............ :");
    tui::PrintAt(16, 9, "Line Current (Amps) ........... :");
    tui::PrintAt(17, 9, "KiloVoltAmps Reactive (Kvars) . :");
    tui::PrintAt(19, 9, "Capacitive Kvars Needed To Raise Existing Power Factor Of");
    tui::PrintAt(20, 42, "To A New Power Factor Of");
    tui::PrintAt(21, 42, std::string(37, '-'));
    tui::PrintAt(22, 42, "CAPACITIVE KVARS REQUIRED:");
}

// The blocks begin right after the labels, which stay on screen: those of rows 13 to 17 end at
// column 41, rows 19 and 20 at 65, row 22 at 67. A longer label or a moved column needs these
// bounds changed too.
void ClearCorrectionResults() {
    ClearBlock(13, 17, 42, 74);
    ClearBlock(19, 20, 66, 78);
    ClearBlock(22, 22, KvarRequiredColumn, 79);
}

// Scales the value so that the wanted digits stand before the decimal point, rounds to a whole
// number and scales back. For 0.00001234567 and 3 digits the logarithm floors to -5, the scale is
// 10^7, and 123.4567 becomes 123, giving 0.0000123. Zero leaves early because it has no logarithm.
Single RoundToSignificantDigits(Single value, int digits) {
    if (value == 0) return 0;
    const double scale = std::pow(10.0, digits - 1 - std::floor(std::log10(std::fabs(double(value)))));
    return Single(RoundHalfEvenWide(value * scale) / scale);
}

// The capacitive kvar in free form, kept off the frame. The trailing blank
// goes first; a residue of a few millionths (desired equal to existing) in
// exponent form is then given to fewer significant digits.
std::string KvarRequiredText(Single kvar) {
    std::string text = NumberOnScreen(kvar);
    if (text.size() <= KvarRequiredRoom) return text;
    text = NumberText(kvar);
    // Each pass rounds the original kvar, not the previous pass's result, so rounding errors do
    // not add up. The first text that fits wins; at 2 digits the loop ends and the text is
    // returned whatever its length.
    for (int digits = 6; text.size() > KvarRequiredRoom && digits > 1; --digits)
        text = NumberText(RoundToSignificantDigits(kvar, digits));
    return text;
}

void PrintCorrectionResults(const CorrectionResult& r) {
    auto pair = [](int row, const std::string& existing, const std::string& proposed) {
        tui::PrintAt(row, ExistingColumn, existing);
        tui::PrintAt(row, ProposedColumn, proposed);
    };
    // Power factors are held as fractions, so 0.8 is shown as 80.00.
    pair(13, Picture("###.##", r.ExistingPowerFactor * 100), Picture("###.##", r.DesiredPowerFactor * 100));
    pair(14, Picture("###.##", r.ExistingAngle), Picture("###.##", r.ProposedAngle));
    pair(15, NumberOnScreen(r.ExistingKVA), NumberOnScreen(r.ProposedKVA));
    pair(16, NumberOnScreen(r.LineCurrent), NumberOnScreen(r.ProposedCurrent));
    pair(17, NumberOnScreen(r.ExistingKVAR), NumberOnScreen(r.ProposedKVAR));
    tui::PrintAt(19, 66, Picture(" ###.##", r.ExistingPowerFactor * 100) + "%");
    tui::PrintAt(20, 66, Picture(" ###.##", r.DesiredPowerFactor * 100) + "%");
    tui::PrintAt(22, KvarRequiredColumn, KvarRequiredText(CapacitiveKvarRequired(r)));
}

void ShowCorrectionError(const char* message) { ShowError(19, 10, 22, 69, message); }

}  // namespace

// Each pass runs the form, reads all four fields afresh, and then either recalculates, blanks the
// results or leaves them standing. Valid inputs with no change pending take the last way, so the
// figures on screen still belong to the fields above them.
void RunPowerFactorCorrection() {
    OpenCalculatorScreen("POWER FACTOR CORRECTION - SINGLE PHASE", "ESC = Quit");
    PrintCorrectionLabels();

    CalculatorForm form({6, 16, 9, 63}, 3,
                        {
                            {1, 2, "Measured Line Voltage (Volts) ....... :", 3, "n", "", "", 0},
                            {2, 2, "Measured Line Current (Amps) ........ :", 4, "n", "", "", 0},
                            {3, 2, "Measured True Power (KW) ............ :", 5, "d", "", "", 0},
                            {4, 2, "Percent Power Factor Desired ........ :", 3, "n", "", "", 0},
                        });
    form.CloseOnExit(1);
    bool recalcPending = false;
    for (;;) {
        const FormResult& result = form.Run();
        if (form.Escaped()) break;

        CorrectionInputs in{Number::Typed(form.Text(Field::LineVolts)), Number::Typed(form.Text(Field::LineAmperes)),
                            Number::Typed(form.Text(Field::TruePowerKw)),
                            Number::Typed(form.Text(Field::DesiredPercent))};
        CorrectionCheck check = CheckCorrectionInputs(in);
        // A null message means there is nothing to show; whether to calculate is decided
        // separately, on the check itself.
        if (const char* message = CorrectionCheckMessage(check)) ShowCorrectionError(message);
        bool inputsValid = check == CorrectionCheck::Valid;
        // The flag outlives the pass: a change made while another field is still invalid stays
        // pending, and the calculation runs on the first pass where all inputs are valid.
        if (result.ChangedField >= 1 && result.ChangedField <= 4) recalcPending = true;

        if (inputsValid && recalcPending) {
            ClearCorrectionResults();
            tui::PrintAt(15, 45, "Please wait: Calculating ..");
            // Sends the screen out now, so that the wait message is seen before the calculation
            // starts.
            tui::Device().Flush(tui::Scr());
            CorrectionResult r = CalculateCorrection(in);
            // This message does not end the pass; whether figures follow depends on Completed
            // alone.
            if (r.DesiredBelowExisting) ShowCorrectionError(DesiredBelowExistingMessage);
            // The wait message lies inside the results block on row 15, so the block is cleared
            // again before the figures go in.
            ClearCorrectionResults();
            if (r.Completed) PrintCorrectionResults(r);
            // Also reset when nothing was completed, so an unchanged form does not repeat the
            // calculation and its message.
            recalcPending = false;
        } else if (!inputsValid) {
            ClearCorrectionResults();
        }
    }
}

}  // namespace general
