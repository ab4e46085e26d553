// The load and motor conversion screens: a form for phase, voltage and the
// known quantities, and one result line below it.
#include <utility>

#include "general/conversions.h"
#include "general/general.h"
#include "shell/calculator_form.h"
#include "shell/menu_table.h"
#include "shell/routines.h"
#include "tui/screen.h"

namespace general {

using shell::CalculatorForm;
using shell::CentreLine;
using shell::ClearBlock;
using shell::DrawTitle;
using shell::FormField;
using shell::FormWindow;
using shell::MenuCode;
using shell::MenuCodeOf;
using shell::Picture;
using shell::Single;

namespace {

// The load form's four fields, and the motor form's, which adds the
// efficiency.
enum class Field { Phase = 1, Volts, Known, PowerFactor, Efficiency };

// The bytes 18 and 19 hex appear as up and down arrows in the PC character set.
const std::string MoveHelp = std::string("\x18  \x19") + "  To Move," + "       ESC To Quit";

// What differs between the four converters.
struct Converter {
    // FindConverter matches this against the menu code, and the run functions use it to pick the
    // formula.
    MenuCode Choice;
    const char* Title;
    const char* FieldPrompt;  // field 3
    const char* FieldType;
    int16_t FieldWidth;
    // Printed from column 25 and 17 characters long in every row of both tables, so it ends at
    // column 41. A longer label would run into the area that is blanked for the result.
    const char* ResultLabel;
    // Also sets the precision shown: motor horsepower has no decimal places, motor amperes one and
    // the load results two.
    const char* Picture;
};

// Each row pairs the unknown with the quantity asked for in field 3: finding amperes asks for VA,
// and finding VA asks for amperes.
const Converter LoadConverters[] = {
    {MenuCode::LoadAmperes, "Amperes When Volts, VA And PF Are Known",
     "Enter VA or Watts of Load .............. :", "n", 5, "Amperage Of Load:", "#####.##"},
    {MenuCode::LoadVoltAmperes, "VA When Volts, Amps & PF Are Known", "Enter Amperes of Load .................. :", "d",
     5, "VA of Load .... :", "#########.##"},
};

const Converter MotorConverters[] = {
    {MenuCode::MotorAmperes, "MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN",
     "Horsepower of Motor ................... :", "d", 3, "Motor Amperes . :", "#######.#"},
    {MenuCode::MotorHorsepower, "MOTOR HP WHEN V, VA, PF & EFF ARE KNOWN",
     "Amperes of Motor ...................... :", "d", 3, "Motor Horsepower:", "#####"},
};

// A template so that tables of different lengths can be searched. The pointer refers to a row of
// the constant table and stays valid; nullptr means that the table does not own the code.
template <size_t N>
const Converter* FindConverter(const Converter (&table)[N], const std::string& choice) {
    for (const Converter& c : table)
        if (MenuCodeOf(choice) == c.Choice) return &c;
    return nullptr;
}

// The row given here must be the one later passed to RunConverter, or the value would be printed
// away from its label.
void OpenConverterScreen(const Converter& c, int16_t resultRow) {
    DrawTitle(c.Title);
    CentreLine(24, MoveHelp);
    tui::PrintAt(resultRow, 25, c.ResultLabel);
}

// Guards the divisions in the formulas. Fields start at 0, so nothing is worked out until all of
// them are filled, and the negated test also turns away a value that is not a number.
bool AllAboveZero(const std::vector<FormField>& fields) {
    for (const FormField& f : fields)
        if (!(f.Value > 0)) return false;
    return true;
}

// Runs the form until Esc; after every return with all inputs above zero the
// result is worked out, blanked and printed again.
template <class Compute>
void RunConverter(const Converter& c, std::vector<FormField> fields, FormWindow window, int16_t resultRow,
                  int16_t clearFrom, Compute compute) {
    // The form takes over the field list here, so later reads go through form.Fields(); the
    // moved-from parameter no longer holds the inputs.
    CalculatorForm form(window, 4, std::move(fields));
    for (;;) {
        form.Run();
        if (form.Result().EscapeFlag != 0) break;
        if (!AllAboveZero(form.Fields())) continue;  // the last result stays
        Single value = compute(form);
        // Blanking as far as column 78 also removes the tail of an earlier value that was too wide
        // for its picture. The value goes to column 43, so clearFrom must not lie beyond that.
        ClearBlock(resultRow, resultRow, clearFrom, 78);
        tui::PrintAt(resultRow, 43, Picture(c.Picture, value));
    }
}

}  // namespace

void RunLoadConversion(std::string& choice) {
    const Converter* c = FindConverter(LoadConverters, choice);
    // A code from outside the table returns before the screen is touched.
    if (!c) return;
    OpenConverterScreen(*c, 19);
    std::vector<FormField> fields = {
        {1, 2, "Is Load Single or 3 Phase ........ [1/3] :", 1, "n", "1\\3\\", "", 0},
        {3, 2, "Voltage of Load ........................ :", 3, "n", StandardVoltageList, "", 0},
        {5, 2, c->FieldPrompt, c->FieldWidth, c->FieldType, "", "", 0},
        {7, 2, "Enter Percent Power Factor of Load ..... :", 3, "n", "", "", 0},
    };
    bool amperes = c->Choice == MenuCode::LoadAmperes;
    // The window spans rows 8 to 14, seven rows, which just holds fields on rows 1, 3, 5 and 7;
    // another field needs a taller window, still above the result on row 19. The lambda captures
    // locals by reference, which works because RunConverter finishes with it before returning.
    RunConverter(*c, std::move(fields), FormWindow{8, 15, 14, 65}, 19, 43, [&](const CalculatorForm& f) {
        // The Field enumerators count from 1 in the order of the list above, so reordering the
        // fields means reordering them too. The value x is VA or amperes depending on the
        // converter chosen.
        Single phase = f.Value(Field::Phase), volts = f.Value(Field::Volts), x = f.Value(Field::Known),
               pf = f.Value(Field::PowerFactor);
        return amperes ? LoadAmperes(phase, volts, x, pf) : LoadVoltAmperes(phase, volts, x, pf);
    });
}

// Works like the load conversion with efficiency as a fifth field, which makes the window two rows
// taller and moves the result to row 20. Both percentages are two characters wide, so 100 cannot
// be entered here, while the load form's three-character power factor has room for it.
void RunMotorConversion(std::string& choice) {
    const Converter* c = FindConverter(MotorConverters, choice);
    if (!c) return;
    OpenConverterScreen(*c, 20);
    std::vector<FormField> fields = {
        {1, 2, "Is Motor Single or 3 Phase ...... [1/3] :", 1, "n", "1\\3\\", "", 0},
        {3, 2, "Voltage of Motor ...................... :", 3, "n", StandardVoltageList, "", 0},
        {5, 2, c->FieldPrompt, c->FieldWidth, c->FieldType, "", "", 0},
        {7, 2, "Percent Power Factor of Motor ......... :", 2, "n", "", "", 0},
        {9, 2, "Percent Efficiency of Motor ........... :", 2, "n", "", "", 0},
    };
    bool amperes = c->Choice == MenuCode::MotorAmperes;
    RunConverter(*c, std::move(fields), FormWindow{8, 15, 16, 64}, 20, 42, [&](const CalculatorForm& f) {
        Single phase = f.Value(Field::Phase), volts = f.Value(Field::Volts), x = f.Value(Field::Known),
               pf = f.Value(Field::PowerFactor), eff = f.Value(Field::Efficiency);
        // Here x is horsepower when amperes are wanted and amperes when horsepower is wanted,
        // matching the prompt taken from the table row.
        return amperes ? MotorAmperes(phase, volts, x, pf, eff) : MotorHorsepower(phase, volts, x, pf, eff);
    });
}

}  // namespace general
