// What the two Conduit Selector screens share: the grid of 120 quantity
// boxes by size and insulation with its size labels, and the frame of the
// results screen with its listing.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/calculator_screen.h"
#include "shell/form.h"

namespace sizing {

// The texts a grid screen puts around the boxes.
struct ConduitGridText {
    std::string Title;       // centred on the frame's top line
    const char* Heading[3];  // rows 2 to 4: the insulations over the columns
    const char* Note;        // row 22, under the grid
    const char* Help;        // row 24, the keys
};

void DrawConduitGrid(const ConduitGridText& text);

// The grid's fields, numbered down the columns as GridRow and GridColumn lay
// them out; a field `locked` names holds " *" and takes nothing else.
std::vector<shell::FormField> ConduitGridFields(const std::function<bool(int field)>& locked);

// The size label beside a field's row, in `fore` on the screen colour: left
// of the grid for the AWG columns, right of it for the kcmil columns.
void PrintGridRowLabel(int field, int16_t fore);

// The results screen up to its summary: the frame, the title and the
// listing's column heads.
void OpenConduitResults(const std::string& title);
// The listing under the column heads: up to 8 lines shown until a key is
// pressed, more scrolled in the viewer.
void ShowConduitListing(const std::vector<std::string>& lines, shell::ListingViewer viewer);

}  // namespace sizing
