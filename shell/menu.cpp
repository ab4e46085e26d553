#include "shell/menu.h"

void RunMenu(std::vector<std::string>& titles, int16_t, std::vector<std::string>& items, int16_t, int16_t,
             std::string& result, const std::string&) {
    result = "71";
    titles.clear();
    items.clear();
}
