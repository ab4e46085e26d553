// Cost to operate a load: the energy it uses over a number of days and what
// that energy costs at a price per kilowatt-hour.
#pragma once
#include "shell/numbers.h"

namespace general {

struct OperatingCost {
    shell::Single KiloWattHours = 0;
    shell::Single Cost = 0;  // dollars
};

// Watts x daily hours x days / 1000, then x price. Empty inputs count 0.
OperatingCost CostToOperate(shell::Single watts, shell::Single hoursPerDay, shell::Single days,
                            shell::Single pricePerKwh);

}  // namespace general
