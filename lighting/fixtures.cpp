/*
 * Holds the built-in fixtures and copies a chosen one into the working fixture. Taking a fixture
 * comes first; where its lamp type is empty, a lamp choice then fills in lamp type and lumens.
 * Neither step sets the CU, which depends on the room.
 */
#include "lighting/fixtures.h"

#include "shell/text.h"

namespace lighting {

using shell::Count;
using shell::TrimmedLeft;

// The position is the fixture number, so inserting a row renumbers those after it. An empty lamp
// type goes with 0 lumens, since both come from the lamp list.
const CatalogueFixture FixtureCatalogue[CatalogueSize] = {
    {"Open Unit", "", 1, 0, 1, 1},
    {"PS-25 Fresnelens", "150 Watt A21", 1, 2850, 2, 1},
    {"A-23 Low Brightness", "", 1, 0, 3, 1},
    {"Coilex Baffle", "", 1, 0, 4, 1},
    {"Ellipsoidal Pinhole", "", 1, 0, 5, 1},
    {"2 x 2 Lay-in (2 U-Tubes)", "FB40/6", 2, 2950, 6, 2},
    {"2 x 4 Lay-in (2 F40 Lamps)", "F40", 2, 3150, 7, 2},
    {"2 x 4 Lay-in (4 F40 Lamps)", "F40", 4, 3150, 7, 2},
    {"2 Lamp F48 Surface Mount", "F48T12", 2, 3000, 8, 2},
    {"2 Lamp F96 Surface Mount", "F96T12", 2, 6300, 8, 2},
    {"400 Watt Hi-Pressure Sodium", "C400S51", 1, 50000, 9, 3},
    {"400 Watt Mercury Vapor", "H33CD-400", 1, 21800, 10, 3},
    {"400 Watt Metal Halide", "MH400/U", 1, 36000, 9, 3},
};

const char* const FixtureGroups[FixtureGroupCount] = {
    "Recessed Incandescent ",
    "Fluorescent",
    "Hi-Intensity Discharge",
};

const LampChoice LampChoices[LampChoiceCount] = {
    {" 75 Watt R30", 830},
    {"100 Watt R40", 1160},
    {"150 Watt R40", 1900},
};

void TakeCatalogueFixture(int n, LightingFixture& fixture) {
    const CatalogueFixture& f = FixtureCatalogue[n - 1];
    fixture.FixtureName = f.Name;
    fixture.LampType = f.LampType;
    fixture.LampsPerFixture = f.Lamps;
    fixture.LumensPerLamp = f.LumensPerLamp;
    fixture.FixtureNumber = static_cast<Count>(n);
}

// Leaves LampsPerFixture as the catalogue entry set it. The caller must keep n within 1 to
// LampChoiceCount.
void TakeLampChoice(int n, LightingFixture& fixture) {
    const LampChoice& lamp = LampChoices[n - 1];
    std::string item = lamp.Item;
    fixture.LampType = TrimmedLeft(item);
    fixture.LumensPerLamp = lamp.Lumens;
}

}  // namespace lighting
