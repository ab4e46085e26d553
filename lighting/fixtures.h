// The built-in fixture catalogue: thirteen fixtures in three groups, each
// with its lamps, lumens and CU table, and the lamp choices of the recessed
// incandescent fixtures that take any of three reflector lamps.
#pragma once
#include <cstdint>
#include <string>

#include "shell/numbers.h"

namespace lighting {

// The fixture the calculation works with.
struct LightingFixture {
    std::string FixtureName;  // "" = no fixture chosen
    std::string LampType;
    shell::Count LampsPerFixture = 0;
    shell::Single LumensPerLamp = 0;
    shell::Count FixtureNumber = 0;  // 1-13 built in, SpecifiedFixtureNumber typed in
    shell::Single CU = 0;            // a fraction, 0.53
};

constexpr shell::Count SpecifiedFixtureNumber = -99;

struct CatalogueFixture {
    const char* Name;      // as the list shows it
    const char* LampType;  // "" when the lamp is chosen from the lamp list
    shell::Count Lamps;
    shell::Single LumensPerLamp;  // 0 when the lamp is chosen from the lamp list
    int16_t CUTable;
    int16_t Group;  // 1-3, see FixtureGroups
};

constexpr int CatalogueSize = 13;
constexpr int FixtureGroupCount = 3;
constexpr int LampChoiceCount = 3;

// FixtureCatalogue[n - 1] is fixture number n.
extern const CatalogueFixture FixtureCatalogue[CatalogueSize];
// Group list items; FixtureGroups[g - 1] is group g.
extern const char* const FixtureGroups[FixtureGroupCount];

struct LampChoice {
    const char* Item;  // as the list shows it (" 75 Watt R30")
    shell::Single Lumens;
};
extern const LampChoice LampChoices[LampChoiceCount];

inline bool ChoosesLamp(const CatalogueFixture& f) { return f.LampType[0] == '\0'; }

// Sets name, lamp type, lamps, lumens and number from catalogue fixture n.
void TakeCatalogueFixture(int n, LightingFixture& fixture);
// Sets lamp type (leading blanks removed) and lumens from lamp choice n.
void TakeLampChoice(int n, LightingFixture& fixture);

}  // namespace lighting
