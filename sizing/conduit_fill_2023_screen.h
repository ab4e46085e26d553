// The Conduit Selector on the 2023 tables: a raceway type and the nipple
// fill chosen beside the quantity grid.
#pragma once
#include "shell/calculator_screen.h"

namespace sizing {

// A listing of more lines than the results screen holds goes to the viewer.
void RunConduitFill2023(shell::ListingViewer viewer);

}  // namespace sizing
