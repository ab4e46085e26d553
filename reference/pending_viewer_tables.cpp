// Screens not built yet return at once.
#include "reference/qrtables.h"

void TransformerTableScreen() {}
void KwAmpereTableScreen() {}
void AmpacityTableScreen() {}
void TemperatureLimitsScreen() {}
