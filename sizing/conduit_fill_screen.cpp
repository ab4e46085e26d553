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
#include "sizing/conduit_grid_screen.h"
#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace sizing {

using codes::CurrentEdition;
using codes::Edition;
using shell::CalculatorForm;
using shell::Colours;
using shell::FormField;
using shell::FormResult;
using shell::ListingViewer;
using shell::ShowReferenceOver;
using shell::Single;

namespace {

const ConduitGridText GridText = {
    "CONDUIT FILL CALCULATION",
    {" WIRE |      |       |  RHW  |       \xB3       |       |  RHW  |       |  WIRE",
     " SIZE | TW   |  THWN |  RHH  |       \xB3  TW   | THWN  |  RHH  |       |  SIZE",
     " Awg  | THW  |  THHN |  USE  |  XHHW \xB3  THW  | THHN  |  USE  | XHHW  | Kcmil"},
    " *  This Wire Size Not Available In This Insulation Type. Do Not Alter Field.",
    "\x18\x19, Tab, Shift+Tab To Move    ESC = Abort    F2 = Calculate",
};

// The results screen, over the grid until a key is pressed.
void ShowConduitFill(const ConduitFill& fill, ListingViewer viewer) {
    OpenConduitResults(GridText.Title);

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

    ShowConduitListing(ConduitListing(fill), viewer);
}

std::vector<Single> Quantities(const std::vector<FormField>& fields) {
    std::vector<Single> q;
    // The form keeps field f at index f - 1, the order CalculateConduitFill expects.
    for (const FormField& f : fields) q.push_back(f.Value);
    return q;
}

}  // namespace

void RunConduitFill(ListingViewer viewer) {
    if (CurrentEdition() == Edition::Nec2023) return RunConduitFill2023(viewer);
    DrawConduitGrid(GridText);
    PrintGridRowLabel(1, 15);

    // The grid's fields are numbered down the columns (fields 1 to 15 are
    // the first column), as GridRow and GridColumn lay them out; Tab steps
    // 15 fields, to the same row of the next column.
    CalculatorForm form({7, 10, 19, 69}, 0, ConduitGridFields(GridLocked));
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
            PrintGridRowLabel(result.KeyField, Colours.ScreenFore);
            PrintGridRowLabel(result.CurrentField, 15);
        }
        if (form.EndKey() == key::code::F2 && !escaped && entries > 0) {
            const ConduitFill fill = CalculateConduitFill(Quantities(form.Fields()));
            ShowReferenceOver([&] { ShowConduitFill(fill, viewer); });
        }
    } while (!form.Escaped());
}

}  // namespace sizing
