// Screens not built yet return at once.
#include "general/general.h"

void RunCostToOperate() {}
void RunLoadConversion(std::string&) {}
void RunMotorConversion(std::string&) {}
void RunPowerFactorCorrection() {}
