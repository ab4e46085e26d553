// Code reference screens and the viewer that scrolls them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace reference {

// lines[i - 1] is line i, printed in the text colours in force; returns on
// Esc. PgUp and PgDn page through the lines when pageKeys is 1.
void TableViewer(int16_t topRow, int16_t leftCol, const std::vector<std::string>& lines, int16_t lineCount,
                 int16_t visibleRows, int16_t visibleWidth, int16_t pageKeys);

void TransformerTableScreen();
void KwAmpereTableScreen();
void AmpacityTableScreen();
void TemperatureLimitsScreen();
void FuseSizesScreen();
void BoxCapacitiesScreen();
void PullBoxSizesScreen();
void EquipmentGroundingScreen();
void GroundingElectrodeScreen();
void MinimumCoverScreen();

}  // namespace reference
