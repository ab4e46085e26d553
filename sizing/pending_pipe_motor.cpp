// Screens not built yet return at once.
#include "sizing/conduit.h"

void RunMotorCircuit() {}
