// The calculators that show reference screens over themselves, run as the
// program's dispatch runs them: handed the real reference screens.
#pragma once
#include <string>

#include "general/general.h"
#include "reference/qrtables.h"
#include "sizing/conduit.h"

inline void MotorCircuitCalculator() { sizing::RunMotorCircuit(reference::TemperatureLimitsScreen); }
inline void PipeAndWireCalculator() { sizing::RunPipeAndWire(reference::TemperatureLimitsScreen); }
inline void ConduitFillCalculator() { sizing::RunConduitFill(reference::TableViewer); }
inline void BoxFillCalculator() { general::RunBoxFill(reference::BoxCapacitiesScreen); }
inline void StraightPullCalculator() { general::RunStraightPull(reference::PullBoxSizesScreen); }
inline void AnglePullCalculator() { general::RunAnglePull(reference::PullBoxSizesScreen); }
inline void RunGeneralCalculator(std::string& choice) {
    general::RunGeneralCalculator(choice, {reference::BoxCapacitiesScreen, reference::PullBoxSizesScreen});
}
