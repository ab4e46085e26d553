// The real terminal: raw keyboard, alternate screen, CP437 shown as
// Unicode, only changed cells written, the terminal given back on every
// way out.
#pragma once
#include <string>

#include "tui/backend.h"

namespace tui {

class Terminal : public Backend {
public:
    // Takes over the terminal on standard input/output. False with a
    // one-line reason when there is no usable terminal.
    bool Open(std::string& error);
    // Gives the terminal back as it was. Safe to call more than once.
    void Close();

    int ReadKey() override;
    void Flush(const Screen& s) override;
    void Beep() override;
    void Tone(int frequency, double ticks) override;
};

}  // namespace tui
