/*
 * Feeds watts, hours, days and a price per kWh to CostToOperate and compares both returned figures
 * as picture text, from all zeros up to the widest input.
 */
#include <gtest/gtest.h>

#include "general/cost.h"
#include "shell/numbers.h"

using namespace general;
using namespace shell;

TEST(CostToOperate, Figures) {
    // Watts x hours x days / 1000 gives the kWh: 60 x 1.5 x 7 / 1000 = .63, and .63 x .25 = .1575
    // shows as $0.16.
    struct Case {
        Single Watts, Hours, Days, Price;
        const char* Kwh;   // "#######.##"
        const char* Cost;  // "$$#####.##"
    } cases[] = {
        {100, 8, 30, .1f, "     24.00", "     $2.40"},
        {1500, 24, 365, .12f, "  13140.00", "  $1576.80"},
        {100, 0, 0, .1f, "      0.00", "     $0.00"},    // only the watts typed
        {2000, 10, 100, 0, "   2000.00", "     $0.00"},  // price 0
        {0, 0, 0, 0, "      0.00", "     $0.00"},
        {60, 1.5f, 7, .25f, "      0.63", "     $0.16"},  // 0.63 kWh at a quarter
        // Widest the fields take: 99999 W, 99 h, 999 days at $9999 a kWh.
        {99999, 99, 999, 9999, "9890001.00", "%$98890121216.00"},
    };
    for (const auto& c : cases) {
        OperatingCost r = CostToOperate(c.Watts, c.Hours, c.Days, c.Price);
        EXPECT_EQ(Picture("#######.##", r.KiloWattHours), c.Kwh) << c.Watts << " W " << c.Hours << " h " << c.Days;
        // A leading % marks a figure wider than its picture; the digits still print in full.
        EXPECT_EQ(Picture("$$#####.##", r.Cost), c.Cost) << c.Watts << " W " << c.Hours << " h " << c.Days;
    }
}
