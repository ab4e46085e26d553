// The Conduit Selector on the 2023 tables: the built-in screen's grid of
// 120 quantity boxes with the insulations of the conductor area table, F5
// for the raceway type, F6 for a nipple of 24 in. or less, F2 for the
// results laid over the grid.
#include "sizing/conduit_fill_2023_screen.h"

#include <string>
#include <vector>

#include "codes/code_tables.h"
#include "shell/calculator_form.h"
#include "shell/colours.h"
#include "shell/routines.h"
#include "sizing/conduit_fill.h"
#include "sizing/conduit_fill_2023.h"
#include "sizing/conduit_grid_screen.h"
#include "sizing/raceway_choice.h"
#include "sizing/tables.h"
#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace sizing {

using shell::CalculatorForm;
using shell::Colours;
using shell::DrawTitle;
using shell::Exact;
using shell::FormField;
using shell::FormResult;
using shell::ListingViewer;
using shell::ShowReferenceOver;

namespace {

// What the grid is sized for.
struct Choice {
    std::string RacewayType = "EMT";
    bool Nipple = false;
};

std::string Title(const Choice& choice) {
    return "CONDUIT FILL CALCULATION - " + choice.RacewayType + (choice.Nipple ? ", NIPPLE 24 IN. OR LESS" : "");
}

// The title sits on the frame's top line; a shorter one leaves no tail.
void DrawGridTitle(const Choice& choice) {
    tui::PrintAt(1, 2, std::string(78, '\xCD'));
    DrawTitle(Title(choice), 1);
}

ConduitGridText GridText(const Choice& choice) {
    return {
        Title(choice),
        {" WIRE |  TW  | THHN  | RHH*  |       \xB3  TW   | THHN  | RHH*  |       |  WIRE",
         " SIZE | THW  | THWN  | RHW*  | XHHW  \xB3  THW  | THWN  | RHW*  | XHHW  |  SIZE",
         " Awg  | (TF) | (TFN) |       |  XHH  \xB3       |       |       |  XHH  | Kcmil"},
        " *  Not Listed In Table 5 For This Insulation.    (TF) (TFN): Fixture Wire",
        "\x18\x19, Tab, Shift+Tab Move   ESC=Abort   F2=Calculate   F5=Raceway   F6=Nipple",
    };
}

// The results screen, over the grid until a key is pressed.
void ShowResults(const codes::CodeTables& tables, const ConduitFill2023& fill, const Choice& choice,
                 ListingViewer viewer) {
    OpenConduitResults(Title(choice));

    const ConduitSummary2023 s = ConduitSummary2023Text(tables, fill);
    tui::PrintAt(16, 10, s.Total);
    if (!fill.Fill.Found) tui::Beep();
    tui::PrintAt(17, 10, s.Area);
    tui::PrintAt(18, 10, s.Allowed);
    tui::PrintAt(19, 10, s.Percent);
    tui::PrintAt(20, 20, s.Required);
    tui::PrintAt(21, 10, s.Edition);

    ShowConduitListing(ConduitListing(fill.Listing), viewer);
}

// The counts typed in the grid; a locked cell counts none.
std::vector<int> Quantities(const codes::CodeTables& tables, const std::vector<FormField>& fields) {
    std::vector<int> q;
    for (int f = 1; f <= static_cast<int>(fields.size()); ++f) {
        const Exact typed = Exact::Parse(fields[f - 1].Text);
        const bool counts = !Grid2023Locked(tables, f) && typed.Valid() && typed.Sign() > 0;
        q.push_back(counts ? static_cast<int>(typed.Numerator()) : 0);
    }
    return q;
}

}  // namespace

void RunConduitFill2023(ListingViewer viewer) {
    const codes::CodeTables& tables = codes::CurrentTables();
    Choice choice;
    DrawConduitGrid(GridText(choice));
    PrintGridRowLabel(1, 15);

    CalculatorForm form({7, 10, 19, 69}, 0,
                        ConduitGridFields([&tables](int field) { return Grid2023Locked(tables, field); }));
    form.SetTabStep(15);
    form.CloseOnExit(1);
    do {
        const FormResult& result = form.Run();
        if (form.Escaped()) break;
        PrintGridRowLabel(result.KeyField, Colours.ScreenFore);
        PrintGridRowLabel(result.CurrentField, 15);
        switch (form.EndKey()) {
        case key::code::F2: {
            const std::vector<int> quantities = Quantities(tables, form.Fields());
            bool any = false;
            for (int q : quantities) any = any || q > 0;
            if (any) {
                const ConduitFill2023 fill =
                    CalculateConduitFill2023(tables, choice.RacewayType, choice.Nipple, quantities);
                ShowReferenceOver([&] { ShowResults(tables, fill, choice, viewer); });
            }
            break;
        }
        case key::code::F5:
            if (PickRacewayType(tables, choice.RacewayType)) DrawGridTitle(choice);
            break;
        case key::code::F6:
            choice.Nipple = !choice.Nipple;
            DrawGridTitle(choice);
            break;
        default: break;
        }
    } while (!form.Escaped());
}

}  // namespace sizing
