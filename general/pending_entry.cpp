// Screens not built yet return at once.
#include "general/general.h"

void RunGeneralCalculator(std::string& choice) {
    DrawCalculatorFrame();
    choice.clear();
}
void RunBoxFill() {}
void RunStraightPull() {}
void RunAnglePull() {}
