// Inside the terminal backend: the terminal's modes, taken and given back,
// and the signal handlers that give it back on every way out. This file's
// code alone enters and restores the terminal. Its state is plain data, one
// structure per concern, so that the handlers can use it.
#pragma once
#include <termios.h>
#include <unistd.h>
#include <csignal>
#include <cstddef>
#include <exception>
#include <string>

namespace tui::modes {

// The terminal's modes: as they were before we took it, and ours.
struct ModeState {
    struct termios Saved {};
    struct termios Raw {};
    volatile sig_atomic_t Ours = 0;       // the terminal is in our modes right now
    volatile sig_atomic_t GiveBacks = 0;  // times the terminal was given back
};

// Where the frames go, and the bytes that enter and leave the program's
// screen (made for the terminal by SetScreenBytes; until then the xterm
// ones), as plain arrays so that the handlers can write them.
struct OutputState {
    // Our own open of the terminal, non-blocking, so that no write of ours
    // can hang on a terminal that stopped reading; the O_NONBLOCK flag of
    // this description is ours alone, not the shell's. Standard output when
    // the terminal cannot be opened again (then writes go in small pieces
    // after poll says there is room).
    int Fd = STDOUT_FILENO;
    char EnterBytes[64] = "\x1b[?1049h\x1b[?7l\x1b[?25l";
    char LeaveBytes[64] = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";
    volatile sig_atomic_t FrameOpen = 0;  // a frame is being written
    // The bytes that give the window its old size back at exit, and the
    // size we asked for (the old one is given back only while it has that).
    char RestoreSizeBytes[40] = {};
    size_t RestoreSizeLength = 0;
    int GrownRows = 0, GrownCols = 0;
};

// The signals: what the handlers note for the key wait.
struct SignalState {
    volatile sig_atomic_t Installed = 0;     // between StartOwning and StopOwning
    volatile sig_atomic_t RedrawWanted = 0;  // the terminal was taken back after a suspend: draw it all
    volatile sig_atomic_t Resizes = 0;       // SIGWINCHes so far
    volatile sig_atomic_t Continues = 0;     // SIGCONTs so far that found the terminal still ours
    bool HooksSet = false;                   // the exit and terminate hooks are in place
    std::terminate_handler PreviousTerminate = nullptr;
};

// A signal wakes the key wait by writing a byte into this pipe.
struct WakePipe {
    int Read = -1, Write = -1;
};

struct TerminalState {
    ModeState Modes;
    OutputState Output;
    SignalState Signals;
    WakePipe Wake;
};

// What the handlers noted so far, for the key wait.
const SignalState& Signals();
// The end of the wake pipe the key wait polls.
int WakeFd();
// The terminal was taken back after a suspend since the last call.
bool TakeRedrawWanted();

// Reads the saved modes and makes the raw ones. False with the reason.
bool ReadModes(std::string& error);
// Makes the wake pipe once. False with the reason.
bool MakeWakePipe(std::string& error);
// The bytes written on taking the terminal and on giving it back (before Own).
void SetScreenBytes(const std::string& enter, const std::string& leave);
// Installs the handlers and takes the terminal.
void StartOwning();
// Gives the terminal back for good. The handlers stay (they then act as
// the default actions do).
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
