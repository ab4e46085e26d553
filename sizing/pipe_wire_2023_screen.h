// The pipe and wire selector screen of a 2023 run.
#pragma once

void RunPipeAndWire2023();
