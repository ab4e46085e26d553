// Placeholder until the terminal backend lands.
#include "tui/terminal.h"

namespace tui {
bool Terminal::Open(std::string& error) { error = "no terminal backend yet"; return false; }
void Terminal::Close() {}
int Terminal::ReadKey() { return 27; }
void Terminal::Flush(const Screen&) {}
void Terminal::Beep() {}
void Terminal::Tone(int, double) {}
}  // namespace tui
