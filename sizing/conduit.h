// The sizing calculators: voltage drop, pipe and wire selector, motor
// circuit, conduit fill.
#pragma once
#include "shell/calculator_screen.h"

namespace sizing {

void RunVoltageDrop();
// F1 shows the temperature limits screen given over the calculator.
void RunPipeAndWire(shell::ScreenFunction temperatureLimits);
void RunMotorCircuit(shell::ScreenFunction temperatureLimits);
// A listing of more lines than the results screen holds goes to the viewer.
void RunConduitFill(shell::ListingViewer viewer);

}  // namespace sizing
