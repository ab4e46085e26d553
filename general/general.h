// The General menu's calculators and their shared entry. Their screen frame
// is shell/calculator_screen.h's.
#pragma once
#include <string>

#include "shell/calculator_screen.h"

namespace general {

// The reference screens the General calculators show over themselves on F2.
struct GeneralReferenceScreens {
    shell::ScreenFunction BoxCapacities;  // box fill
    shell::ScreenFunction PullBoxSizes;   // the two pull boxes
};

// Runs the calculator that owns the menu code text; sets it to "" afterwards.
void RunGeneralCalculator(std::string& choice, const GeneralReferenceScreens& screens);
void RunPowerFactorCorrection();

// The calculators behind RunGeneralCalculator.
void RunBoxFill(shell::ScreenFunction boxCapacities);
void RunStraightPull(shell::ScreenFunction pullBoxSizes);
void RunAnglePull(shell::ScreenFunction pullBoxSizes);
void RunCostToOperate();
void RunLoadConversion(std::string& choice);   // "37" or "38"
void RunMotorConversion(std::string& choice);  // "310" or "311"

}  // namespace general
