// The PC text attribute as ANSI colours (SGR): whole, or as the change from
// the attribute in force.
#pragma once
#include <cstdint>
#include <string>

namespace tui {

// The PC attribute as SGR parameters: 16-colour terminals get the bright
// foregrounds as 90-97, 8-colour ones as bold.
std::string SgrFor(uint8_t attr, bool sixteenColours);
// ANSI colour number (0-7) of a PC colour (0-7): the two orders differ
// in blue/red and cyan/brown.
int AnsiColour(int pc);
// Appends the SGR sequence that takes the terminal from the attribute in
// force (`was`, -1 when not known) to `attr`, changing only what differs
// where the terminal allows that.
void AppendColourChange(std::string& out, int was, uint8_t attr, bool sixteenColours);

}  // namespace tui
