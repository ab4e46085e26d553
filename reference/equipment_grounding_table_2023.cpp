// Table 250.122 of the 2023 NEC: the smallest equipment grounding conductor
// by the rating of the overcurrent device ahead of the equipment.
#include "codes/nec2023_tables.h"
#include "reference/grounding_text.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

std::vector<std::string> EquipmentGrounding2023Lines() {
    std::vector<GroundingSizeRow> rows;
    for (const auto& r : codes::nec2023::Table250_122)
        rows.push_back({r.DeviceMax.Text(), SizeLabel(r.CuSize, r.CuSizeUnit), SizeLabel(r.AlSize, r.AlSizeUnit)});
    return FilledWindow(
        EquipmentGroundingTableLines(TableName(codes::Topic::EquipmentGrounding), rows, "Aluminum Wire No.", ""));
}

void EquipmentGrounding2023Screen() {
    RunScrollingReference("MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR", 3, 76, EquipmentGrounding2023Lines);
}

}  // namespace reference
