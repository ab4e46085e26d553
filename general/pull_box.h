// Pull and junction box sizing by the pulling rules: a straight pull needs
// 8 times the largest trade size; an angle or U pull 6 times the largest
// conduit plus the sum of the others on the same wall.
#pragma once
#include <string>

#include "shell/numbers.h"

namespace general {

struct TradeSize {
    const char* Text;            // "1 1/4"
    shell::Single Inches;        // 1.25
    const char* StraightLength;  // 8 times the trade size, inches, as text
    shell::Single SixTimes;      // 6 times the trade size
};

constexpr int PullBoxSizeCount = 10;
extern const TradeSize TradeSizeTable[PullBoxSizeCount];  // "1/2" ... "4"

// Item 1 to 10 of the table.
const TradeSize& TradeSizeItem(int item);

// Minimum box size L (the box is L by L) for an angle or U pull with
// counts[k] conduits of item k + 1 on one side. False, L untouched, when
// no conduit is entered.
bool AnglePullSize(const shell::Single counts[PullBoxSizeCount], shell::Single& size);

// The result row of the angle pull: " 15.5 x 15.5 ".
std::string AnglePullText(shell::Single size);

}  // namespace general
