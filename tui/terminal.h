// The real terminal: raw keyboard, alternate screen, CP437 shown as
// Unicode, only changed cells written, the terminal given back on every
// way out (Close, the signals that end a program, a fatal error) and
// handed back and taken again around a suspend.
#pragma once
#include <deque>
#include <string>

#include "tui/ansi_output.h"
#include "tui/backend.h"
#include "tui/keydecode.h"

namespace tui {

// False with the reason when TERM names no terminal we can drive.
bool TerminalTypeUsable(const std::string& term, std::string& reason);
// True when the terminal shows bright foregrounds as SGR 90-97; others get
// them as bold.
bool TerminalHasSixteenColours(const std::string& term, const std::string& colorterm);

class Terminal : public Backend {
public:
    ~Terminal() override { Close(); }

    // Takes over the terminal on standard input/output. False with a
    // one-line reason when there is no usable terminal.
    bool Open(std::string& error);
    // Gives the terminal back as it was. Safe to call more than once.
    void Close();

    int ReadKey() override;
    void Flush(const Screen& s) override;
    void Beep() override;
    void Tone(int frequency, double ticks) override;

private:
    void Redraw();
    bool SizeFits();
    void ShowSizeMessage();
    void AskForSize();

    bool open_ = false;
    AnsiOutput out_;
    KeyDecoder decoder_;
    std::deque<int> keys_;
    const Screen* shown_ = nullptr;
    int rows_ = 0, cols_ = 0;   // terminal size as last read
    bool messageUp_ = false;    // the "too small" message is on the terminal
};

}  // namespace tui
