#include "tui/terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "tui/keys.h"

namespace tui {

namespace {

// How long a lone Esc byte waits for the rest of a sequence. Terminals send
// a key's sequence in one write, so a gap this long means a real Esc.
constexpr int EscWaitMs = 25;

// Entering: alternate screen, no autowrap (a cell written at the last
// column must not scroll the screen), cursor hidden until a frame shows it.
const char EnterBytes[] = "\x1b[?1049h\x1b[?7l\x1b[?25l";
// Leaving: plain colours, default cursor shape, cursor shown, autowrap on,
// the normal screen back.
const char LeaveBytes[] = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

// State the signal handlers use: plain data, set before the handlers are
// installed.
struct termios savedModes;
struct termios rawModes;
volatile sig_atomic_t owned = 0;   // the program has the terminal (between Open and Close)
volatile sig_atomic_t taken = 0;   // the terminal is in our modes right now
volatile sig_atomic_t redrawWanted = 0;
volatile sig_atomic_t sizeChanged = 0;
int wakePipe[2] = {-1, -1};        // a signal wakes the key wait through this
std::terminate_handler previousTerminate = nullptr;

const int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void WriteAll(const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = write(STDOUT_FILENO, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;  // the terminal is gone: nothing more to do
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

// Both are async-signal-safe: write and tcsetattr only.
void GiveBack() {
    if (!taken) return;
    taken = 0;
    WriteAll(LeaveBytes, sizeof LeaveBytes - 1);
    tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

void TakeOver() {
    if (!owned || taken) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &rawModes);
    WriteAll(EnterBytes, sizeof EnterBytes - 1);
    taken = 1;
}

void Wake() {
    if (wakePipe[1] >= 0) {
        char b = 0;
        ssize_t r = write(wakePipe[1], &b, 1);
        (void)r;
    }
}

void Install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    // While one handler touches the terminal modes, the others wait.
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&sa.sa_mask, s);
    sigaddset(&sa.sa_mask, SIGTSTP);
    sigaddset(&sa.sa_mask, SIGCONT);
    sigaddset(&sa.sa_mask, SIGWINCH);
    // A job stopped from outside may already be in the background when the
    // handler gives the terminal back; with SIGTTOU held that still works
    // instead of stopping the program a second time.
    sigaddset(&sa.sa_mask, SIGTTOU);
    sigaction(sig, &sa, nullptr);
}

void OnEndingSignal(int sig) {
    int saved = errno;
    GiveBack();
    // The handler was installed with SA_RESETHAND: the default action is
    // back, so the program ends by this signal (status 128 + sig).
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    errno = saved;
}

void OnStop(int) {
    int saved = errno;
    GiveBack();
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);  // stops here; SIGCONT takes the terminal back
    // A process group with no shell to continue it is not stopped at all:
    // take the terminal back here as well.
    TakeOver();
    redrawWanted = 1;
    Wake();
    Install(SIGTSTP, OnStop, 0);
    errno = saved;
}

void OnContinue(int) {
    int saved = errno;
    TakeOver();
    redrawWanted = 1;
    Wake();
    errno = saved;
}

void OnResize(int) {
    int saved = errno;
    sizeChanged = 1;
    Wake();
    errno = saved;
}

void AtExit() { GiveBack(); }

void OnTerminate() {
    GiveBack();
    if (previousTerminate) previousTerminate();
    std::abort();
}

// Signals held off while a frame is being written, so that a restore never
// lands inside an escape sequence.
sigset_t FrameSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH}) sigaddset(&set, s);
    return set;
}

void WriteFrame(const std::string& bytes) {
    if (bytes.empty()) return;
    sigset_t hold = FrameSignals(), old;
    sigprocmask(SIG_BLOCK, &hold, &old);
    if (taken) WriteAll(bytes.data(), bytes.size());
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

}  // namespace

bool TerminalTypeUsable(const std::string& term, std::string& reason) {
    if (term.empty()) {
        reason = "TERM is not set; run it in a terminal such as xterm";
        return false;
    }
    if (term == "dumb" || term == "unknown" || term == "network" || term == "emacs") {
        reason = "the terminal type \"" + term + "\" cannot move the cursor; run it in a terminal such as xterm";
        return false;
    }
    return true;
}

bool TerminalHasSixteenColours(const std::string& term, const std::string& colorterm) {
    if (!colorterm.empty()) return true;
    static const char* const prefixes[] = {"xterm", "tmux", "screen", "rxvt", "vte", "gnome", "konsole",
                                           "alacritty", "kitty", "foot", "wezterm", "putty", "iterm", "st-"};
    for (const char* p : prefixes)
        if (StartsWith(term, p)) return true;
    return term.find("256col") != std::string::npos || term.find("16col") != std::string::npos ||
           term.find("direct") != std::string::npos;
}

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
    const char* term = std::getenv("TERM");
    const char* colorterm = std::getenv("COLORTERM");
    if (!TerminalTypeUsable(term ? term : "", error)) return false;
    if (tcgetattr(STDIN_FILENO, &savedModes) != 0) {
        error = std::string("cannot read the terminal settings: ") + std::strerror(errno);
        return false;
    }
    rawModes = savedModes;
    rawModes.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
    rawModes.c_oflag &= ~OPOST;
    rawModes.c_cflag |= CS8;
    // ISIG off: Ctrl+C and Ctrl+\ are keys, so only Quit ends the program;
    // Ctrl+Z comes in as a key too and suspends (see ReadKey).
    rawModes.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
    rawModes.c_cc[VMIN] = 1;
    rawModes.c_cc[VTIME] = 0;

    if (wakePipe[0] < 0) {
        if (pipe(wakePipe) != 0) {
            error = std::string("cannot make a pipe: ") + std::strerror(errno);
            return false;
        }
        for (int fd : wakePipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }

    // GNU screen (STY set) erases in the default colours unless told
    // otherwise, so there runs of blanks are written out instead.
    out_ = AnsiOutput(TerminalHasSixteenColours(term, colorterm ? colorterm : ""), std::getenv("STY") == nullptr);
    decoder_ = KeyDecoder();
    keys_.clear();
    messageUp_ = false;

    owned = 1;
    static bool hooksSet = false;
    if (!hooksSet) {
        std::atexit(AtExit);
        previousTerminate = std::set_terminate(OnTerminate);
        hooksSet = true;
    }
    for (int s : EndingSignals) Install(s, OnEndingSignal, SA_RESETHAND);
    Install(SIGTSTP, OnStop, 0);
    Install(SIGCONT, OnContinue, 0);
    Install(SIGWINCH, OnResize, 0);
    TakeOver();
    open_ = true;
    if (!SizeFits()) AskForSize();
    return true;
}

void Terminal::Close() {
    if (!open_) return;
    open_ = false;
    GiveBack();
    owned = 0;
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (int s : EndingSignals) sigaction(s, &dfl, nullptr);
    for (int s : {SIGTSTP, SIGCONT, SIGWINCH}) sigaction(s, &dfl, nullptr);
}

bool Terminal::SizeFits() {
    struct winsize ws {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        rows_ = ws.ws_row;
        cols_ = ws.ws_col;
    } else {
        rows_ = Rows;  // size unknown: assume it fits
        cols_ = Cols;
    }
    return rows_ >= Rows && cols_ >= Cols;
}

// Asks the terminal to grow to at least 80 x 25 and gives it a moment.
// Only the xterm kind is asked; multiplexers and consoles cannot grow.
void Terminal::AskForSize() {
    const char* term = std::getenv("TERM");
    std::string t = term ? term : "";
    bool canGrow = false;
    for (const char* p : {"xterm", "rxvt", "vte", "gnome", "konsole"})
        if (StartsWith(t, p)) canGrow = true;
    if (!canGrow || std::getenv("TMUX") || std::getenv("STY")) return;
    std::string ask = "\x1b[8;" + std::to_string(rows_ > Rows ? rows_ : Rows) + ";" +
                      std::to_string(cols_ > Cols ? cols_ : Cols) + "t";
    WriteFrame(ask);
    for (int i = 0; i < 20 && !SizeFits(); ++i) {
        struct pollfd p {wakePipe[0], POLLIN, 0};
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
    WriteFrame(bytes);
    messageUp_ = true;
    out_.Invalidate();
}

void Terminal::Flush(const Screen& s) {
    shown_ = &s;
    if (!open_) return;
    if (rows_ < Rows || cols_ < Cols) {
        if (!messageUp_) ShowSizeMessage();
        return;
    }
    messageUp_ = false;
    WriteFrame(out_.Frame(s));
}

void Terminal::Redraw() {
    out_.Invalidate();
    messageUp_ = false;
    if (shown_) Flush(*shown_);
}

int Terminal::ReadKey() {
    while (keys_.empty()) {
        if (sizeChanged) {
            sizeChanged = 0;
            SizeFits();
            Redraw();
        }
        if (redrawWanted) {
            redrawWanted = 0;
            Redraw();
        }
        struct pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        int n = poll(p, 2, decoder_.Waiting() ? EscWaitMs : -1);
        if (n < 0) {
            if (errno == EINTR) continue;
            raise(SIGHUP);
        }
        if (n == 0) {
            std::vector<int> got;
            decoder_.Timeout(got);
            keys_.insert(keys_.end(), got.begin(), got.end());
            continue;
        }
        if (p[1].revents & POLLIN) {
            char drain[64];
            while (read(wakePipe[0], drain, sizeof drain) > 0) {
            }
        }
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            uint8_t buf[256];
            ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got <= 0) raise(SIGHUP);  // the terminal went away: end as on a hang-up
            std::vector<int> decoded;
            decoder_.Feed(buf, static_cast<size_t>(got), decoded);
            for (int k : decoded) {
                if (k == 26) {
                    // Ctrl+Z stops the job, as the terminal would with ISIG
                    // on; the terminal is given back before the shell wakes.
                    GiveBack();
                    kill(0, SIGTSTP);
                } else {
                    keys_.push_back(k);
                }
            }
        }
    }
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

void Terminal::Beep() {
    if (open_) WriteFrame("\a");
}

void Terminal::Tone(int, double) { Beep(); }

}  // namespace tui
