// The main loop: desktop, menu bar, dispatch of every menu choice. Returns
// when Quit Korvane is chosen.
#pragma once
#include <string>

namespace shell {

void RunKorvane();
// The desktop under the menu bar: frame, divider, version line.
void DrawDesktop();

// Called on every pass of the main loop just before the menu bar runs, with
// the desktop freshly drawn. Tests use it to check what a screen left behind.
void SetDesktopObserver(void (*observer)());

// A fault to tell the user (one sentence: a settings file that could not
// be read or saved), shown in a message box over the desktop the next time
// it is drawn, until a key is pressed.
void ReportOnDesktop(const std::string& message);

}  // namespace shell
