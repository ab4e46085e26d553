#include "tui/terminal_modes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>

namespace tui::modes {

struct termios savedModes;
struct termios rawModes;
volatile sig_atomic_t redrawWanted = 0;
volatile sig_atomic_t resizeSignals = 0;
volatile sig_atomic_t continueSignals = 0;
int wakePipe[2] = {-1, -1};

namespace {

// The bytes that enter and leave the program's screen, made for the
// terminal by SetScreenBytes; plain arrays so that the handlers can write
// them. Until then: the xterm ones.
char enterBytes[64] = "\x1b[?1049h\x1b[?7l\x1b[?25l";
char leaveBytes[64] = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";
// Put before the leave bytes when a frame was cut off part way: CAN ends
// any escape sequence the terminal is in the middle of.
const char CancelSequence = '\x18';

// How long giving the terminal back or taking it may wait for a terminal
// that does not read.
constexpr int ModeBytesWaitMs = 500;

volatile sig_atomic_t handlersInstalled = 0;  // between StartOwning and StopOwning
volatile sig_atomic_t inOurModes = 0;         // the terminal is in our modes right now
volatile sig_atomic_t giveBacks = 0;          // times the terminal was given back
volatile sig_atomic_t frameOpen = 0;          // a frame is being written
std::terminate_handler previousTerminate = nullptr;

// Our own open of the terminal, non-blocking, so that no write of ours can
// hang on a terminal that stopped reading; the O_NONBLOCK flag of this
// description is ours alone, not the shell's. Standard output when the
// terminal cannot be opened again (then writes go in small pieces after
// poll says there is room).
int outFd = STDOUT_FILENO;

// The bytes that give the window its old size back, and the size asked for.
char restoreSizeBytes[40];
size_t restoreSizeLength = 0;
int grownRows = 0, grownCols = 0;

// Synchronous faults: handled even when inherited as ignored (the kernel
// would not let them be ignored anyway).
const int FaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// Every other signal whose default action ends the process.
const int OtherEndingSignals[] = {
    SIGHUP,    SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};
constexpr int SignalSlots = 128;
bool handled[SignalSlots];  // the ending signals whose handler is ours

template <typename F>
void ForEachEndingSignal(F f) {
    for (int s : FaultSignals) f(s);
    for (int s : OtherEndingSignals) f(s);
#ifdef SIGRTMIN
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) f(s);
#endif
}

long NowMs() {
    struct timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Writes what the terminal takes within limitMs, in pieces small enough
// that even a blocking descriptor with room for output takes them at once.
// Async-signal-safe.
void WriteWithin(const char* p, size_t n, int limitMs) {
    const long end = NowMs() + limitMs;
    while (n > 0) {
        long left = end - NowMs();
        if (left <= 0) return;
        struct pollfd out {
            outFd, POLLOUT, 0
        };
        int ready = poll(&out, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (out.revents & (POLLERR | POLLHUP | POLLNVAL))) return;
        ssize_t w = write(outFd, p, n < 256 ? n : 256);
        if (w < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return;  // the terminal is gone: nothing more to do
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void Append(char* buffer, size_t& length, const char* bytes, size_t n) {
    std::memcpy(buffer + length, bytes, n);
    length += n;
}

// Gives the terminal back; at exit also the window's old size.
// Async-signal-safe.
void GiveBackFor(bool exiting) {
    if (!inOurModes) return;
    inOurModes = 0;
    giveBacks = giveBacks + 1;
    char bytes[sizeof leaveBytes + sizeof restoreSizeBytes + 1];
    size_t length = 0;
    if (frameOpen) Append(bytes, length, &CancelSequence, 1);
    Append(bytes, length, leaveBytes, std::strlen(leaveBytes));
    if (exiting && restoreSizeLength > 0) {
        struct winsize ws {};
        if (ioctl(outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row == grownRows && ws.ws_col == grownCols)
            Append(bytes, length, restoreSizeBytes, restoreSizeLength);
        restoreSizeLength = 0;
    }
    WriteWithin(bytes, length, ModeBytesWaitMs);
    tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

void WakeKeyWait() {
    if (wakePipe[1] >= 0) {
        char b = 0;
        ssize_t r = write(wakePipe[1], &b, 1);
        (void)r;
    }
}

void InstallHandler(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    // While one handler touches the terminal modes, the others wait.
    ForEachEndingSignal([&](int s) { sigaddset(&sa.sa_mask, s); });
    sigaddset(&sa.sa_mask, SIGTSTP);
    sigaddset(&sa.sa_mask, SIGCONT);
    sigaddset(&sa.sa_mask, SIGWINCH);
    // A job stopped from outside may already be in the background when the
    // handler gives the terminal back; with SIGTTOU held that still works
    // instead of stopping the program a second time.
    sigaddset(&sa.sa_mask, SIGTTOU);
    sigaction(sig, &sa, nullptr);
}

void SetDefault(int sig) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
}

void RaiseUnblocked(int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
}

bool InForeground() {
    pid_t foreground = tcgetpgrp(STDIN_FILENO);
    return foreground < 0 || foreground == getpgrp();  // not our controlling terminal: no job control
}

// After a stop: the terminal is ours again only while our process group is
// in the foreground. Continued in the background (bg), the program stops
// again as a read of the terminal would stop it, and takes the terminal on
// the next continue in the foreground (fg).
void TakeBackIfForeground() {
    if (!handlersInstalled || inOurModes) return;
    if (!InForeground()) {
        raise(SIGTTIN);
        return;  // the continue that ends this stop comes as its own SIGCONT
    }
    TakeOver();
    redrawWanted = 1;
    WakeKeyWait();
}

void OnEndingSignal(int sig) {
    int saved = errno;
    GiveBackFor(true);
    // The handler was installed with SA_RESETHAND: the default action is
    // back, so the program ends by this signal (status 128 + sig).
    RaiseUnblocked(sig);
    errno = saved;
}

void OnStop(int) {
    int saved = errno;
    GiveBackFor(false);
    SetDefault(SIGTSTP);
    RaiseUnblocked(SIGTSTP);  // stops here until continued
    // A process group with no shell to continue it is not stopped at all:
    // then the terminal is taken back here at once.
    InstallHandler(SIGTSTP, OnStop, 0);
    TakeBackIfForeground();
    errno = saved;
}

void OnContinue(int) {
    int saved = errno;
    if (inOurModes) {
        // Stopped without giving the terminal up (SIGSTOP): the screen is
        // still there; only the window may have changed meanwhile.
        continueSignals = continueSignals + 1;
        WakeKeyWait();
    } else {
        TakeBackIfForeground();
    }
    errno = saved;
}

void OnResize(int) {
    int saved = errno;
    resizeSignals = resizeSignals + 1;
    WakeKeyWait();
    errno = saved;
}

void AtExit() { GiveBackFor(true); }

void OnTerminate() {
    GiveBackFor(true);
    if (previousTerminate) previousTerminate();
    std::abort();
}

void OpenOutput() {
    if (outFd != STDOUT_FILENO) return;
    char name[256];
    if (ttyname_r(STDOUT_FILENO, name, sizeof name) != 0) return;
    int fd = open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) outFd = fd;
}

void CloseOutput() {
    if (outFd == STDOUT_FILENO) return;
    close(outFd);
    outFd = STDOUT_FILENO;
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

void StartOwning() {
    handlersInstalled = 1;
    static bool hooksSet = false;
    if (!hooksSet) {
        std::atexit(AtExit);
        previousTerminate = std::set_terminate(OnTerminate);
        hooksSet = true;
    }
    OpenOutput();
    for (int s : FaultSignals) handled[s] = true;
    // A signal the program was started with ignored (nohup, a background
    // job of a shell without job control) stays ignored.
    for (int s : OtherEndingSignals) {
        struct sigaction inherited {};
        handled[s] = sigaction(s, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN;
    }
#ifdef SIGRTMIN
    for (int s = SIGRTMIN; s <= SIGRTMAX && s < SignalSlots; ++s) {
        struct sigaction inherited {};
        handled[s] = sigaction(s, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN;
    }
#endif
    ForEachEndingSignal([](int s) {
        if (s < SignalSlots && handled[s]) InstallHandler(s, OnEndingSignal, SA_RESETHAND);
    });
    InstallHandler(SIGTSTP, OnStop, 0);
    InstallHandler(SIGCONT, OnContinue, 0);
    InstallHandler(SIGWINCH, OnResize, 0);
    TakeOver();
}

void StopOwning() {
    GiveBackFor(true);
    handlersInstalled = 0;
    ForEachEndingSignal([](int s) {
        if (s < SignalSlots && handled[s]) SetDefault(s);
        if (s < SignalSlots) handled[s] = false;
    });
    for (int s : {SIGTSTP, SIGCONT, SIGWINCH}) SetDefault(s);
    CloseOutput();
}

bool InOurModes() { return inOurModes; }

void GiveBack() { GiveBackFor(false); }

void TakeOver() {
    if (!handlersInstalled || inOurModes) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &rawModes);
    WriteWithin(enterBytes, std::strlen(enterBytes), ModeBytesWaitMs);
    inOurModes = 1;
}

bool WriteFrame(const std::string& bytes) {
    if (!inOurModes) return false;
    const int round = giveBacks;
    const char* p = bytes.data();
    size_t n = bytes.size();
    frameOpen = 1;
    while (n > 0) {
        if (!inOurModes || giveBacks != round) break;  // given back meanwhile: the rest is stale
        ssize_t w = write(outFd, p, n);
        if (w > 0) {
            p += w;
            n -= static_cast<size_t>(w);
        } else if (w < 0 && errno == EAGAIN) {
            // The terminal is behind: wait for it as long as it takes. A
            // signal still gets through (poll ends with EINTR).
            struct pollfd out {
                outFd, POLLOUT, 0
            };
            if (poll(&out, 1, -1) < 0 && errno != EINTR) break;
            if (out.revents & (POLLERR | POLLHUP | POLLNVAL)) break;
        } else if (!(w < 0 && errno == EINTR)) {
            break;  // the terminal refuses output
        }
    }
    frameOpen = 0;
    return n == 0;
}

void NoteGrowRequest(int oldRows, int oldCols, int rows, int cols) {
    int length = std::snprintf(restoreSizeBytes, sizeof restoreSizeBytes, "\x1b[8;%d;%dt", oldRows, oldCols);
    grownRows = rows;
    grownCols = cols;
    restoreSizeLength =
        length > 0 && static_cast<size_t>(length) < sizeof restoreSizeBytes ? static_cast<size_t>(length) : 0;
}

void EndAsHangUp() {
    GiveBackFor(true);
    SetDefault(SIGHUP);  // even when inherited as ignored: there is no terminal left to run on
    RaiseUnblocked(SIGHUP);
    _exit(128 + SIGHUP);
}

}  // namespace tui::modes
