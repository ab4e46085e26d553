// The prepared lines of the grounding conductor and burial depth tables.
#pragma once
#include <string>
#include <vector>

namespace reference {

// lines[i - 1] is line i, in CP437.
std::vector<std::string> EquipmentGroundingLines();
std::vector<std::string> GroundingElectrodeLines();
std::vector<std::string> MinimumCoverLines();

// One row of an equipment grounding conductor table: the device rating
// (amperes, not exceeding) and the conductor sizes as printed ("1/0",
// "250 kcmil").
struct GroundingSizeRow {
    std::string Rating;
    std::string Copper;
    std::string Aluminum;  // or copper-clad aluminum
};
// The lines of an equipment grounding conductor table: its name centred on
// line 1, the title, the header box with `aluminumHeading` as the last line
// of the aluminum column's heading, the rows, the closing rule and, unless
// empty, the footnote.
std::vector<std::string> EquipmentGroundingTableLines(const std::string& tableName,
                                                      const std::vector<GroundingSizeRow>& rows,
                                                      const std::string& aluminumHeading, const std::string& footnote);

}  // namespace reference
