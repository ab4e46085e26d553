// The sizing calculators: voltage drop, pipe and wire selector, motor
// circuit, conduit fill.
#pragma once

void RunVoltageDrop();
void RunPipeAndWire();
void RunMotorCircuit();
void RunConduitFill();
