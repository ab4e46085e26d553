// What the two motor circuit screens share: the frame with its dividers,
// the two help lines, the single-line box the selections are shown in, and
// the fixed labels.
#pragma once
#include <vector>

namespace sizing {

struct ScreenLabel {
    int Row, Col;
    const char* Text;
};

// The box runs from row boxTop to row 13, across the screen.
void DrawMotorScreenFrame(const char* helpRow23, const char* helpRow24, int boxTop,
                          const std::vector<ScreenLabel>& labels);

}  // namespace sizing
