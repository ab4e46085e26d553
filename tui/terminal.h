// The real terminal: raw keyboard, alternate screen, CP437 shown as
// Unicode, only changed cells written, the terminal given back on every
// way out (Close, the signals that end a program, a fatal error) and
// handed back and taken again around a suspend. Keys already typed are
// read before a frame is drawn, so a burst of keys costs one frame.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "tui/ansi_output.h"
#include "tui/backend.h"
#include "tui/capabilities.h"
#include "tui/key_decode.h"

namespace tui {

// The backend is in three files: terminal.cpp (open, close, size, frames),
// terminal_modes.cpp (raw mode and the signals that give the terminal back;
// it holds the terminal's state, one structure per concern, and alone
// enters and restores the terminal)
// and terminal_input.cpp (the key wait). capabilities.cpp reads what the
// terminal can do.

// The lines of the message shown while the window (rows x cols) is smaller
// than the screen: the size needed, the size there is, and what to do.
std::vector<std::string> SizeMessageLines(int rows, int cols);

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
    // Draws the last screen again, all of it.
    void RedrawWhole();
    // Writes what brings the terminal to s, and the bell if one is due.
    void Draw(const Screen& s);
    // Keys are decoded and waiting, or bytes are waiting to be read.
    bool KeysWaiting();
    // Acts on the resizes, continues and take-backs the handlers noted.
    void TakeSignals();
    // Reads the window's size into rows_ and cols_.
    void ReadWindowSize();
    // The window holds the 80 x 25 screen.
    bool Fits() const;
    std::string SizeMessage() const;
    void AskToGrow();

    bool open_ = false;
    TerminalCaps caps_;
    AnsiOutput out_;
    KeyDecoder decoder_;
    int escWaitMs_ = DefaultEscWaitMs;
    std::deque<int> decodedKeys_;
    std::vector<int> decodedNow_;  // the keys of one read, kept for the next read's
    const Screen* lastScreen_ = nullptr;
    std::string frameBytes_;                   // each frame is built here, in the room the last one left
    int rows_ = 0, cols_ = 0;                  // terminal size as last read
    bool messageUp_ = false;                   // the "too small" message is on the terminal
    bool framePending_ = false;                // a frame was held back for keys already typed
    bool bellPending_ = false;                 // Beep was called since the last frame
    int resizesSeen_ = 0, continuesSeen_ = 0;  // of the handlers' counts
};

}  // namespace tui
