// The Conduit Selector on the 2023 tables: a raceway type and the nipple
// fill chosen beside the quantity grid.
#pragma once

void RunConduitFill2023();
