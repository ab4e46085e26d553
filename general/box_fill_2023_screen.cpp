// The box fill screen counted by the code's rules: the built-in screen's
// form with a count of grounding conductors in place of the yes/no, and a
// box type; the results name the box that holds the count and the
// sections they come from.
#include <cstdlib>
#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "general/box_fill_2023.h"
#include "general/box_fill_questions.h"
#include "general/general.h"
#include "shell/calculator_form.h"
#include "shell/numbers.h"
#include "shell/routines.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace general {

using shell::CalculatorForm;
using shell::CentreLine;
using shell::ClearBlock;
using shell::DrawTitle;
using shell::Exact;
using shell::FormField;
using shell::FormResult;
using shell::NumberText;
using shell::Picture;
using shell::ScreenFunction;
using shell::ShowReferenceOver;

namespace {

// Runs the form in a loop: each pass reads the fields into one set of inputs, asks for conductor
// sizes when a count that needs them has changed, computes the fill and repaints the results.
// These values are the form's field numbers, counted from 1, so they must follow the order in
// which BoxFill2023Fields() adds the fields. The sizes typed in answer to questions are in no
// field; they live only in the inputs, which therefore outlast a single pass. Labels are drawn
// once beforehand, and the result printing clears only the value areas beside them.
enum class Field {
    Quantity18 = 1,  // 1 to 7: the quantities of #18 to #6
    Yokes = 8,
    Hickeys,
    CableClamps,
    FixtureStuds,
    Grounds,
    BoxType,
};

std::vector<FormField> BoxFill2023Fields() {
    const char* const left[] = {"Quantity of # 18:", "Quantity of # 16:", "Quantity of # 14:", "Quantity of # 12:",
                                "Quantity of # 10:", "Quantity of #  8:", "Quantity of #  6:"};
    std::vector<FormField> fields;
    // Index i serves as label, row and size at once, so the labels must stay in the order of
    // BoxFillSizes and number BoxFillSizeCount; a larger count would read past the array.
    for (int i = 0; i < BoxFillSizeCount; ++i)
        fields.push_back({static_cast<int16_t>(i + 1), 2, left[i], 2, "n", "", "", 0});
    fields.push_back({2, 29, "How Many Device Yokes or Straps ..... [Qty]", 1, "n", "", "", 0});
    fields.push_back({3, 29, "Are there any Hickeys ............... [Y/N]", 1, "s", "n\\y\\", "", 0});
    fields.push_back({4, 29, "Are there any Cable Clamps .......... [Y/N]", 1, "s", "n\\y\\", "", 0});
    fields.push_back({5, 29, "Are there any Fixture Studs ......... [Y/N]", 1, "s", "n\\y\\", "", 0});
    fields.push_back({6, 29, "How Many Grounding Conductors ....... [Qty]", 2, "n", "", "", 0});
    fields.push_back({7, 29, "Box Type (blank = any) ........ [R/S/D/M/F]", 1, "s", "r\\s\\d\\m\\f\\", "", 0});
    return fields;
}

// Called once, before the loop. The values go to column 69, and the box name to column 35, so a
// longer label here could run into what PrintResult() clears and rewrites.
void PrintLabels(const codes::CodeTables& tables) {
    CentreLine(4, codes::EditionLine(tables, {codes::Topic::BoxVolumes, codes::Topic::BoxFill}));
    CentreLine(14, "Box Type: R Round or Octagonal  S Square  D Device  M Masonry  F FS or FD");
    tui::PrintAt(16, 6, "Cubic Inch Volume Required for Size 18 thru 6 Conductors .. :");
    tui::PrintAt(17, 6, "Cubic Inch Volume Required for All Device Yokes ........... :");
    tui::PrintAt(18, 6, "Cubic Inch Volume Required for Clamps and Fittings ........ :");
    tui::PrintAt(19, 6, "Cubic Inch Volume Required for All Grounding Conductors ... :");
    tui::PrintAt(20, 6, std::string(69, '-'));
    tui::PrintAt(21, 6, "Minimum Cubic Inch Capacity of Box To Be Used ............. :");
    tui::PrintAt(22, 6, "Smallest Box That Holds It :");
}

// A count typed into a digits-only field; 0 when empty.
int CountIn(const std::string& text) { return std::atoi(text.c_str()); }

// A free-form number without its leading blank: "1.25", "2".
std::string Plain(const Exact& value) { return NumberText(value.ToDouble()).substr(1); }

// "5 Grounding Conductors Count 1.25 Allowances of 2.25 Cu. In. (# 12)".
std::string GroundLine(const BoxFill2023Inputs& in, const BoxFill2023Result& r) {
    // An unanswered size leaves the allowance None, so the line stays blank instead of naming a
    // size that was never given.
    if (in.GroundCount <= 0 || r.GroundAllowance.IsNone()) return "";
    const bool one = in.GroundCount == 1;
    // Tested apart from the conductor count because 2 to 4 conductors also share one allowance: 4
    // read "Conductors Count 1 Allowance", 5 read "Conductors Count 1.25 Allowances".
    const bool oneAllowance = r.GroundAllowances == 1;
    return std::to_string(in.GroundCount) + (one ? " Grounding Conductor Counts " : " Grounding Conductors Count ") +
           Plain(r.GroundAllowances) + (oneAllowance ? " Allowance of " : " Allowances of ") +
           r.GroundAllowance.Text() + " Cu. In. (# " + in.GroundSize + ")";
}

void PrintResult(const BoxFill2023Inputs& in, const BoxFill2023Result& r) {
    ClearBlock(15, 15, 2, 79);
    CentreLine(15, GroundLine(in, r));
    // Row 20 is left out on purpose: its dashed rule runs from column 6 to 74, and clearing from
    // column 69 would cut off its end.
    ClearBlock(16, 19, 69, 79);
    ClearBlock(21, 21, 69, 79);
    // The exact volumes become doubles only for display; the box was already chosen on the exact
    // total.
    tui::PrintAt(16, 69, Picture("###.##", r.ConductorVolume.ToDouble()));
    tui::PrintAt(17, 69, Picture("###.##", r.YokeVolume.ToDouble()));
    tui::PrintAt(18, 69, Picture("###.##", r.FittingVolume.ToDouble()));
    tui::PrintAt(19, 69, Picture("###.##", r.GroundVolume.ToDouble()));
    tui::PrintAt(21, 69, Picture("###.##", r.TotalVolume.ToDouble()));
    ClearBlock(22, 22, 35, 79);
    // With nothing counted neither branch prints and the cleared line stays blank, so an empty
    // form does not claim that no box is large enough.
    if (r.HasBox)
        tui::PrintAt(22, 35, BoxName(r.Box) + " (" + r.Box.Volume.Text() + " Cu. In.)");
    else if (r.TotalVolume > 0)
        tui::PrintAt(22, 35, "None In The Box Table Is Large Enough");
}

}  // namespace

void RunBoxFill2023(ScreenFunction boxCapacities) {
    const codes::CodeTables& tables = codes::CurrentTables();
    DrawTitle("BOX FILL & SIZING");
    PrintLabels(tables);
    CentreLine(24, "ESC = Quit       F2 = View Box Table");

    CalculatorForm form({6, 3, 12, 78}, 3, BoxFill2023Fields());
    // Declared outside the loop so that YokeSizes and GroundSize survive passes in which another
    // field changed. The other members are read again from the form on each pass.
    BoxFill2023Inputs in;
    for (;;) {
        const FormResult& r = form.Run();
        if (form.Escaped()) break;

        const int changed = r.ChangedField;
        const int yokes = CountIn(form.Text(Field::Yokes));
        // Asking only on a change of this field keeps edits elsewhere from repeating the
        // questions. The old answers are cleared first, so going from 3 yokes to 2 leaves no third
        // size in the volume, and 0 leaves none.
        if (changed == static_cast<int>(Field::Yokes)) {
            in.YokeSizes.clear();
            if (yokes > 0) AskDeviceSizes(yokes, in.YokeSizes);
        }
        in.GroundCount = CountIn(form.Text(Field::Grounds));
        // Any change of the count asks for the size again, even 4 to 5; a count of 0 just forgets
        // it.
        if (changed == static_cast<int>(Field::Grounds)) {
            in.GroundSize.clear();
            if (in.GroundCount > 0)
                in.GroundSize = AskConductorSize("[ Equipment Ground Conductors ]",
                                                 "Size Of Largest Equipment Ground Conductor In Box :");
        }

        // Fields count from 1 and sizes from 0: Quantities[2], the # 14 conductors, comes from
        // field 3.
        for (int k = 0; k < BoxFillSizeCount; ++k) in.Quantities[k] = CountIn(form.Text(k + 1));
        in.Hickeys = IsYes(form.Text(Field::Hickeys));
        in.CableClamps = IsYes(form.Text(Field::CableClamps));
        in.FixtureStuds = IsYes(form.Text(Field::FixtureStuds));
        // ParseBoxKind() leaves the kind untouched when it does not know the text, so without this
        // fallback the kind of an earlier pass would remain in force.
        if (!ParseBoxKind(form.Text(Field::BoxType), in.Kind)) in.Kind = BoxKind::Any;
        PrintResult(in, ComputeBoxFill2023(tables, in));

        // Handled after the results are printed, so the entry that F2 ended is already counted
        // when the box table opens; the loop then goes back to the form with its inputs kept.
        if (form.EndKey() == key::code::F2) ShowReferenceOver(boxCapacities);
    }
}

}  // namespace general
