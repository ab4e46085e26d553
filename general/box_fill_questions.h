// The pop-up questions of the box fill screens: the size of the largest
// conductor on each device strap, and of the grounding conductors. Each
// opens over the result area and closes again, leaving what was under it.
#pragma once
#include <string>
#include <vector>

namespace general {

// Asks the size for each of `count` straps into `sizes` (made anew with
// `count` entries); one cancel forgets them all.
void AskDeviceSizes(int count, std::vector<std::string>& sizes);

// One size under a title and a question; "" when cancelled.
std::string AskConductorSize(const std::string& title, const std::string& question);

}  // namespace general
