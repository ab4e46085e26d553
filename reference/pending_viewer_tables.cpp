// Screens not built yet return at once.
#include "reference/qrtables.h"

void TableViewer(int16_t, int16_t, int16_t, int16_t, const std::vector<std::string>&, int16_t, int16_t, int16_t,
                 int16_t) {}
void TransformerTableScreen() {}
void KwAmpereTableScreen() {}
void AmpacityTableScreen() {}
void TemperatureLimitsScreen() {}
