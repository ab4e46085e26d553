// The motor branch circuit screen on the 2023 tables.
#pragma once

void RunMotorCircuit2023();
