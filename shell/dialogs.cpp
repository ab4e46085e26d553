#include "shell/dialogs.h"

void ListDialog(int16_t, int16_t, int16_t, int16_t, const std::vector<std::string>&, int16_t, int16_t,
                std::string& result, int16_t& cancelled, const std::string&) {
    result.clear();
    cancelled = -1;
}

void MessageBox(int16_t, int16_t, int16_t, int16_t, const std::string&, const std::string&) {}
