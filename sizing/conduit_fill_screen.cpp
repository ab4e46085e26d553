// The Conduit Selector screen: a grid of 120 quantity boxes by conductor
// size and insulation; F2 lays the results screen over it.
#include <vector>

#include "codes/edition.h"
#include "shell/calculator_form.h"
#include "shell/colours.h"
#include "shell/routines.h"
#include "sizing/conduit.h"
#include "sizing/conduit_fill.h"
#include "sizing/conduit_fill_2023_screen.h"
#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace sizing {

using codes::CurrentEdition;
using codes::Edition;
using shell::CalculatorForm;
using shell::CentreLine;
using shell::ClearScreen;
using shell::Colours;
using shell::DrawDivider;
using shell::DrawFrame;
using shell::DrawTitle;
using shell::DrawTitledFrame;
using shell::FormField;
using shell::FormResult;
using shell::ListingViewer;
using shell::ShowReferenceOver;
using shell::Single;
using shell::WaitKey;

namespace {

std::vector<FormField> GridFormFields() {
    std::vector<FormField> fields(GridFields);
    for (int f = 1; f <= GridFields; ++f) {
        FormField& field = fields[f - 1];
        field.PromptRow = static_cast<int16_t>(GridRow(f) - 1);
        field.PromptColumn = static_cast<int16_t>(8 * (GridColumn(f) - 1));
        field.Width = 3;
        field.FieldType = "n";
        if (GridLocked(f)) {
            field.FieldType = "a";
            field.Choices = " *\\";
            field.Text = " *";
        }
    }
    return fields;
}

void DrawGridScreen() {
    DrawFrame(1, 1, 25, 80, Colours.ScreenFore, Colours.ScreenBack, 0);
    DrawTitle("CONDUIT FILL CALCULATION", 1);
    DrawDivider(23);
    tui::PrintAt(2, 2, " WIRE |      |       |  RHW  |       \xB3       |       |  RHW  |       |  WIRE");
    tui::PrintAt(3, 2, " SIZE | TW   |  THWN |  RHH  |       \xB3  TW   | THWN  |  RHH  |       |  SIZE");
    tui::PrintAt(4, 2, " Awg  | THW  |  THHN |  USE  |  XHHW \xB3  THW  | THHN  |  USE  | XHHW  | Kcmil");
    tui::PrintAt(5, 2, std::string(78, '-'));
    for (int r = 1; r <= GridRows; ++r) {
        tui::PrintAt(5 + r, 2, ConductorTable[r].Label);
        tui::PrintAt(5 + r, 74, ConductorTable[LargestAwgSize + r].Label);
    }
    tui::PrintAt(21, 2, std::string(78, '-'));
    CentreLine(22, " *  This Wire Size Not Available In This Insulation Type. Do Not Alter Field.");
    CentreLine(24, "\x18\x19, Tab, Shift+Tab To Move    ESC = Abort    F2 = Calculate");
}

// The size label beside a field's row: left of the grid for the AWG
// columns, right of it for the kcmil columns.
void PrintRowLabel(int field, int16_t fore) {
    if (field < 1 || field > GridFields) return;
    tui::PrintAt(5 + GridRow(field), GridColumn(field) <= 4 ? 2 : 74, ConductorTable[GridSize(field)].Label,
                 tui::MakeAttr(fore, Colours.ScreenBack));
}

// The results screen, over the grid until a key is pressed.
void ShowConduitFill(const ConduitFill& fill, ListingViewer viewer) {
    ClearScreen();
    DrawTitledFrame("CONDUIT FILL CALCULATION");
    tui::PrintAt(5, 8, "QTY        SIZE           TYPE              AREA        TOTAL AREA ");
    tui::PrintAt(15, 2, std::string(78, '\xC4'));

    const ConduitSummary summary = ConduitSummaryText(fill);
    tui::PrintAt(17, 10, summary.Total);
    if (fill.TooLarge) {
        tui::Beep();
        tui::PrintAt(19, 10, summary.Percent);
    } else {
        tui::PrintAt(18, 10, summary.Conduit);
        tui::PrintAt(19, 10, summary.Percent);
        tui::PrintAt(21, 20, summary.Required);
    }

    const std::vector<std::string> lines = ConduitListing(fill);
    const int16_t entries = static_cast<int16_t>(lines.size());
    if (entries <= 8) {
        for (int i = 0; i < entries; ++i) tui::PrintAt(7 + i, 2, lines[i]);
        CentreLine(24, "Press Any Key To Return");
        WaitKey();
    } else {
        CentreLine(24, "\x18,  \x19,  Home,  End  To View Remaining Data         ESC To Return");
        viewer(7, 2, lines, entries, 8, 78, 0);
    }
}

std::vector<Single> Quantities(const std::vector<FormField>& fields) {
    std::vector<Single> q;
    for (const FormField& f : fields) q.push_back(f.Value);
    return q;
}

}  // namespace

void RunConduitFill(ListingViewer viewer) {
    if (CurrentEdition() == Edition::Nec2023) return RunConduitFill2023(viewer);
    DrawGridScreen();
    PrintRowLabel(1, 15);

    // The grid's fields are numbered down the columns (fields 1 to 15 are
    // the first column), as GridRow and GridColumn lay them out; Tab steps
    // 15 fields, to the same row of the next column.
    CalculatorForm form({7, 10, 19, 69}, 0, GridFormFields());
    form.SetTabStep(15);
    form.CloseOnExit(1);
    do {
        // Run clears the last function key first, so a refused F2 is not
        // taken up by the next Enter.
        const FormResult& result = form.Run();
        int entries = 0;
        for (int f = 1; f <= GridFields; ++f) {
            if (GridLocked(f)) form.Field(f).Value = 0;
            if (form.Value(f) > 0) ++entries;
        }
        const bool escaped = form.Escaped();
        if (!escaped) {
            PrintRowLabel(result.KeyField, Colours.ScreenFore);
            PrintRowLabel(result.CurrentField, 15);
        }
        if (form.EndKey() == key::code::F2 && !escaped && entries > 0) {
            const ConduitFill fill = CalculateConduitFill(Quantities(form.Fields()));
            ShowReferenceOver([&] { ShowConduitFill(fill, viewer); });
        }
    } while (!form.Escaped());
}

}  // namespace sizing
