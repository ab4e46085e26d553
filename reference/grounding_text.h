// The prepared lines of the grounding conductor and burial depth tables.
#pragma once
#include <string>
#include <vector>

// lines[i - 1] is line i, in CP437.
std::vector<std::string> EquipmentGroundingLines();
std::vector<std::string> GroundingElectrodeLines();
std::vector<std::string> MinimumCoverLines();
