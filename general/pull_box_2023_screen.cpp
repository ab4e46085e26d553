#include "codes/code_tables.h"
#include "general/pull_box_2023.h"

void RunStraightPull2023() {
    RunStraightPullScreen(codes::EditionLine(codes::CurrentTables(), {codes::Topic::StraightPull}));
}

void RunAnglePull2023() { RunAnglePullScreen(codes::EditionLine(codes::CurrentTables(), {codes::Topic::AnglePull})); }
