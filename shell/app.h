// The main loop: desktop, menu bar, dispatch of every menu choice. Returns
// when Quit Korvane is chosen.
#pragma once

void RunKorvane();
// The desktop under the menu bar: frame, divider, version line.
void DrawDesktop();

// Called on every pass of the main loop just before the menu bar runs, with
// the desktop freshly drawn. Tests use it to check what a screen left behind.
void SetDesktopObserver(void (*observer)());
