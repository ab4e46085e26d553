/*
 * Sizes boxes from one table of conduit sizes: straight pulls read a ready-made length, angle
 * pulls add up weighted diameters.
 */
#include "general/pull_box.h"

namespace general {

using shell::NumberOnScreen;
using shell::Single;

const TradeSize TradeSizeTable[PullBoxSizeCount] = {
    {"1/2", 0.5f, "4", 3.0f},     {"3/4", 0.75f, "6", 4.5f}, {"1", 1.0f, "8", 6.0f},       {"1 1/4", 1.25f, "10", 7.5f},
    {"1 1/2", 1.5f, "12", 9.0f},  {"2", 2.0f, "16", 12.0f},  {"2 1/2", 2.5f, "20", 15.0f}, {"3", 3.0f, "24", 18.0f},
    {"3 1/2", 3.5f, "28", 21.0f}, {"4", 4.0f, "32", 24.0f},
};

const TradeSize& TradeSizeItem(int item) {
    if (item < 1) item = 1;
    if (item > PullBoxSizeCount) item = PullBoxSizeCount;
    return TradeSizeTable[item - 1];
}

// Relies on the table rising in size, so the last positive entry is the largest. Two 4 inch and
// one 2 inch conduits give (2 - 1) x 4 + 24 = 28, plus 2, so 30 inches.
bool AnglePullSize(const Single counts[PullBoxSizeCount], Single& size) {
    Single d[PullBoxSizeCount];
    int largest = -1;
    for (int k = 0; k < PullBoxSizeCount; ++k) {
        d[k] = counts[k] * TradeSizeTable[k].Inches;
        if (d[k] > 0) largest = k;
    }
    if (largest < 0) return false;
    // The largest conduit counts six times; further ones of its size once each.
    d[largest] = (counts[largest] - 1) * TradeSizeTable[largest].Inches + TradeSizeTable[largest].SixTimes;
    Single sum = 0;
    for (int k = 0; k < PullBoxSizeCount; ++k) sum += d[k];
    size = sum;
    return true;
}

std::string AnglePullText(Single size) { return NumberOnScreen(size) + "x" + NumberOnScreen(size); }

}  // namespace general
