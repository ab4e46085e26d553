// The pipe and wire selector screen of a 2023 run.
#pragma once
#include "shell/calculator_screen.h"

namespace sizing {

// F1 shows the temperature limits screen given over the calculator.
void RunPipeAndWire2023(shell::ScreenFunction temperatureLimits);

}  // namespace sizing
