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
inline void BoxFillCalculator() { RunBoxFill(BoxCapacitiesScreen); }
inline void StraightPullCalculator() { RunStraightPull(PullBoxSizesScreen); }
inline void AnglePullCalculator() { RunAnglePull(PullBoxSizesScreen); }
inline void RunGeneralCalculator(std::string& choice) {
    RunGeneralCalculator(choice, {BoxCapacitiesScreen, PullBoxSizesScreen});
}
