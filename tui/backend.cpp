#include "tui/backend.h"
#include "tui/keys.h"

namespace tui {

namespace {
// Until a backend is installed, reads end the program's wait at once with
// Esc and sounds go nowhere; main() always installs the terminal.
class NullBackend : public Backend {
public:
    int ReadKey() override { return key::Esc; }
    void Flush(const Screen&) override {}
    void Beep() override {}
    void Tone(int, double) override {}
};
NullBackend nullBackend;
Backend* current = &nullBackend;
}  // namespace

void SetBackend(Backend* b) { current = b ? b : &nullBackend; }
Backend& Device() { return *current; }

int ReadKey() {
    current->Flush(Scr());
    return current->ReadKey();
}

void Beep() { current->Beep(); }
void Tone(int frequency, double ticks) { current->Tone(frequency, ticks); }

}  // namespace tui
