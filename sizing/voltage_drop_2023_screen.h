// The voltage drop screen on the 2023 tables: single or three phase, by
// the AC impedance of the conductor in its raceway.
#pragma once

namespace sizing {

void RunVoltageDrop2023();

}  // namespace sizing
