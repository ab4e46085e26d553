// The pull box screens of the 2023 edition: the built-in arithmetic (8
// times the largest raceway for a straight pull, 6 times the largest plus
// the others in the row for an angle or U pull, as 314.28(A)(1) and (A)(2)
// still have it) with the edition line naming those sections.
#pragma once
#include <string>

#include "shell/calculator_screen.h"

namespace general {

void RunStraightPull2023(shell::ScreenFunction pullBoxSizes);
void RunAnglePull2023(shell::ScreenFunction pullBoxSizes);

// The screens both editions share; an edition line that is not empty
// stands centred on row 4.
void RunStraightPullScreen(const std::string& editionLine, shell::ScreenFunction pullBoxSizes);
void RunAnglePullScreen(const std::string& editionLine, shell::ScreenFunction pullBoxSizes);

}  // namespace general
