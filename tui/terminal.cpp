#include "tui/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "tui/terminal_modes.h"

namespace tui {

bool Terminal::Open(std::string& error) {
    if (open_) return true;
    if (!isatty(STDIN_FILENO)) {
        error = "standard input is not a terminal";
        return false;
    }
    if (!isatty(STDOUT_FILENO)) {
        error = "standard output is not a terminal";
        return false;
    }
    TerminalDescription described = DescribeTerminal();
    if (!TerminalTypeUsable(described.term, error)) return false;
    if (!modes::ReadModes(error) || !modes::MakeWakePipe(error)) return false;

    caps_ = CapabilitiesFor(described);
    out_ = AnsiOutput(caps_);
    modes::SetScreenBytes(EnterBytes(caps_), LeaveBytes(caps_));
    decoder_ = KeyDecoder();
    keys_.clear();
    messageUp_ = false;

    modes::Own();
    open_ = true;
    ReadWindowSize();
    if (!Fits()) AskForSize();
    return true;
}

void Terminal::Close() {
    if (!open_) return;
    open_ = false;
    modes::Disown();
}

void Terminal::ReadWindowSize() {
    struct winsize ws {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        rows_ = ws.ws_row;
        cols_ = ws.ws_col;
    } else {
        rows_ = Rows;  // size unknown: assume it fits
        cols_ = Cols;
    }
    out_.SetTerminalSize(rows_, cols_);
}

bool Terminal::Fits() const { return rows_ >= Rows && cols_ >= Cols; }

// Asks the terminal to grow to at least 80 x 25 and gives it a moment.
void Terminal::AskForSize() {
    if (!caps_.canGrow) return;
    std::string ask = "\x1b[8;" + std::to_string(rows_ > Rows ? rows_ : Rows) + ";" +
                      std::to_string(cols_ > Cols ? cols_ : Cols) + "t";
    modes::WriteFrame(ask);
    for (int i = 0; i < 20; ++i) {
        ReadWindowSize();
        if (Fits()) break;
        struct pollfd p {modes::wakePipe[0], POLLIN, 0};
        poll(&p, 1, 10);
    }
}

void Terminal::ShowSizeMessage() {
    const std::string lines[] = {
        "KORVANE needs a terminal of at least 80 x 25.",
        "This one is " + std::to_string(cols_) + " x " + std::to_string(rows_) + ".",
        "Please make the window larger.",
    };
    std::string bytes = "\x1b[0m\x1b[2J\x1b[?25l";
    int row = 1;
    for (const std::string& line : lines) {
        if (row > rows_) break;
        bytes += "\x1b[" + std::to_string(row++) + "H";
        bytes += line.substr(0, static_cast<size_t>(cols_));
    }
    modes::WriteFrame(bytes);
    messageUp_ = true;
    out_.Invalidate();
}

void Terminal::Flush(const Screen& s) {
    shown_ = &s;
    if (!open_) return;
    if (!Fits()) {
        if (!messageUp_) ShowSizeMessage();
        return;
    }
    messageUp_ = false;
    modes::WriteFrame(out_.Frame(s));
}

void Terminal::Redraw() {
    out_.Invalidate();
    messageUp_ = false;
    if (shown_) Flush(*shown_);
}

void Terminal::Beep() {
    if (open_) modes::WriteFrame("\a");
}

void Terminal::Tone(int, double) { Beep(); }

}  // namespace tui
