/*
 * Draws the quantity grid and the results frame, and builds the form fields that lie over the
 * grid. Labels and fields both take their places from GridRow and GridColumn, so the two must move
 * together. For results, OpenConduitResults comes first because it clears the screen, and
 * ShowConduitListing last because it waits for the user.
 */
#include "sizing/conduit_grid_screen.h"

#include "shell/colours.h"
#include "shell/routines.h"
#include "sizing/conduit_fill.h"
#include "tui/screen.h"

namespace sizing {

using shell::CentreLine;
using shell::ClearScreen;
using shell::Colours;
using shell::DrawDivider;
using shell::DrawFrame;
using shell::DrawTitle;
using shell::DrawTitledFrame;
using shell::FormField;
using shell::ListingViewer;
using shell::WaitKey;

void DrawConduitGrid(const ConduitGridText& text) {
    DrawFrame(1, 1, 25, 80, Colours.ScreenFore, Colours.ScreenBack, 0);
    DrawTitle(text.Title, 1);
    DrawDivider(23);
    for (int row = 2; row <= 4; ++row) tui::PrintAt(row, 2, text.Heading[row - 2]);
    tui::PrintAt(5, 2, std::string(78, '-'));
    // Sizes fill screen rows 6 to 20, between the dashed lines on rows 5 and 21.
    for (int r = 1; r <= GridRows; ++r) {
        tui::PrintAt(5 + r, 2, ConductorTable[r].Label);
        tui::PrintAt(5 + r, 74, ConductorTable[LargestAwgSize + r].Label);
    }
    tui::PrintAt(21, 2, std::string(78, '-'));
    CentreLine(22, text.Note);
    CentreLine(24, text.Help);
}

std::vector<FormField> ConduitGridFields(const std::function<bool(int field)>& locked) {
    std::vector<FormField> fields(GridFields);
    for (int f = 1; f <= GridFields; ++f) {
        FormField& field = fields[f - 1];
        // Prompt positions count from 0, with columns 8 apart: field 17 (column 2, row 2) gets row
        // 1, column 8.
        field.PromptRow = static_cast<int16_t>(GridRow(f) - 1);
        field.PromptColumn = static_cast<int16_t>(8 * (GridColumn(f) - 1));
        field.Width = 3;
        field.FieldType = "n";
        if (locked(f)) {
            // A locked box stops being numeric and already holds the mark that its Choices offer.
            field.FieldType = "a";
            field.Choices = " *\\";
            field.Text = " *";
        }
    }
    return fields;
}

// Callers restore the old row before lighting the new one, so a move within one row leaves its
// label lit. Numbers outside the grid are ignored.
void PrintGridRowLabel(int field, int16_t fore) {
    if (field < 1 || field > GridFields) return;
    tui::PrintAt(5 + GridRow(field), GridColumn(field) <= 4 ? 2 : 74, ConductorTable[GridSize(field)].Label,
                 tui::MakeAttr(fore, Colours.ScreenBack));
}

void OpenConduitResults(const std::string& title) {
    ClearScreen();
    DrawTitledFrame(title);
    tui::PrintAt(5, 8, "QTY        SIZE           TYPE              AREA        TOTAL AREA ");
    tui::PrintAt(15, 2, std::string(78, '\xC4'));
}

void ShowConduitListing(const std::vector<std::string>& lines, ListingViewer viewer) {
    const int16_t entries = static_cast<int16_t>(lines.size());
    if (entries <= 8) {
        // Eight lines end on row 14, just above the rule on row 15.
        for (int i = 0; i < entries; ++i) tui::PrintAt(7 + i, 2, lines[i]);
        CentreLine(24, "Press Any Key To Return");
        WaitKey();
    } else {
        CentreLine(24, "\x18,  \x19,  Home,  End  To View Remaining Data         ESC To Return");
        viewer(7, 2, lines, entries, 8, 78, 0);
    }
}

}  // namespace sizing
