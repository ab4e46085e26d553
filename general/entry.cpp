#include "general/general.h"

// The General menu's calculators by menu code. The separator positions (34,
// 36, 39) own no calculator: the frame alone is drawn.
void RunGeneralCalculator(std::string& choice, const GeneralReferenceScreens& screens) {
    DrawCalculatorFrame();
    if (choice == "31")
        RunBoxFill(screens.BoxCapacities);
    else if (choice == "32")
        RunStraightPull(screens.PullBoxSizes);
    else if (choice == "33")
        RunAnglePull(screens.PullBoxSizes);
    else if (choice == "35")
        RunCostToOperate();
    else if (choice == "37" || choice == "38")
        RunLoadConversion(choice);
    else if (choice == "310" || choice == "311")
        RunMotorConversion(choice);
    choice.clear();
}
