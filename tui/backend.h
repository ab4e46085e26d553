// What the program needs from the device: keys in, the screen shown, sounds.
// Two backends: the real terminal (terminal.cpp) and a scripted one for tests
// (headless.cpp).
#pragma once
#include "tui/screen.h"

namespace tui {

class Backend {
public:
    virtual ~Backend() = default;
    // Blocks until a key arrives. Shows the screen first.
    virtual int ReadKey() = 0;
    // Brings the device up to date with the screen.
    virtual void Flush(const Screen& s) = 0;
    virtual void Beep() = 0;
    // Tone of a frequency (Hz) for a duration in clock ticks (1/18.2 s).
    virtual void Tone(int frequency, double ticks) = 0;
};

void SetBackend(Backend* b);
Backend& Device();

// Reads one key (shows the screen first). Extended keys carry key::Ext.
int ReadKey();
void Beep();
void Tone(int frequency, double ticks);

}  // namespace tui
