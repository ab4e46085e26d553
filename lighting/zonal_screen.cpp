// The zonal cavity worksheet: a ten-field form on the left, the cavity
// results on the right, the fixture box below them and the verdict on
// row 21. Every field left brings the results up to date.
#include <string>
#include <vector>

#include "lighting/fixture_selection.h"
#include "lighting/fixtures.h"
#include "lighting/lighting.h"
#include "lighting/zonal.h"
#include "shell/calculator_form.h"
#include "shell/colours.h"
#include "shell/numbers.h"
#include "shell/routines.h"
#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace lighting {

using shell::CalculatorForm;
using shell::CentreLine;
using shell::ClearBlock;
using shell::Count;
using shell::DrawTitledFrame;
using shell::FormField;
using shell::FormResult;
using shell::Number;
using shell::NumberOnScreen;
using shell::NumberText;
using shell::Picture;
using shell::PrintInSlot;

namespace {

// Messages, height errors and the final count share this one row, so whichever is written last is
// what the user sees.
constexpr int16_t MessageRow = 21;
// Sizes the layout table below and is also the number of filled fields that lets the calculation
// run. A new field means changing this, the Field list and the layout together.
constexpr int16_t FieldCount = 10;

// The values start at 1 and follow the order of the layout table in ZonalFields, which is what
// makes the minus 1 there work: MaintenanceFactor is 10 and sits at index 9. Reordering one list
// without the other would feed a field's text into the wrong input.
enum class Field {
    Length = 1,
    Width,
    CeilingHeight,
    FixtureHeight,
    WorkHeight,
    Footcandles,
    CeilingReflectance,
    WallReflectance,
    FloorReflectance,
    MaintenanceFactor,
};

// Each choice ends in a backslash, the last one included; the pair in the source is one character
// in the string.
const char* const ReflectanceChoices = "10\\15\\20\\25\\30\\35\\40\\45\\50\\55\\60\\65\\70\\75\\80\\85\\90\\";

std::vector<FormField> ZonalFields() {
    const struct {
        int16_t Row;
        const char* Prompt;
        int16_t Width;
        const char* Type;
        const char* Choices;
    } layout[FieldCount] = {
        {1, "Room Length   (ft):", 4, "d", ""},
        {2, "Room Width    (ft):", 4, "d", ""},
        {3, "Ceiling Height(ft):", 4, "d", ""},
        {4, "Fixture Height(ft):", 4, "d", ""},
        {5, "Work Height   (ft):", 4, "d", ""},
        {6, "Footcandle Level  :", 3, "n", ""},
        {8, "% Clg. Reflectance:", 2, "n", ReflectanceChoices},
        {9, "% Wall Reflectance:", 2, "n", ReflectanceChoices},
        {10, "% Floor Reflectnce:", 2, "n", ReflectanceChoices},
        {12, "Maintenance Factor:", 2, "d", ".4\\.5\\.6\\.7\\.8\\.9\\1\\"},
    };
    std::vector<FormField> fields;
    for (const auto& l : layout) {
        FormField f;
        f.PromptRow = l.Row;
        f.PromptColumn = 2;
        f.Prompt = l.Prompt;
        f.Width = l.Width;
        f.FieldType = l.Type;
        f.Choices = l.Choices;
        fields.push_back(f);
    }
    // The form hands back only the field just left, so the preset value
    // goes in with its text.
    FormField& maintenance = fields[static_cast<int>(Field::MaintenanceFactor) - 1];
    // Text and Value state the same 0.8 and have to be changed together. The text must also stay
    // one of the listed choices, as .8 is now.
    maintenance.Text = ".8";
    maintenance.Value = .8f;
    return fields;
}

// Rereads the text of all ten fields on each pass, so the result does not depend on which field
// was just left. Blank fields are converted as well, so a value here means something only once the
// caller has found its field filled.
ZonalInputs InputsOf(const CalculatorForm& f) {
    ZonalInputs in;
    in.Length = Number::Typed(f.Text(Field::Length));
    in.Width = Number::Typed(f.Text(Field::Width));
    in.CeilingHeight = Number::Typed(f.Text(Field::CeilingHeight));
    in.FixtureHeight = Number::Typed(f.Text(Field::FixtureHeight));
    in.WorkHeight = Number::Typed(f.Text(Field::WorkHeight));
    in.Footcandles = Number::Typed(f.Text(Field::Footcandles));
    in.CeilingReflectance = Number::Typed(f.Text(Field::CeilingReflectance));
    in.WallReflectance = Number::Typed(f.Text(Field::WallReflectance));
    in.FloorReflectance = Number::Typed(f.Text(Field::FloorReflectance));
    in.MaintenanceFactor = Number::Typed(f.Text(Field::MaintenanceFactor));
    return in;
}

void ClearMessage() { ClearBlock(MessageRow, MessageRow, 2, 79); }

// Clears the row first, because a short centred text would leave both ends of a longer one
// standing.
void ShowMessage(const std::string& text) {
    ClearMessage();
    CentreLine(MessageRow, text);
}

void DrawScreen() {
    DrawTitledFrame("LIGHTING CALCS - ZONAL CAVITY METHOD");
    const struct {
        int Row, Col;
        const char* Label;
    } labels[] = {
        {5, 32, "Room Square Footage .............. :"},
        {7, 32, "Ceiling Cavity Ratio ................ :"},
        {8, 32, "Percent Ceiling Effective Reflectance :"},
        {10, 32, "Room Cavity Ratio ................... :"},
        {12, 32, "Floor Cavity Ratio .................. :"},
        {13, 32, "Percent Floor Effective Reflectance . :"},
        {15, 32, "Fixture Type:"},
        {16, 32, "Fixture CU  :"},
        {16, 55, "Lamps/Fixture  :"},
        {17, 32, "Lumens/Lamp :"},
        {17, 55, "Lumens/Fixture :"},
        {18, 32, "Lamp Type   :"},
    };
    for (const auto& l : labels) tui::PrintAt(l.Row, l.Col, l.Label);
    CentreLine(24, "ESC = Quit       F2 = Select Fixture Type");
}

// A result value: its columns blanked, then the new text.
void ShowValue(int16_t row, int16_t col, int16_t blanks, const std::string& text) {
    PrintInSlot(row, col, blanks, text);
}

void BlankValue(int row) { ShowValue(static_cast<int16_t>(row), 72, 7, ""); }

// The area slot is 11 columns from 68 and the others 7 from 72, so both kinds end in column 78.
// The rows listed here must match the labels in DrawScreen.
void BlankResults() {
    ShowValue(5, 68, 11, "");
    for (int row : {7, 8, 10, 12, 13}) BlankValue(row);
}

// An effective reflectance. Its table look-up takes no time a user could
// see, so it is not announced with a wait message.
void ShowReflectance(int row, Count percent) { ShowValue(static_cast<int16_t>(row), 72, 7, Picture("##", percent)); }

// The cavity results, printed when an input has changed. Past a ratio
// that stops the calculation the values are blanked, not left over from
// an earlier room.
void ShowCavities(const CavityResults& r) {
    // Printed before the stop is looked at, so the area shows even when the rest of the
    // calculation could not be done.
    ShowValue(5, 68, 11, Picture("########.#", r.RoomArea));
    if (r.Stop == CavityStop::EmptyRoom) {
        tui::Beep();
        for (int row : {7, 8, 10, 12, 13}) BlankValue(row);
        return;
    }
    // The ratios are shown in the order ceiling, room, floor. A stop at the ceiling ratio marks
    // row 7 and blanks everything below it, the room ratio included.
    if (r.Stop == CavityStop::CeilingRatio) {
        tui::Beep();
        ShowValue(7, 72, 7, " ERROR ");
        for (int row : {8, 10, 12, 13}) BlankValue(row);
        return;
    }
    ShowValue(7, 72, 7, Picture("##.##", r.CeilingCavityRatio));
    ShowReflectance(8, r.EffectiveCeilingReflectance);
    // The room cavity ratio has no upper bound; one too wide even for its
    // overflow form would run over the frame.
    const std::string roomRatio = Picture("##.#", r.RoomCavityRatio);
    // A ratio that fits the picture takes 4 characters, as 12.5 does. A longer text still prints
    // up to 7 characters; one of 8 would pass column 78 and is replaced.
    ShowValue(10, 72, 7, roomRatio.size() <= 7 ? roomRatio : " ERROR ");
    // By this point the ceiling results and the room ratio are already on screen and stay there;
    // only the two floor rows are affected.
    if (r.Stop == CavityStop::FloorRatio) {
        tui::Beep();
        ShowValue(12, 72, 7, " ERROR ");
        BlankValue(13);
        return;
    }
    ShowValue(12, 72, 7, Picture("##.##", r.FloorCavityRatio));
    ShowReflectance(13, r.EffectiveFloorReflectance);
    // The warning is a sound only: the results stay as printed.
    if (r.ReflectanceWarning) tui::Beep();
}

// Row 21 after a calculation: the count, or why there is none.
void ShowVerdict(const CavityResults& cavities, const FixtureCountResult& count, bool fixtureChosen) {
    // Done before the early returns, so an old count or error does not outlive the inputs it came
    // from.
    ClearMessage();
    // Tested ahead of the fixture, so the user hears about an empty room even before choosing one.
    if (cavities.Stop == CavityStop::EmptyRoom) {
        CentreLine(MessageRow, "Room Length And Width Must Be Greater Than 0");
        return;
    }
    if (!fixtureChosen) return;
    switch (count.Verdict) {
    case CountVerdict::Counted:
        CentreLine(MessageRow, "Calculated Number Of Fixtures Required: " + NumberText(count.FixtureCount));
        break;
    case CountVerdict::LessThanOne:
        tui::Beep();
        CentreLine(MessageRow, " ERROR: Calculation Results In Less Than 1 Fixture ");
        break;
    case CountVerdict::NoCU:
        tui::Beep();
        CentreLine(MessageRow, "Room Cavity Ratio Above 10 - No CU Listed For This Fixture");
        break;
    case CountVerdict::TooMany:
        tui::Beep();
        CentreLine(MessageRow, "Over 32767 Fixtures Required - Check The Room And Fixture Data");
        break;
    case CountVerdict::NotReady: break;
    }
}

// An empty FixtureName means that no fixture has been chosen. The six slots are blanked before
// that test, so the box is then left empty, and a short new value never shows the tail of a longer
// old one.
void ShowFixture(const LightingFixture& f) {
    ShowValue(15, 45, 34, "");
    ShowValue(16, 45, 9, "");
    ShowValue(16, 71, 8, "");
    ShowValue(17, 45, 9, "");
    ShowValue(17, 71, 8, "");
    ShowValue(18, 45, 34, "");
    if (f.FixtureName.empty()) return;
    tui::PrintAt(15, 46, f.FixtureName);
    tui::PrintAt(16, 45, NumberOnScreen(f.CU));
    tui::PrintAt(16, 71, NumberOnScreen(f.LampsPerFixture));
    tui::PrintAt(17, 45, NumberOnScreen(f.LumensPerLamp));
    // Lumens per fixture is worked out here, not stored: 2 lamps of 3000 lumens show as 6000.
    tui::PrintAt(17, 71, NumberOnScreen(f.LampsPerFixture * f.LumensPerLamp));
    tui::PrintAt(18, 46, f.LampType);
}

// The two height checks, each run once both its fields hold text; a
// verdict stands until its check runs again.
void CheckHeights(const CalculatorForm& form, const ZonalInputs& in, bool& heightError, bool& workHeightError) {
    const auto filled = [&](Field f) { return !form.Text(f).empty(); };
    // Each check waits only for its own two fields, so a wrong height is reported long before the
    // form is complete. With either field blank the flag keeps its earlier value.
    if (filled(Field::CeilingHeight) && filled(Field::FixtureHeight)) {
        heightError = FixtureAboveCeiling(in);
        if (heightError) {
            tui::Beep();
            ShowMessage("Fixture Height Cannot Be Greater Than Ceiling Height");
        }
    }
    // Runs after the ceiling check and writes to the same row. With ceiling 9, fixture 10 and work
    // height 10 both flags are set, and this message is the one left showing.
    if (filled(Field::FixtureHeight) && filled(Field::WorkHeight)) {
        workHeightError = WorkPlaneNotBelowFixture(in);
        if (workHeightError) {
            tui::Beep();
            ShowMessage("Work Height Must Be Less Than Fixture Height");
        }
    }
}

}  // namespace

// Each turn of the loop handles one return from the form: take a fixture if asked, check the
// heights, calculate if the form is complete, then redraw the fixture box. The fixture, the cavity
// results and the error flags live outside the loop because later turns build on them.
void ZonalCavityScreen() {
    DrawScreen();
    CalculatorForm form({5, 3, 17, 29}, 3, ZonalFields());

    LightingFixture fixture;
    CavityResults cavities;
    // True while `cavities` belongs to the inputs now on the form.
    bool cavitiesComputed = false;
    bool heightError = false;      // fixture above the ceiling
    bool workHeightError = false;  // work plane not below the fixture

    for (;;) {
        const FormResult& result = form.Run();
        if (form.Escaped()) break;
        // F2 does not end the turn. The code below still runs, so the fixture box and the count
        // follow the choice at once, with no field changed.
        if (form.EndKey() == key::code::F2) SelectFixture(fixture);

        const ZonalInputs in = InputsOf(form);
        CheckHeights(form, in, heightError, workHeightError);
        const bool flagged = heightError || workHeightError;
        if (form.FilledCount() == FieldCount && !flagged) {
            // After F2 alone the inputs are the same, so the earlier results are reused and
            // ShowCavities does not beep a second time for the same error.
            if (result.ChangedField != 0 || !cavitiesComputed) {
                cavities = CavityCalculation(in);
                cavitiesComputed = true;
                ShowCavities(cavities);
            }
            // Worked out again on every complete turn, since the coefficient depends on the room
            // as well as the fixture. It has to come before FixturesRequired, which is handed the
            // fixture. A fixture with the number SpecifiedFixtureNumber keeps the CU it already
            // has.
            if (!fixture.FixtureName.empty() && fixture.FixtureNumber != SpecifiedFixtureNumber)
                fixture.CU = CatalogueFixtureCU(fixture, cavities, in);
            ShowVerdict(cavities, FixturesRequired(in, fixture, cavities), !fixture.FixtureName.empty());
        } else {
            // Forces a new calculation when the form is next complete, even if that turn reports
            // no changed field; the results have just been blanked and must be printed again.
            cavitiesComputed = false;
            BlankResults();
            // With a height error standing, row 21 holds its message and must not be wiped.
            if (!flagged) ClearMessage();
        }
        // Comes last so that the box shows the CU set in this turn.
        ShowFixture(fixture);
    }
}

}  // namespace lighting
