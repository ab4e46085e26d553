// The menu driver: turns the title and item texts into the pull-down menu
// bar and returns the choice as menu number followed by item number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// titles[i - 1] is title i, items[i - 1] item i ("@" starts the next menu,
// "-" is a separator, "/" marks the hot key before it).
void RunMenu(std::vector<std::string>& titles, int16_t titleCount, std::vector<std::string>& items, int16_t itemCount,
             int16_t state, std::string& result, const std::string& statusText);

}  // namespace shell
