#include "general/cost.h"

namespace general {

using shell::Single;

OperatingCost CostToOperate(Single watts, Single hoursPerDay, Single days, Single pricePerKwh) {
    OperatingCost r;
    // Multiplied in this order and stored in single precision at each step,
    // so the figures match a hand calculation done the same way.
    Single wattHours = watts * hoursPerDay;
    wattHours = wattHours * days;
    r.KiloWattHours = wattHours / Single(1000);
    r.Cost = pricePerKwh * r.KiloWattHours;
    return r;
}

}  // namespace general
