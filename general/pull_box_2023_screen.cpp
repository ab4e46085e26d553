/*
 * Looks up the edition line for the pull in the current code tables and hands it to the screen
 * both editions share.
 */
#include "codes/code_tables.h"
#include "general/pull_box_2023.h"

namespace general {

using shell::ScreenFunction;

void RunStraightPull2023(ScreenFunction pullBoxSizes) {
    RunStraightPullScreen(codes::EditionLine(codes::CurrentTables(), {codes::Topic::StraightPull}), pullBoxSizes);
}

void RunAnglePull2023(ScreenFunction pullBoxSizes) {
    RunAnglePullScreen(codes::EditionLine(codes::CurrentTables(), {codes::Topic::AnglePull}), pullBoxSizes);
}

}  // namespace general
