#include "general/general.h"

#include "shell/menu_table.h"

namespace general {

using shell::DrawCalculatorFrame;
using shell::MenuCode;
using shell::MenuCodeOf;

// The General menu's calculators by menu code. The separator positions (34,
// 36, 39) own no calculator: the frame alone is drawn.
void RunGeneralCalculator(std::string& choice, const GeneralReferenceScreens& screens) {
    DrawCalculatorFrame();
    switch (MenuCodeOf(choice)) {
    case MenuCode::BoxFill: RunBoxFill(screens.BoxCapacities); break;
    case MenuCode::StraightPull: RunStraightPull(screens.PullBoxSizes); break;
    case MenuCode::AnglePull: RunAnglePull(screens.PullBoxSizes); break;
    case MenuCode::CostToOperate: RunCostToOperate(); break;
    case MenuCode::LoadAmperes:
    case MenuCode::LoadVoltAmperes: RunLoadConversion(choice); break;
    case MenuCode::MotorAmperes:
    case MenuCode::MotorHorsepower: RunMotorConversion(choice); break;
    default: break;
    }
    choice.clear();
}

}  // namespace general
