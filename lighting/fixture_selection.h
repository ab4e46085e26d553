// Choosing the fixture of the lighting calculation: a built-in fixture from
// the catalogue lists, or one the user describes by lamps, lumens and CU.
#pragma once
#include "lighting/fixtures.h"

namespace lighting {

// Runs the selection lists (and the specified-fixture window) over the
// screen. Esc anywhere leaves the fixture unchosen (FixtureName "").
void SelectFixture(LightingFixture& fixture);

}  // namespace lighting
