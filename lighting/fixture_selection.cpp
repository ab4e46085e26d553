#include "lighting/fixture_selection.h"

#include <string>
#include <vector>

#include "shell/dialogs.h"
#include "shell/routines.h"
#include "tui/window.h"

namespace lighting {

using shell::EnterNumber;
using shell::PickFromList;
using shell::RoundHalfEven;
using shell::Single;

namespace {

// What EnterNumber returns for a cancelled entry. AskNumber tests it before the range check, which
// would refuse -99 and ask again.
constexpr Single Cancelled = -99;
constexpr int16_t SpecifiedWindow = 2;

// A list at row 8, column 40 with every item in view; the item number
// chosen, 0 after Esc.
int Pick(const std::vector<std::string>& items, const std::string& title = "") {
    return PickFromList(8, 40, 3, items, 1, title);
}

// Leaves no fixture chosen. The lamp list is the only one that comes after
// a catalogue fixture is taken; cancelling it keeps that fixture's one lamp.
void Unchoose(LightingFixture& fixture) {
    fixture.FixtureName.clear();
    fixture.LampType.clear();
    // The number is still 0 unless TakeCatalogueFixture ran, which tells a cancel at the lamp list
    // from an earlier one.
    if (fixture.FixtureNumber == 0) fixture.LampsPerFixture = 0;
    fixture.LumensPerLamp = 0;
    fixture.CU = 0;
}

bool PickBuiltIn(LightingFixture& fixture) {
    const int group = Pick({FixtureGroups[0], FixtureGroups[1], FixtureGroups[2]});
    if (group == 0) return false;
    // Maps list position to catalogue number, as the list holds one group only. For group 2 it
    // holds 6 to 10, so item 3 is fixture 8.
    std::vector<int> numbers;
    std::vector<std::string> names;
    for (int n = 1; n <= CatalogueSize; ++n) {
        if (FixtureCatalogue[n - 1].Group != group) continue;
        numbers.push_back(n);
        names.push_back(FixtureCatalogue[n - 1].Name);
    }
    const int item = Pick(names);
    if (item == 0) return false;
    const int n = numbers[item - 1];
    TakeCatalogueFixture(n, fixture);
    if (!ChoosesLamp(FixtureCatalogue[n - 1])) return true;
    std::vector<std::string> lamps;
    for (const LampChoice& lamp : LampChoices) lamps.push_back(lamp.Item);
    const int lamp = Pick(lamps, "Select Lamp");
    if (lamp == 0) return false;
    TakeLampChoice(lamp, fixture);
    return true;
}

// Asks at (row, 68) until the value passes or the user cancels.
template <typename Acceptable>
bool AskNumber(int16_t row, int16_t width, Acceptable acceptable, Single& value) {
    for (;;) {
        value = EnterNumber(row, 68, 7, 0, "", width);
        if (value == Cancelled) return false;
        if (acceptable(value)) return true;
    }
}

bool AskSpecified(LightingFixture& fixture) {
    fixture.FixtureName = "Specified Fixtures";
    fixture.LampType = "Specified Lamp";
    tui::WindowLayout box;
    box.Top = 7;
    box.Left = 38;
    box.Bottom = 11;
    box.Right = 75;
    box.Border = 3;
    tui::OpenWindow(SpecifiedWindow, box);
    const char* const labels[] = {
        "Number Of Lamps Per Fixture :", "Quantity Of Lumens Per Lamp :", "CU Of Specified Fixture     :"};
    // Window rows 1, 3 and 5 of a box whose top is 7 match rows 7, 9 and 11 given to AskNumber;
    // move both together.
    for (int i = 0; i < 3; ++i) {
        tui::WindowLocate(SpecifiedWindow, static_cast<int16_t>(2 * i + 1), 2);
        tui::WindowPrint(SpecifiedWindow, labels[i]);
    }
    Single lamps = 0, lumens = 0, cu = 0;
    // The first cancel skips the remaining questions. Lamps are tested after rounding: 0.5 becomes
    // 0 and is refused, 0.6 becomes 1.
    const bool accepted = AskNumber(
                              7, 1, [](Single v) { return RoundHalfEven(v) >= 1; }, lamps) &&
                          AskNumber(
                              9, 5, [](Single v) { return v > 0; }, lumens) &&
                          AskNumber(
                              11, 3, [](Single v) { return v > 0 && v <= 1; }, cu);
    tui::CloseWindow(SpecifiedWindow);
    if (!accepted) return false;
    fixture.LampsPerFixture = RoundHalfEven(lamps);
    fixture.LumensPerLamp = lumens;
    fixture.CU = cu;
    // Lies outside 1 to 13, so CatalogueFixtureCU has no table for it and the typed CU is the one
    // to use.
    fixture.FixtureNumber = SpecifiedFixtureNumber;
    return true;
}

}  // namespace

void SelectFixture(LightingFixture& fixture) {
    fixture.FixtureNumber = 0;
    // A new fixture gets its own CU, never the one of the fixture before.
    fixture.CU = 0;
    const int kind = Pick({"Built-in Fixture Type", "Specify Fixture Type"});
    bool chosen = false;
    if (kind == 1)
        chosen = PickBuiltIn(fixture);
    else if (kind == 2)
        chosen = AskSpecified(fixture);
    if (!chosen) Unchoose(fixture);
}

}  // namespace lighting
