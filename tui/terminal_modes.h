// Inside the terminal backend: the terminal's modes, taken and given back,
// and the signal handlers that give it back on every way out. The state is
// plain data so that the handlers can use it.
#pragma once
#include <csignal>
#include <cstddef>
#include <string>
#include <termios.h>

namespace tui::modes {

extern struct termios savedModes;  // as the terminal was before we took it
extern struct termios rawModes;    // ours
extern volatile sig_atomic_t redrawWanted;  // the terminal was taken back: draw it all
extern volatile sig_atomic_t sizeChanged;   // SIGWINCH arrived
extern int wakePipe[2];  // a signal wakes the key wait through this

// Reads the saved modes and makes the raw ones. False with the reason.
bool ReadModes(std::string& error);
// Makes the wake pipe once. False with the reason.
bool MakeWakePipe(std::string& error);
// The bytes written on taking the terminal and on giving it back (before Own).
void SetScreenBytes(const std::string& enter, const std::string& leave);
// Installs the handlers and takes the terminal.
void Own();
// Gives the terminal back and puts the default handlers back.
void Disown();
// Async-signal-safe: write and tcsetattr only.
void GiveBack();
void TakeOver();
// Writes a frame with the signals that touch the terminal held off, so a
// restore never lands inside an escape sequence.
void WriteFrame(const std::string& bytes);

}  // namespace tui::modes
