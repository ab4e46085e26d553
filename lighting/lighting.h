// Zonal cavity lighting calculation.
#pragma once

void ZonalCavityScreen();
