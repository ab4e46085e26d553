// The calculators that show reference screens over themselves, run as the
// program's dispatch runs them: handed the real reference screens.
#pragma once
#include <string>

#include "general/general.h"
#include "reference/qrtables.h"
#include "sizing/conduit.h"

inline void MotorCircuitCalculator() { sizing::RunMotorCircuit(TemperatureLimitsScreen); }
inline void PipeAndWireCalculator() { sizing::RunPipeAndWire(TemperatureLimitsScreen); }
inline void ConduitFillCalculator() { sizing::RunConduitFill(TableViewer); }
inline void BoxFillCalculator() { general::RunBoxFill(BoxCapacitiesScreen); }
inline void StraightPullCalculator() { general::RunStraightPull(PullBoxSizesScreen); }
inline void AnglePullCalculator() { general::RunAnglePull(PullBoxSizesScreen); }
inline void RunGeneralCalculator(std::string& choice) {
    general::RunGeneralCalculator(choice, {BoxCapacitiesScreen, PullBoxSizesScreen});
}
