#include "tui/terminal_modes.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

namespace tui::modes {

struct termios savedModes;
struct termios rawModes;
volatile sig_atomic_t redrawWanted = 0;
volatile sig_atomic_t sizeChanged = 0;
int wakePipe[2] = {-1, -1};

namespace {

// The bytes that enter and leave the program's screen, made for the
// terminal by SetScreenBytes; plain arrays so that the handlers can write
// them. Until then: the xterm ones.
char enterBytes[64] = "\x1b[?1049h\x1b[?7l\x1b[?25l";
char leaveBytes[64] = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

volatile sig_atomic_t owned = 0;  // the program has the terminal (between Own and Disown)
volatile sig_atomic_t taken = 0;  // the terminal is in our modes right now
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

sigset_t FrameSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH}) sigaddset(&set, s);
    return set;
}

}  // namespace

void SetScreenBytes(const std::string& enter, const std::string& leave) {
    if (enter.size() < sizeof enterBytes) std::memcpy(enterBytes, enter.c_str(), enter.size() + 1);
    if (leave.size() < sizeof leaveBytes) std::memcpy(leaveBytes, leave.c_str(), leave.size() + 1);
}

bool ReadModes(std::string& error) {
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
    return true;
}

bool MakeWakePipe(std::string& error) {
    if (wakePipe[0] >= 0) return true;
    if (pipe(wakePipe) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    for (int fd : wakePipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

void Own() {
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
}

void Disown() {
    GiveBack();
    owned = 0;
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (int s : EndingSignals) sigaction(s, &dfl, nullptr);
    for (int s : {SIGTSTP, SIGCONT, SIGWINCH}) sigaction(s, &dfl, nullptr);
}

void GiveBack() {
    if (!taken) return;
    taken = 0;
    WriteAll(leaveBytes, std::strlen(leaveBytes));
    tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

void TakeOver() {
    if (!owned || taken) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &rawModes);
    WriteAll(enterBytes, std::strlen(enterBytes));
    taken = 1;
}

void WriteFrame(const std::string& bytes) {
    if (bytes.empty()) return;
    sigset_t hold = FrameSignals(), old;
    sigprocmask(SIG_BLOCK, &hold, &old);
    if (taken) WriteAll(bytes.data(), bytes.size());
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace tui::modes
