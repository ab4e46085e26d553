// The motor branch circuit screen on the 2023 tables.
#pragma once
#include "shell/calculator_screen.h"

namespace sizing {

// F1 shows the temperature limits screen given over the calculator.
void RunMotorCircuit2023(shell::ScreenFunction temperatureLimits);

}  // namespace sizing
