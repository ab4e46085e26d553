#include "lighting/lighting.h"

void ZonalCavityScreen() {}
