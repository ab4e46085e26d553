#include "tui/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cstdlib>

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
    if (!TerminalTypeUsable(described.Term, error)) return false;
    if (!modes::ReadModes(error) || !modes::MakeWakePipe(error)) return false;

    caps_ = CapabilitiesFor(described);
    out_ = AnsiOutput(caps_);
    modes::SetScreenBytes(EnterBytes(caps_), LeaveBytes(caps_));
    decoder_ = KeyDecoder();
    escWaitMs_ = EscWaitMs(std::getenv("ESCDELAY"));
    decodedKeys_.clear();
    messageUp_ = framePending_ = bellPending_ = false;
    resizesSeen_ = modes::Signals().Resizes;
    continuesSeen_ = modes::Signals().Continues;

    modes::StartOwning();
    open_ = true;
    ReadWindowSize();
    if (!Fits()) AskToGrow();
    return true;
}

void Terminal::Close() {
    if (!open_) return;
    open_ = false;
    modes::StopOwning();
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
void Terminal::AskToGrow() {
    if (!caps_.CanGrow) return;
    const int rows = rows_ > Rows ? rows_ : Rows, cols = cols_ > Cols ? cols_ : Cols;
    modes::NoteGrowRequest(rows_, cols_, rows, cols);
    modes::WriteFrame("\x1b[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t");
    for (int i = 0; i < 20; ++i) {
        ReadWindowSize();
        if (Fits()) break;
        struct pollfd wake {
            modes::WakeFd(), POLLIN, 0
        };
        poll(&wake, 1, 10);
    }
}

namespace {

// Fills lines of at most cols characters with the words, a blank between
// two on a line; a word longer than a line is cut.
void AppendWrapped(std::vector<std::string>& lines, const std::vector<std::string>& words, int cols) {
    const size_t width = static_cast<size_t>(cols);
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word.substr(0, width);
    }
    if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> SizeMessageLines(int rows, int cols) {
    // The sizes are single words, so that a line never parts their numbers.
    const std::string there = std::to_string(cols) + " x " + std::to_string(rows) + ".";
    std::vector<std::string> lines;
    AppendWrapped(lines, {"KORVANE", "needs", "a", "terminal", "of", "at", "least", "80 x 25."}, cols);
    AppendWrapped(lines, {"This", "one", "is", there}, cols);
    std::vector<std::string> request;
    AppendWrapped(request, {"Please", "make", "the", "window", "larger."}, cols);
    // Where the rows are too few, the sizes matter more than the request.
    if (lines.size() + request.size() <= static_cast<size_t>(rows))
        lines.insert(lines.end(), request.begin(), request.end());
    if (lines.size() > static_cast<size_t>(rows)) lines.resize(static_cast<size_t>(rows));
    return lines;
}

std::string Terminal::SizeMessage() const {
    std::string bytes = "\x1b[0m\x1b[2J\x1b[?25l";
    int row = 1;
    for (const std::string& line : SizeMessageLines(rows_, cols_)) {
        bytes += "\x1b[" + std::to_string(row++) + "H";
        bytes += line;
    }
    return bytes;
}

bool Terminal::KeysWaiting() {
    if (!decodedKeys_.empty()) return true;
    struct pollfd in {
        STDIN_FILENO, POLLIN, 0
    };
    return poll(&in, 1, 0) > 0 && (in.revents & POLLIN);
}

void Terminal::Flush(const Screen& s) {
    // Kept as a pointer for later redraws, so the screen has to outlive them.
    lastScreen_ = &s;
    framePending_ = false;
    if (!open_) return;
    if (!modes::InOurModes()) {
        // Suspended: shown whole when the terminal is ours again.
        out_.Invalidate();
        messageUp_ = false;
        return;
    }
    if (KeysWaiting()) {
        framePending_ = true;  // the keys come first; ReadKey draws it when they are done
        return;
    }
    Draw(s);
}

void Terminal::Draw(const Screen& s) {
    std::string& bytes = frameBytes_;
    bytes.clear();
    if (!Fits()) {
        if (!messageUp_) {
            bytes = SizeMessage();
            messageUp_ = true;
            out_.Invalidate();
        }
    } else {
        messageUp_ = false;
        out_.AppendFrame(bytes, s);
    }
    if (bellPending_) {
        bytes += '\a';  // however many refusals since the last frame: one bell
        bellPending_ = false;
    }
    if (bytes.empty()) return;
    if (!modes::WriteFrame(bytes)) {
        out_.Invalidate();  // not all of it arrived: the next frame is drawn whole
        messageUp_ = false;
    }
}

void Terminal::RedrawWhole() {
    out_.Invalidate();
    messageUp_ = false;
    // Goes through Flush, so waiting keys or a suspend can still put it off.
    if (lastScreen_) Flush(*lastScreen_);
}

void Terminal::Beep() {
    if (open_) bellPending_ = true;
}

// Frequency and length are ignored; the tone becomes the bell of the next frame.
void Terminal::Tone(int, double) { Beep(); }

}  // namespace tui
