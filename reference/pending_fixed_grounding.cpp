// Screens not built yet return at once.
#include "reference/qrtables.h"

void FuseSizesScreen() {}
void BoxCapacitiesScreen() {}
void PullBoxSizesScreen() {}
void EquipmentGroundingScreen() {}
void GroundingElectrodeScreen() {}
void MinimumCoverScreen() {}
