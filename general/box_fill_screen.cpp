// The box fill screen: thirteen fields, pop-ups for the size of the largest
// conductor on each device strap and of the grounding conductors, and five
// results reprinted after every field.
#include <string>
#include <vector>

#include "codes/edition.h"
#include "general/box_fill.h"
#include "general/box_fill_2023.h"
#include "general/box_fill_questions.h"
#include "general/general.h"
#include "shell/calculator_form.h"
#include "shell/numbers.h"
#include "shell/routines.h"
#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

namespace general {

using codes::CurrentEdition;
using codes::Edition;
using shell::CalculatorForm;
using shell::CentreLine;
using shell::ClearBlock;
using shell::DrawTitle;
using shell::FormField;
using shell::FormResult;
using shell::Picture;
using shell::RoundHalfEven;
using shell::ScreenFunction;
using shell::ShowReferenceOver;
using shell::Single;

namespace {

// Builds the fields in the order that gives them their numbers: the conductor quantities from 1,
// then the strap count, then the five yes/no questions. With seven sizes the straps are field 8
// and the questions 9 to 13. The field constants used in RunBoxFill have to agree with this order,
// and BoxFillSizeCount may not exceed the seven prompts in the left list.
std::vector<FormField> BoxFillFields() {
    const char* const left[] = {"Quantity of # 18:", "Quantity of # 16:", "Quantity of # 14:", "Quantity of # 12:",
                                "Quantity of # 10:", "Quantity of #  8:", "Quantity of #  6:"};
    const char* const right[] = {
        "Are there any Hickeys ............... [Y/N]", "Are there any Cable Clamps .......... [Y/N]",
        "Are there any Fixture Studs ......... [Y/N]", "Are there any Grounding Conductors .. [Y/N]",
        "Any Isolated Ground Conductors ...... [Y/N]"};
    std::vector<FormField> fields;
    for (int i = 0; i < BoxFillSizeCount; ++i)
        fields.push_back({static_cast<int16_t>(i + 1), 2, left[i], 2, "n", "", "", 0});
    fields.push_back({2, 29, "How Many Device Straps .............. [Qty]", 1, "n", "", "", 0});
    for (int i = 0; i < 5; ++i) fields.push_back({static_cast<int16_t>(i + 3), 29, right[i], 1, "s", "n\\y\\", "", 0});
    return fields;
}

// Drawn once, before the form runs. The labels end left of column 69, where PrintTotals starts
// blanking, so they survive every reprint.
void PrintLabels() {
    tui::PrintAt(16, 6, "Cubic Inch Volume Required for Size 18 thru 6 Conductors .. :");
    tui::PrintAt(17, 6, "Cubic Inch Volume Required for All Device Straps .......... :");
    tui::PrintAt(18, 6, "Cubic Inch Volume Required for All Fittings ............... :");
    tui::PrintAt(19, 6, "Cubic Inch Volume Required for All Grounding Conductors ... :");
    tui::PrintAt(20, 6, std::string(69, '-'));
    tui::PrintAt(21, 6, "Minimum Cubic Inch Capacity of Box To Be Used ............. :");
}

// Brings one ground size in line with its yes/no field. A cancelled pop-up returns "", so asking
// again and cancelling also loses the size held before; with no change the earlier size stays.
void UpdateGround(const CalculatorForm& form, int field, std::string& size, const std::string& title,
                  const std::string& question) {
    switch (GroundFieldChange(form.Result().ChangedField, field, form.Text(field))) {
    case GroundChange::Ask: size = AskConductorSize(title, question); break;
    case GroundChange::Clear: size.clear(); break;
    case GroundChange::None: break;
    }
}

void PrintTotals(const BoxFillTotals& t) {
    // Two blocks are blanked rather than one so that row 20 is left alone: its rule runs from
    // column 6 to 74 and would lose its last six dashes.
    ClearBlock(16, 19, 69, 79);
    ClearBlock(21, 21, 69, 79);
    tui::PrintAt(16, 69, Picture("###.##", t.ConductorVolume));
    tui::PrintAt(17, 69, Picture("###.##", t.StrapVolume));
    tui::PrintAt(18, 69, Picture("###.##", t.FittingVolume));
    tui::PrintAt(19, 69, Picture("###.##", t.GroundVolume));
    tui::PrintAt(21, 69, Picture("###.##", t.TotalVolume));
}

}  // namespace

void RunBoxFill(ScreenFunction boxCapacities) {
    // The 2023 edition has a screen of its own, so control passes to it before anything is drawn
    // here.
    if (CurrentEdition() == Edition::Nec2023) return RunBoxFill2023(boxCapacities);
    DrawTitle("BOX FILL & SIZING");
    PrintLabels();
    CentreLine(24, "ESC = Quit       F2 = View Box Table");

    CalculatorForm form({6, 3, 12, 78}, 3, BoxFillFields());
    // Kept outside the loop because the device and ground sizes come from pop-ups, not from form
    // fields, and must last from one pass to the next. The quantities and yes/no answers are read
    // afresh each time.
    BoxFillInputs in;
    for (;;) {
        const FormResult& r = form.Run();
        if (form.Escaped()) break;

        const Single strapCount = form.Value(StrapCountField);
        // The pop-ups come before the totals so that a size just entered is already counted in
        // them. The number of questions is the rounded strap count, while the calculation below
        // gets the count as the form holds it.
        if (AsksDeviceSizes(r.ChangedField, strapCount)) AskDeviceSizes(RoundHalfEven(strapCount), in.DeviceSizes);
        UpdateGround(form, EquipmentGroundField, in.EquipmentGroundSize, "[ Equipment Ground Conductors ]",
                     "Size Of Largest Equipment Ground Conductor In Box :");
        UpdateGround(form, IsolatedGroundField, in.IsolatedGroundSize, "[ Isolated Ground Conductors ]",
                     "Size Of Largest Isolated Ground Conductor In Box :");

        // Form fields are numbered from 1 and Quantities from 0, so field 1, the # 18 quantity,
        // goes to entry 0.
        for (int k = 0; k < BoxFillSizeCount; ++k) in.Quantities[k] = form.Value(k + 1);
        in.StrapCount = strapCount;
        in.Hickeys = IsYes(form.Text(HickeysField));
        in.CableClamps = IsYes(form.Text(CableClampsField));
        in.FixtureStuds = IsYes(form.Text(FixtureStudsField));
        PrintTotals(ComputeBoxFill(in));

        // F2 is acted on last, after the field it ended has been worked into the printed totals.
        if (form.EndKey() == key::code::F2) ShowReferenceOver(boxCapacities);
    }
}

}  // namespace general
