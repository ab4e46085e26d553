// The main loop: desktop, menu bar, dispatch of every menu choice. Returns
// when Quit Korvane is chosen.
#pragma once

void RunKorvane();
// The desktop under the menu bar: frame, divider, version line.
void DrawDesktop();
