// Zonal cavity lighting calculation.
#pragma once

namespace lighting {

void ZonalCavityScreen();

}  // namespace lighting
