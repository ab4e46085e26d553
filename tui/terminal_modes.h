// Inside the terminal backend: the terminal's modes, taken and given back,
// and the signal handlers that give it back on every way out. The state is
// plain data so that the handlers can use it.
#pragma once
#include <termios.h>
#include <csignal>
#include <cstddef>
#include <string>

namespace tui::modes {

extern struct termios savedModes;              // as the terminal was before we took it
extern struct termios rawModes;                // ours
extern volatile sig_atomic_t redrawWanted;     // the terminal was taken back after a suspend: draw it all
extern volatile sig_atomic_t resizeSignals;    // SIGWINCHes so far
extern volatile sig_atomic_t continueSignals;  // SIGCONTs so far that found the terminal still ours
extern int wakePipe[2];                        // a signal wakes the key wait through this

// Reads the saved modes and makes the raw ones. False with the reason.
bool ReadModes(std::string& error);
// Makes the wake pipe once. False with the reason.
bool MakeWakePipe(std::string& error);
// The bytes written on taking the terminal and on giving it back (before Own).
void SetScreenBytes(const std::string& enter, const std::string& leave);
// Installs the handlers and takes the terminal.
void StartOwning();
// Gives the terminal back for good and puts the default handlers back.
void StopOwning();
// The terminal is in our modes now (not given back for a suspend).
bool InOurModes();
// Gives the terminal back for a suspend. Async-signal-safe, and bounded:
// a terminal that does not read holds it up for a second at most.
void GiveBack();
// Takes the terminal again (from a handler: only when our process group
// is in the foreground).
void TakeOver();
// Writes a frame, waiting as long as the terminal needs to take it; the
// signals stay deliverable meanwhile. False when not all of it reached
// the terminal (it failed, or was given back part way): the next frame
// must then be drawn whole.
bool WriteFrame(const std::string& bytes);
// We asked the window to grow from oldRows x oldCols to rows x cols: at
// exit it is given its old size back if it still has the one we asked for.
void NoteGrowRequest(int oldRows, int oldCols, int rows, int cols);
// The terminal is gone: give back what can be given back and end as a
// hang-up does.
[[noreturn]] void EndAsHangUp();

}  // namespace tui::modes
