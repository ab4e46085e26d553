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

namespace {

// All the terminal's state; only this file's code changes it.
TerminalState state;

// Put before the leave bytes when a frame was cut off part way: CAN ends
// any escape sequence the terminal is in the middle of.
const char CancelSequence = '\x18';

// How long giving the terminal back or taking it may wait for a terminal
// that does not read.
constexpr int ModeBytesWaitMs = 500;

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
// The ending signals that are not faults, the real-time ones included.
template <typename F>
void ForEachOtherEndingSignal(F f) {
    for (int s : OtherEndingSignals) f(s);
#ifdef SIGRTMIN
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) f(s);
#endif
}

template <typename F>
void ForEachEndingSignal(F f) {
    for (int s : FaultSignals) f(s);
    ForEachOtherEndingSignal(f);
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
            state.Output.Fd, POLLOUT, 0
        };
        int ready = poll(&out, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (out.revents & (POLLERR | POLLHUP | POLLNVAL))) return;
        ssize_t w = write(state.Output.Fd, p, n < 256 ? n : 256);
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
    if (!state.Modes.Ours) return;
    state.Modes.Ours = 0;
    state.Modes.GiveBacks = state.Modes.GiveBacks + 1;
    OutputState& out = state.Output;
    char bytes[sizeof out.LeaveBytes + sizeof out.RestoreSizeBytes + 1];
    size_t length = 0;
    if (out.FrameOpen) Append(bytes, length, &CancelSequence, 1);
    Append(bytes, length, out.LeaveBytes, std::strlen(out.LeaveBytes));
    if (exiting && out.RestoreSizeLength > 0) {
        struct winsize ws {};
        if (ioctl(out.Fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row == out.GrownRows && ws.ws_col == out.GrownCols)
            Append(bytes, length, out.RestoreSizeBytes, out.RestoreSizeLength);
        out.RestoreSizeLength = 0;
    }
    WriteWithin(bytes, length, ModeBytesWaitMs);
    tcsetattr(STDIN_FILENO, TCSANOW, &state.Modes.Saved);
}

void WakeKeyWait() {
    if (state.Wake.Write >= 0) {
        char b = 0;
        ssize_t r = write(state.Wake.Write, &b, 1);
        (void)r;
    }
}

// The signals held while a handler of ours runs: while one handler touches
// the terminal modes, the others wait. Async-signal-safe.
sigset_t HandlerMask() {
    sigset_t mask;
    sigemptyset(&mask);
    ForEachEndingSignal([&](int s) { sigaddset(&mask, s); });
    sigaddset(&mask, SIGTSTP);
    sigaddset(&mask, SIGCONT);
    sigaddset(&mask, SIGWINCH);
    // A job stopped from outside may already be in the background when the
    // handler gives the terminal back; with SIGTTOU held that still works
    // instead of stopping the program a second time.
    sigaddset(&mask, SIGTTOU);
    return mask;
}

// Sets a handler in one call, which also gives the action it replaces.
void InstallHandler(int sig, void (*handler)(int), int flags, struct sigaction* replaced = nullptr) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sa.sa_mask = HandlerMask();
    sigaction(sig, &sa, replaced);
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
    if (!state.Signals.Installed || state.Modes.Ours) return;
    if (!InForeground()) {
        raise(SIGTTIN);
        return;  // the continue that ends this stop comes as its own SIGCONT
    }
    TakeOver();
    state.Signals.RedrawWanted = 1;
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
    if (state.Modes.Ours) {
        // Stopped without giving the terminal up (SIGSTOP): the screen is
        // still there; only the window may have changed meanwhile.
        state.Signals.Continues = state.Signals.Continues + 1;
        WakeKeyWait();
    } else {
        TakeBackIfForeground();
    }
    errno = saved;
}

void OnResize(int) {
    int saved = errno;
    state.Signals.Resizes = state.Signals.Resizes + 1;
    WakeKeyWait();
    errno = saved;
}

void AtExit() { GiveBackFor(true); }

void OnTerminate() {
    GiveBackFor(true);
    if (state.Signals.PreviousTerminate) state.Signals.PreviousTerminate();
    std::abort();
}

void OpenOutput() {
    if (state.Output.Fd != STDOUT_FILENO) return;
    char name[256];
    if (ttyname_r(STDOUT_FILENO, name, sizeof name) != 0) return;
    int fd = open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) state.Output.Fd = fd;
}

void CloseOutput() {
    if (state.Output.Fd == STDOUT_FILENO) return;
    close(state.Output.Fd);
    state.Output.Fd = STDOUT_FILENO;
}

}  // namespace

const SignalState& Signals() { return state.Signals; }

int WakeFd() { return state.Wake.Read; }

bool TakeRedrawWanted() {
    if (!state.Signals.RedrawWanted) return false;
    state.Signals.RedrawWanted = 0;
    return true;
}

void SetScreenBytes(const std::string& enter, const std::string& leave) {
    OutputState& out = state.Output;
    if (enter.size() < sizeof out.EnterBytes) std::memcpy(out.EnterBytes, enter.c_str(), enter.size() + 1);
    if (leave.size() < sizeof out.LeaveBytes) std::memcpy(out.LeaveBytes, leave.c_str(), leave.size() + 1);
}

bool ReadModes(std::string& error) {
    if (tcgetattr(STDIN_FILENO, &state.Modes.Saved) != 0) {
        error = std::string("cannot read the terminal settings: ") + std::strerror(errno);
        return false;
    }
    state.Modes.Raw = state.Modes.Saved;
    state.Modes.Raw.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
    state.Modes.Raw.c_oflag &= ~OPOST;
    state.Modes.Raw.c_cflag |= CS8;
    // ISIG off: Ctrl+C and Ctrl+\ are keys, so only Quit ends the program;
    // Ctrl+Z comes in as a key too and suspends (see ReadKey).
    state.Modes.Raw.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
    state.Modes.Raw.c_cc[VMIN] = 1;
    state.Modes.Raw.c_cc[VTIME] = 0;
    return true;
}

bool MakeWakePipe(std::string& error) {
    if (state.Wake.Read >= 0) return true;
    int ends[2];
    if (pipe(ends) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    state.Wake.Read = ends[0];
    state.Wake.Write = ends[1];
    for (int fd : ends) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

void StartOwning() {
    state.Signals.Installed = 1;
    if (!state.Signals.HooksSet) {
        std::atexit(AtExit);
        state.Signals.PreviousTerminate = std::set_terminate(OnTerminate);
        state.Signals.HooksSet = true;
    }
    OpenOutput();
    for (int s : FaultSignals) InstallHandler(s, OnEndingSignal, SA_RESETHAND);
    // A signal the program was started with ignored (nohup, a background
    // job of a shell without job control) stays ignored: the call that
    // sets our handler tells, and the ignoring is put back. The signals are
    // held meanwhile: one that comes in between waits, and is dropped when
    // the ignoring is back, instead of ending the program.
    sigset_t held, was;
    sigemptyset(&held);
    ForEachOtherEndingSignal([&](int s) { sigaddset(&held, s); });
    sigprocmask(SIG_BLOCK, &held, &was);
    ForEachOtherEndingSignal([](int s) {
        struct sigaction inherited {};
        InstallHandler(s, OnEndingSignal, SA_RESETHAND, &inherited);
        if (inherited.sa_handler == SIG_IGN) sigaction(s, &inherited, nullptr);
    });
    sigprocmask(SIG_SETMASK, &was, nullptr);
    InstallHandler(SIGTSTP, OnStop, 0);
    InstallHandler(SIGCONT, OnContinue, 0);
    InstallHandler(SIGWINCH, OnResize, 0);
    TakeOver();
}

// The handlers stay: with the terminal given back they do no more than the
// default actions (the signal still ends or stops the program), and the
// process that is ending need not spend a call on each of them.
void StopOwning() {
    GiveBackFor(true);
    state.Signals.Installed = 0;
    CloseOutput();
}

bool InOurModes() { return state.Modes.Ours; }

void GiveBack() { GiveBackFor(false); }

void TakeOver() {
    if (!state.Signals.Installed || state.Modes.Ours) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &state.Modes.Raw);
    WriteWithin(state.Output.EnterBytes, std::strlen(state.Output.EnterBytes), ModeBytesWaitMs);
    state.Modes.Ours = 1;
}

bool WriteFrame(const std::string& bytes) {
    if (!state.Modes.Ours) return false;
    const int round = state.Modes.GiveBacks;
    const char* p = bytes.data();
    size_t n = bytes.size();
    state.Output.FrameOpen = 1;
    while (n > 0) {
        if (!state.Modes.Ours || state.Modes.GiveBacks != round) break;  // given back meanwhile: the rest is stale
        ssize_t w = write(state.Output.Fd, p, n);
        if (w > 0) {
            p += w;
            n -= static_cast<size_t>(w);
        } else if (w < 0 && errno == EAGAIN) {
            // The terminal is behind: wait for it as long as it takes. A
            // signal still gets through (poll ends with EINTR).
            struct pollfd out {
                state.Output.Fd, POLLOUT, 0
            };
            if (poll(&out, 1, -1) < 0 && errno != EINTR) break;
            if (out.revents & (POLLERR | POLLHUP | POLLNVAL)) break;
        } else if (!(w < 0 && errno == EINTR)) {
            break;  // the terminal refuses output
        }
    }
    state.Output.FrameOpen = 0;
    return n == 0;
}

void NoteGrowRequest(int oldRows, int oldCols, int rows, int cols) {
    OutputState& out = state.Output;
    int length = std::snprintf(out.RestoreSizeBytes, sizeof out.RestoreSizeBytes, "\x1b[8;%d;%dt", oldRows, oldCols);
    out.GrownRows = rows;
    out.GrownCols = cols;
    out.RestoreSizeLength =
        length > 0 && static_cast<size_t>(length) < sizeof out.RestoreSizeBytes ? static_cast<size_t>(length) : 0;
}

void EndAsHangUp() {
    GiveBackFor(true);
    SetDefault(SIGHUP);  // even when inherited as ignored: there is no terminal left to run on
    RaiseUnblocked(SIGHUP);
    _exit(128 + SIGHUP);
}

}  // namespace tui::modes
