// Screens not built yet return at once.
#include "lighting/lighting.h"

void ZonalCavityScreen() {}
