// The two pull box screens: the straight pull picks the largest conduit
// from a list; the angle or U pull counts the conduits on one side.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "codes/edition.h"
#include "general/general.h"
#include "general/pull_box.h"
#include "general/pull_box_2023.h"
#include "shell/calculator_form.h"
#include "shell/dialogs.h"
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
using shell::ClearLines;
using shell::DrawTitle;
using shell::FormField;
using shell::ListDialog;
using shell::ScreenFunction;
using shell::ShowReferenceOver;
using shell::Single;

namespace {

// Waits on the straight-pull result: true for another calculation, false
// to leave. F2 is told apart from "<", which shares its code.
bool AnotherStraightPull(ScreenFunction pullBoxSizes) {
    // Keys other than these three are ignored. F2 shows the reference and then waits again, so the
    // result can still be left or repeated afterwards.
    for (;;) {
        const int k = tui::ReadKey();
        if (k == key::Enter) return true;
        if (k == key::Esc) return false;
        if (k == key::F(2)) ShowReferenceOver(pullBoxSizes);
    }
}

}  // namespace

// Chooses the edition at each call; both ways end in RunStraightPullScreen and differ in the
// edition line they pass.
void RunStraightPull(ScreenFunction pullBoxSizes) {
    if (CurrentEdition() == Edition::Nec2023) return RunStraightPull2023(pullBoxSizes);
    RunStraightPullScreen("", pullBoxSizes);
}

// Each round draws the screen, takes a size from the list and shows its length until a key
// decides. The length is the table's ready text, so nothing is calculated here: picking 2 inch
// shows 16.
void RunStraightPullScreen(const std::string& editionLine, ScreenFunction pullBoxSizes) {
    std::vector<std::string> items;
    // The list follows the table's order, which lets the item number lead back to the table row.
    for (const TradeSize& t : TradeSizeTable) items.push_back(t.Text);
    for (;;) {
        DrawTitle("JUNCTION, PULL BOX CALCULATION - STRAIGHT PULL");
        if (!editionLine.empty()) CentreLine(4, editionLine);
        CentreLine(20, "Select Largest Conduit in one end of the box.");
        CentreLine(24, "Press ARROW keys To Move Selection Bar     ENTER To Select     ESC To Quit");
        // Asked for before the list opens, to learn which window the list will take; after the
        // dialog the answer would no longer tell.
        const int16_t listHandle = tui::FirstFreeWindow();
        std::string chosen;
        int16_t cancelled = 0;
        ListDialog(6, 33, 0, 4, items, 10, 1, chosen, cancelled, "");
        if (cancelled == -1) break;
        // The choice comes back as text holding the item number, not the trade size. Text that is
        // no number gives 0, which TradeSizeItem raises to the first item.
        const TradeSize& t = TradeSizeItem(std::atoi(chosen.c_str()));

        ClearLines(0, 0, 1);
        // Removes the selection prompt on row 20 before the result lines are written over the same
        // rows.
        ClearBlock(19, 22, 2, 79);
        CentreLine(19, std::string("Largest Trade Size Conduit In End Of Box = ") + t.Text + " Inch");
        CentreLine(20, "Minimum Length Of Box = 8 Times Diameter Of Largest Raceway.");
        CentreLine(22, std::string("Minimum Box Length For Straight Pull = ") + t.StraightLength + " Inches.");
        CentreLine(24, "ESC = Quit   ENTER = Another Calc   F2 = View Standard Boxes");
        if (!AnotherStraightPull(pullBoxSizes)) break;
        // Another round opens a new list, so the old one is closed first; otherwise each round
        // would leave a window behind.
        if (listHandle > 0) tui::CloseWindow(listHandle);
        ClearLines(0, 1, 1);
    }
    tui::CloseWindow(0);
}

void RunAnglePull(ScreenFunction pullBoxSizes) {
    if (CurrentEdition() == Edition::Nec2023) return RunAnglePull2023(pullBoxSizes);
    RunAnglePullScreen("", pullBoxSizes);
}

// The title and prompts are drawn once, outside the loop, because the form stays up and just the
// size on row 20 changes between passes.
void RunAnglePullScreen(const std::string& editionLine, ScreenFunction pullBoxSizes) {
    DrawTitle("JUNCTION, PULL BOX CALCULATION - ANGLE OR U PULL");
    if (!editionLine.empty()) CentreLine(4, editionLine);
    tui::PrintAt(20, 22, "Minimum Box Size In Inches :");
    CentreLine(22, "Enter The Quantity Of Each Size Conduit On One Side Of Box.");
    CentreLine(24, "ESC = Quit     F2 = View Standard Pull & Junction Boxes");

    // Must keep the order of TradeSizeTable: the count typed beside a prompt is multiplied by the
    // table entry at the same position.
    const char* const prompts[PullBoxSizeCount] = {"1/2 --- :", "3/4 --- :", "1 ----- :", "1 1/4 - :", "1 1/2 - :",
                                                   "2 ----- :", "2 1/2 - :", "3 ----- :", "3 1/2 - :", "4 ----- :"};
    std::vector<FormField> fields;
    for (int k = 0; k < PullBoxSizeCount; ++k)
        fields.push_back({static_cast<int16_t>(k + 1), 2, prompts[k], 2, "n", "", "", 0});
    // Field k + 1 is the count of trade size k + 1.
    CalculatorForm form({7, 32, 16, 46}, 4, std::move(fields));
    for (;;) {
        form.Run();
        if (form.Escaped()) break;
        // Blanks columns 51 to 75 first, so a shorter size leaves no tail of the last one, and no
        // size remains once all counts are emptied.
        tui::PrintAt(20, 51, std::string(25, ' '));
        Single counts[PullBoxSizeCount];
        for (int k = 0; k < PullBoxSizeCount; ++k) counts[k] = form.Value(k + 1);
        Single size = 0;
        if (AnglePullSize(counts, size)) tui::PrintAt(20, 51, AnglePullText(size));
        // Comes after the size is printed, so F2 also brings the result up to date; the loop then
        // returns to the form with its counts.
        if (form.EndKey() == key::code::F2) ShowReferenceOver(pullBoxSizes);
    }
}

}  // namespace general
