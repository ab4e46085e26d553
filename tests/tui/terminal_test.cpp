// The terminal backend on a real pseudo-terminal: each case runs in a child
// process whose standard input and output are the pty, and the parent reads
// what it wrote and the terminal modes it left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/terminal.h"

namespace {

const std::string Enter = "\x1b[?1049h";
const std::string Leave = "\x1b[?1049l";

struct PtyRun {
    std::string Output;  // everything the child wrote
    int Status = 0;      // as from waitpid
    termios After{};     // the pty's modes once the child had ended
};

std::string ReadAll(int fd, int quietMs) {
    std::string got;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, quietMs) <= 0) return got;
        char buf[4096];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return got;
        got.append(buf, static_cast<size_t>(n));
    }
}

// Runs body in a child on a fresh 80 x 25 pty. `input` is typed once the
// child has taken the terminal; `whileRunning` runs in the parent then.
PtyRun InPty(const std::function<int()>& body, const std::string& input = "",
             const std::function<void(pid_t, int)>& whileRunning = nullptr, const char* term = "xterm-256color",
             int rows = 25, int cols = 80) {
    PtyRun r;
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        ADD_FAILURE() << "openpty: " << std::strerror(errno);
        return r;
    }
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(master);
        dup2(slave, 0);
        dup2(slave, 1);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        if (term)
            setenv("TERM", term, 1);
        else
            unsetenv("TERM");
        unsetenv("TMUX");  // the tests may themselves run inside a multiplexer
        unsetenv("STY");
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);  // the fatal cases need no core dump
        _exit(body());
    }
    std::string out;
    // Wait until the child is in its own modes before typing.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (out.find(Enter) == std::string::npos && std::chrono::steady_clock::now() < until) {
        out += ReadAll(master, 20);
        int st;
        if (waitpid(pid, &st, WNOHANG) == pid) {
            r.Status = st;
            pid = -1;
            break;
        }
    }
    if (pid > 0) {
        if (!input.empty()) {
            ssize_t w = write(master, input.data(), input.size());
            (void)w;
        }
        if (whileRunning) whileRunning(pid, master);
        // Keep reading while waiting, so the child never blocks on output.
        for (;;) {
            out += ReadAll(master, 20);
            int st;
            pid_t got = waitpid(pid, &st, WNOHANG);
            if (got == pid) {
                r.Status = st;
                break;
            }
        }
    }
    out += ReadAll(master, 20);
    r.Output = out;
    tcgetattr(slave, &r.After);
    close(slave);
    close(master);
    return r;
}

bool Restored(const PtyRun& r) {
    size_t leave = r.Output.rfind(Leave);
    return leave != std::string::npos && r.Output.rfind(Enter) < leave && (r.After.c_lflag & ICANON) &&
           (r.After.c_lflag & ECHO) && (r.After.c_iflag & ICRNL) &&
           r.Output.find("\x1b[?25h", r.Output.rfind(Enter)) != std::string::npos;
}

// Opens the terminal, draws a screen, then leaves by `how`.
int OpenDrawAnd(const std::function<void(tui::Terminal&)>& how) {
    // Never destroyed, like the one in main(): exit() skips its destructor.
    tui::Terminal& t = *new tui::Terminal;
    std::string error;
    if (!t.Open(error)) return 90;
    tui::Scr().SetColour(7, 1);
    tui::Scr().Clear();
    tui::Scr().Locate(24, 32);
    tui::Scr().Print("KORVANE Ver. 9.0");
    tui::Scr().ShowCursor(true);
    t.Flush(tui::Scr());
    how(t);
    return 0;
}

TEST(TerminalPty, EveryWayOutGivesTheTerminalBack) {
    const struct {
        const char* What;
        std::function<void(tui::Terminal&)> How;
        int ExitCode;  // -1: ends by the signal below
        int Signal;
    } cases[] = {
        {"Close", [](tui::Terminal& t) { t.Close(); }, 0, 0},
        {"Close twice",
         [](tui::Terminal& t) {
             t.Close();
             t.Close();
         },
         0, 0},
        {"exit without Close", [](tui::Terminal&) { std::exit(3); }, 3, 0},
        // The handlers stay after Close: a signal then ends the program as
        // its default action would.
        {"SIGTERM after Close",
         [](tui::Terminal& t) {
             t.Close();
             raise(SIGTERM);
         },
         -1, SIGTERM},
        // What an exception escaping main comes to (throwing here would be
        // caught by the test framework in the child).
        {"std::terminate", [](tui::Terminal&) { std::terminate(); }, -1, SIGABRT},
        {"SIGINT", [](tui::Terminal&) { raise(SIGINT); }, -1, SIGINT},
        {"SIGTERM", [](tui::Terminal&) { raise(SIGTERM); }, -1, SIGTERM},
        {"SIGHUP", [](tui::Terminal&) { raise(SIGHUP); }, -1, SIGHUP},
        {"SIGQUIT", [](tui::Terminal&) { raise(SIGQUIT); }, -1, SIGQUIT},
        {"segmentation fault", [](tui::Terminal&) { raise(SIGSEGV); }, -1, SIGSEGV},
    };
    // Every other signal whose default action ends a program.
    std::vector<int> others = {SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGXFSZ, SIGSYS,   SIGTRAP, SIGVTALRM,
                               SIGPROF, SIGPWR,  SIGIO,   SIGBUS,  SIGFPE,  SIGILL,  SIGRTMIN, SIGRTMAX};
    for (int sig : others) {
        PtyRun r = InPty([sig] { return OpenDrawAnd([sig](tui::Terminal&) { raise(sig); }); });
        EXPECT_TRUE(Restored(r)) << strsignal(sig);
        EXPECT_TRUE(WIFSIGNALED(r.Status) && WTERMSIG(r.Status) == sig) << strsignal(sig) << " status " << r.Status;
    }
    for (const auto& c : cases) {
        PtyRun r = InPty([&] { return OpenDrawAnd(c.How); });
        EXPECT_TRUE(Restored(r)) << c.What;
        if (c.ExitCode >= 0) {
            EXPECT_TRUE(WIFEXITED(r.Status) && WEXITSTATUS(r.Status) == c.ExitCode) << c.What << " status " << r.Status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(r.Status) && WTERMSIG(r.Status) == c.Signal) << c.What << " status " << r.Status;
        }
        EXPECT_NE(r.Output.find("KORVANE Ver. 9.0"), std::string::npos) << c.What;
        EXPECT_NE(r.Output.find("\x1b[?7l"), std::string::npos) << c.What << ": autowrap left on";
        EXPECT_NE(r.Output.find("\x1b[0 q", r.Output.rfind(Enter)), std::string::npos) << c.What << ": cursor shape";
    }
}

TEST(TerminalPty, ASignalIgnoredFromTheStartStaysIgnored) {
    // As nohup and shells without job control start programs: the signal
    // is not taken over, so it does not end the program.
    PtyRun r = InPty([] {
        signal(SIGUSR1, SIG_IGN);
        return OpenDrawAnd([](tui::Terminal& t) {
            raise(SIGUSR1);
            t.Close();
            struct sigaction after {};
            sigaction(SIGUSR1, nullptr, &after);
            if (after.sa_handler != SIG_IGN) std::exit(5);
        });
    });
    EXPECT_TRUE(WIFEXITED(r.Status) && WEXITSTATUS(r.Status) == 0) << "status " << r.Status;
    EXPECT_TRUE(Restored(r));
}

TEST(TerminalPty, RefusesUnusableTerminalsWithoutTouchingThem) {
    const struct {
        const char* Term;
        bool StdinIsTty;
    } cases[] = {{"dumb", true}, {nullptr, true}, {"", true}, {"xterm", false}};
    for (const auto& c : cases) {
        PtyRun r = InPty(
            [&] {
                if (!c.StdinIsTty) dup2(open("/dev/null", O_RDONLY), 0);
                tui::Terminal t;
                std::string error;
                if (t.Open(error)) return 1;
                bool oneLine = !error.empty() && error.find('\n') == std::string::npos;
                return oneLine ? 42 : 2;
            },
            "", nullptr, c.Term);
        const char* what = c.Term ? c.Term : "(unset)";
        EXPECT_TRUE(WIFEXITED(r.Status) && WEXITSTATUS(r.Status) == 42) << what << " status " << r.Status;
        EXPECT_EQ(r.Output.find('\x1b'), std::string::npos) << what << ": wrote to the terminal";
        EXPECT_TRUE(r.After.c_lflag & ICANON) << what;
    }
}

TEST(TerminalPty, TooSmallAsksToGrowThenShowsWhatItNeeds) {
    auto drawAndClose = [] { return OpenDrawAnd([](tui::Terminal& t) { t.Close(); }); };
    // The terminal grows when asked: the screen is drawn.
    PtyRun grown = InPty(
        drawAndClose, "",
        [](pid_t, int master) {
            winsize ws{};
            ws.ws_row = 25;
            ws.ws_col = 80;
            ioctl(master, TIOCSWINSZ, &ws);
        },
        "xterm-256color", 24);
    EXPECT_NE(grown.Output.find("\x1b[8;25;80t"), std::string::npos);
    EXPECT_NE(grown.Output.find("KORVANE Ver. 9.0"), std::string::npos);
    EXPECT_EQ(grown.Output.find("needs a terminal"), std::string::npos);
    EXPECT_TRUE(Restored(grown));
    // At exit the window gets its old size back, after the normal screen.
    EXPECT_NE(grown.Output.find("\x1b[8;24;80t", grown.Output.rfind(Leave)), std::string::npos);

    // Ended by a signal: the same.
    PtyRun signalled = InPty([] { return OpenDrawAnd([](tui::Terminal&) { raise(SIGTERM); }); }, "",
                             [](pid_t, int master) {
                                 winsize ws{};
                                 ws.ws_row = 25;
                                 ws.ws_col = 80;
                                 ioctl(master, TIOCSWINSZ, &ws);
                             },
                             "xterm-256color", 24);
    EXPECT_TRUE(WIFSIGNALED(signalled.Status) && WTERMSIG(signalled.Status) == SIGTERM);
    EXPECT_NE(signalled.Output.find("\x1b[8;24;80t", signalled.Output.rfind(Leave)), std::string::npos);

    // Resized by the user after it grew: the user's size stays.
    PtyRun resized = InPty(
        [] {
            return OpenDrawAnd([](tui::Terminal& t) {
                usleep(200000);
                t.Close();
            });
        },
        "",
        [](pid_t, int master) {
            winsize ws{};
            ws.ws_row = 25;
            ws.ws_col = 80;
            ioctl(master, TIOCSWINSZ, &ws);
            usleep(100000);
            ws.ws_row = 40;
            ws.ws_col = 100;
            ioctl(master, TIOCSWINSZ, &ws);
        },
        "xterm-256color", 24);
    EXPECT_EQ(resized.Output.find("\x1b[8;24;80t"), std::string::npos);

    // It does not: the message with both sizes, not the screen.
    PtyRun small = InPty(drawAndClose, "", nullptr, "xterm-256color", 24);
    EXPECT_NE(small.Output.find("needs a terminal of at least 80 x 25"), std::string::npos);
    EXPECT_NE(small.Output.find("This one is 80 x 24"), std::string::npos);
    EXPECT_EQ(small.Output.find("KORVANE Ver. 9.0"), std::string::npos);
    EXPECT_TRUE(Restored(small));
    EXPECT_EQ(small.Output.find("\x1b[8;24;80t"), std::string::npos) << "never grew: nothing to give back";

    // A console is not asked.
    PtyRun console = InPty(drawAndClose, "", nullptr, "linux", 24);
    EXPECT_EQ(console.Output.find("\x1b[8;"), std::string::npos);
    EXPECT_NE(console.Output.find("needs a terminal"), std::string::npos);

    // Narrower than the message: it is wrapped, the sizes whole.
    PtyRun narrow = InPty(drawAndClose, "", nullptr, "linux", 24, 30);
    EXPECT_NE(narrow.Output.find("\x1b[1HKORVANE needs a terminal of at\x1b[2Hleast 80 x 25."), std::string::npos);
    EXPECT_NE(narrow.Output.find("This one is 30 x 24."), std::string::npos);
}

// The line of lines that holds text whole, or -1.
int LineHolding(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

TEST(SizeMessage, WrapsToTheWindowKeepingBothSizesWhole) {
    const std::string whole = "KORVANE needs a terminal of at least 80 x 25.";
    // Where a line fits, it is the one line it always was.
    EXPECT_EQ(tui::SizeMessageLines(24, 80),
              (std::vector<std::string>{whole, "This one is 80 x 24.", "Please make the window larger."}));
    EXPECT_EQ(tui::SizeMessageLines(25, 46)[0], whole);
    EXPECT_EQ(tui::SizeMessageLines(24, 20),
              (std::vector<std::string>{"KORVANE needs a", "terminal of at least", "80 x 25.", "This one is 20 x 24.",
                                        "Please make the", "window larger."}));
    for (int cols = 20; cols < 80; ++cols) {
        for (int rows : {4, 5, 6, 10, 24, 25, 100}) {
            const std::string size = std::to_string(cols) + " x " + std::to_string(rows);
            const std::vector<std::string> lines = tui::SizeMessageLines(rows, cols);
            ASSERT_LE(lines.size(), static_cast<size_t>(rows)) << size;
            std::string joined;
            for (const std::string& line : lines) {
                EXPECT_LE(line.size(), static_cast<size_t>(cols)) << size << ": " << line;
                EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << size << ": '" << line << "'";
                joined += (joined.empty() ? "" : " ") + line;
            }
            const int needed = LineHolding(lines, "80 x 25."), there = LineHolding(lines, size + ".");
            EXPECT_GE(needed, 0) << size;
            EXPECT_GT(there, needed) << size;
            // Nothing but the request to grow is left out, and only where
            // the rows are too few for it.
            EXPECT_EQ(joined.rfind(whole + " This one is " + size + ".", 0), 0u) << size << ": " << joined;
            if (rows >= 10) EXPECT_EQ(joined, whole + " This one is " + size + ". Please make the window larger.");
        }
    }
}

TEST(TerminalPty, SignalFromOutsideWhileWaitingForAKey) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        PtyRun r = InPty([] { return OpenDrawAnd([](tui::Terminal& t) { t.ReadKey(); }); }, "",
                         [sig](pid_t pid, int) {
                             usleep(50000);
                             kill(pid, sig);
                         });
        EXPECT_TRUE(Restored(r)) << sig;
        EXPECT_TRUE(WIFSIGNALED(r.Status) && WTERMSIG(r.Status) == sig) << sig;
    }
}

TEST(TerminalPty, TerminalGoneWhileWaitingForAKey) {
    // The pty is not the child's controlling terminal, so no SIGHUP comes
    // when it closes: the failed read itself must end the program.
    PtyRun r = InPty([] { return OpenDrawAnd([](tui::Terminal& t) { t.ReadKey(); }); }, "",
                     [](pid_t, int master) {
                         usleep(30000);
                         close(master);
                     });
    EXPECT_TRUE(WIFSIGNALED(r.Status) && WTERMSIG(r.Status) == SIGHUP) << "status " << r.Status;
}

// Reads keys until Enter, gives the terminal back, then writes the keys
// and how long the first Esc took as a text line for the parent.
int EchoKeys() {
    static tui::Terminal t;
    std::string error;
    if (!t.Open(error)) return 90;
    std::string got;
    auto start = std::chrono::steady_clock::now();
    int escMs = -1;
    for (;;) {
        int k = t.ReadKey();
        if (k == key::Esc && escMs < 0)
            escMs = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                    .count());
        if (k == key::Enter) break;
        got += std::to_string(k) + ",";
    }
    t.Close();
    std::string line = "\nKEYS:" + got + " ESC-MS:" + std::to_string(escMs) + "\n";
    ssize_t w = write(1, line.data(), line.size());
    (void)w;
    return 0;
}

std::string KeysOf(const PtyRun& r) {
    size_t at = r.Output.find("KEYS:");
    if (at == std::string::npos) return "?";
    size_t end = r.Output.find(' ', at);
    return r.Output.substr(at + 5, end - at - 5);
}

TEST(TerminalPty, KeysFromThePty) {
    // Alt+q (Esc and q in one read) is one key, not Esc and q; an OSC
    // colour reply and an X10 mouse report are nobody's keys.
    PtyRun r = InPty(EchoKeys, "a\x1b[A\x1bOP\x1b[1;5F\x7f\x03q\x1bq\x1b]11;rgb:0000/0000/aaaa\x07\x1b[M !!z\r");
    EXPECT_EQ(KeysOf(r), "97," + std::to_string(key::Up) + "," + std::to_string(key::F(1)) + "," +
                             std::to_string(key::CtrlEnd) + ",8,3,113," + std::to_string(key::Alt) + ",122,");
    EXPECT_TRUE(Restored(r));
}

TEST(TerminalPty, ASequenceSplitByASlowLinkIsStillOneKey) {
    const struct {
        const char* Escdelay;  // nullptr: unset
        int GapMs;             // between the Esc and the rest of the key
        std::string Rest;
        std::string Keys;
    } cases[] = {
        {nullptr, 40, "[A\r", std::to_string(key::Up) + ","},
        {"", 40, "[A\r", std::to_string(key::Up) + ","},
        {"300", 200, "[A\r", std::to_string(key::Up) + ","},
        {"10", 80, "[A\r", "27,91,65,"},  // a short wait asked for: Esc, [ and A
        // Alt+q split: one key, which no screen acts on, not Esc and q.
        {nullptr, 40, "q\r", std::to_string(key::Alt) + ","},
        {nullptr, 250, "q\r", "27,113,"},  // q typed after the wait
    };
    for (const auto& c : cases) {
        PtyRun r = InPty(
            [&] {
                if (c.Escdelay)
                    setenv("ESCDELAY", c.Escdelay, 1);
                else
                    unsetenv("ESCDELAY");
                return EchoKeys();
            },
            "",
            [&](pid_t, int master) {
                ssize_t w = write(master, "\x1b", 1);
                usleep(static_cast<useconds_t>(c.GapMs) * 1000);
                w = write(master, c.Rest.data(), c.Rest.size());
                (void)w;
            });
        EXPECT_EQ(KeysOf(r), c.Keys) << (c.Escdelay ? c.Escdelay : "(unset)") << " gap " << c.GapMs;
    }
}

// Draws a screen whose every cell differs from the last one's, with the
// number of the frame in it, `frames` times (0: for ever).
void DrawChangingFrames(tui::Terminal& t, int frames) {
    for (int i = 0; frames == 0 || i < frames; ++i) {
        tui::Scr().SetColour(7, static_cast<uint8_t>(i % 2));
        for (int row = 1; row <= 25; ++row) {
            tui::Scr().Locate(row, 1);
            tui::Scr().Print(std::string(80, static_cast<char>('A' + i % 26)));
        }
        char mark[24];
        std::snprintf(mark, sizeof mark, "FRAME-%03d", i);
        tui::Scr().Locate(12, 30);
        tui::Scr().Print(mark);
        t.Flush(tui::Scr());
    }
}

TEST(TerminalPty, SigtermEndsTheProgramWhenTheTerminalStopsReading) {
    long endedAfterMs = -1;
    PtyRun r = InPty(
        [] {
            return OpenDrawAnd([](tui::Terminal& t) {
                usleep(100000);  // the parent has read the start and stopped reading
                DrawChangingFrames(t, 0);
            });
        },
        "",
        [&](pid_t pid, int) {
            usleep(500000);  // not reading: the terminal's buffer fills and output stalls
            auto sent = std::chrono::steady_clock::now();
            kill(pid, SIGTERM);
            for (int i = 0; i < 300; ++i) {
                siginfo_t info{};
                if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                    info.si_pid == pid) {
                    endedAfterMs = static_cast<long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent)
                            .count());
                    return;
                }
                usleep(10000);
            }
            kill(pid, SIGKILL);
        });
    EXPECT_GE(endedAfterMs, 0) << "still running 3 s after SIGTERM";
    EXPECT_LT(endedAfterMs, 1200);
    EXPECT_TRUE(WIFSIGNALED(r.Status) && WTERMSIG(r.Status) == SIGTERM) << "status " << r.Status;
    EXPECT_TRUE((r.After.c_lflag & ICANON) && (r.After.c_lflag & ECHO)) << "terminal modes not given back";
}

TEST(TerminalPty, NoFrameIsLostOnATerminalLeftNonBlocking) {
    // An earlier program left the terminal in O_NONBLOCK; the terminal
    // reads slowly (here: not at all for a while), so writes meet EAGAIN.
    PtyRun r = InPty(
        [] {
            fcntl(1, F_SETFL, fcntl(1, F_GETFL) | O_NONBLOCK);
            return OpenDrawAnd([](tui::Terminal& t) {
                usleep(100000);  // the parent has read the start and stopped reading
                DrawChangingFrames(t, 80);
                t.Close();
            });
        },
        "", [](pid_t, int) { usleep(400000); });
    EXPECT_TRUE(WIFEXITED(r.Status) && WEXITSTATUS(r.Status) == 0) << "status " << r.Status;
    for (int i = 0; i < 80; ++i) {
        char mark[24];
        std::snprintf(mark, sizeof mark, "FRAME-%03d", i);
        ASSERT_NE(r.Output.find(mark), std::string::npos) << mark << " never reached the terminal";
    }
    EXPECT_TRUE(Restored(r));
}

// Draws, then reads keys until Enter, drawing before each read as the
// program does.
int DrawAndReadKeysUntilEnter() {
    return OpenDrawAnd([](tui::Terminal& t) {
        while (t.ReadKey() != key::Enter) t.Flush(tui::Scr());
        t.Close();
    });
}

TEST(TerminalPty, NothingIsWrittenWhenTheScreenOnTheTerminalIsStillRight) {
    std::string afterResize, afterContinue, afterStopContinue, afterSuspend;
    PtyRun r = InPty(DrawAndReadKeysUntilEnter, "", [&](pid_t pid, int master) {
        ReadAll(master, 100);
        auto signalAndRead = [&](std::initializer_list<int> sigs) {
            for (int sig : sigs) {
                kill(pid, sig);
                usleep(30000);
            }
            return ReadAll(master, 150);
        };
        afterResize = signalAndRead({SIGWINCH});  // the size did not change
        afterContinue = signalAndRead({SIGCONT});
        afterStopContinue = signalAndRead({SIGSTOP, SIGCONT});
        // A real suspend gives the terminal up: all of it comes back.
        kill(pid, SIGTSTP);
        for (int i = 0; i < 20; ++i) {
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
                break;
            usleep(10000);
        }
        kill(pid, SIGCONT);
        afterSuspend = ReadAll(master, 150);
        ssize_t w = write(master, "\r", 1);
        (void)w;
    });
    EXPECT_EQ(afterResize, "");
    EXPECT_EQ(afterContinue, "");
    EXPECT_EQ(afterStopContinue, "");
    EXPECT_NE(afterSuspend.find(Leave), std::string::npos);
    EXPECT_NE(afterSuspend.find("KORVANE Ver. 9.0", afterSuspend.find(Enter)), std::string::npos);
    EXPECT_TRUE(Restored(r));
}

TEST(TerminalPty, KeysAlreadyTypedAreReadBeforeAFrameIsDrawn) {
    // The keys are all waiting before the first read: 20 Down keys and a
    // paste of 3000 characters the screen refuses, each with a bell. One
    // frame shows the end of it, with one bell.
    std::string input;
    for (int i = 0; i < 20; ++i) input += "\x1b[B";
    input += std::string(3000, 'x');
    long lateFrameMs = -1;
    PtyRun r = InPty(
        [] {
            return OpenDrawAnd([](tui::Terminal& t) {
                usleep(300000);
                int downs = 0;
                for (;;) {
                    char count[24];
                    std::snprintf(count, sizeof count, "DOWNS %02d", downs);
                    tui::Scr().Locate(3, 3);
                    tui::Scr().Print(count);
                    t.Flush(tui::Scr());
                    int k = t.ReadKey();
                    if (k == key::Enter) break;
                    if (k == key::Down) ++downs;
                    if (k == 'x') t.Beep();
                }
                t.Close();
            });
        },
        input,
        [&](pid_t, int master) {
            std::string seen;
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (seen.find("DOWNS 20") == std::string::npos && std::chrono::steady_clock::now() < until)
                seen += ReadAll(master, 20);
            seen += ReadAll(master, 100);
            EXPECT_EQ(seen.find("DOWNS 07"), std::string::npos) << "a frame for each key";
            EXPECT_EQ(std::count(seen.begin(), seen.end(), '\a'), 1) << "one bell per frame";
            // One more key on its own: its frame is not held back.
            auto sent = std::chrono::steady_clock::now();
            ssize_t w = write(master, "\x1b[B", 3);
            (void)w;
            std::string late;
            // The frame changes "20" to "21": any bytes at all are that frame.
            while (late.empty() && std::chrono::steady_clock::now() < until + std::chrono::seconds(1))
                late += ReadAll(master, 1);
            lateFrameMs = static_cast<long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count());
            w = write(master, "\r", 1);
        });
    EXPECT_GE(lateFrameMs, 0);
    EXPECT_LT(lateFrameMs, 50) << "a lone key's frame waited";
    EXPECT_TRUE(Restored(r));
}

TEST(TerminalPty, LoneEscIsToldApartWithinAShortWait) {
    // Esc alone, Enter 300 ms later: the Esc comes out after the short wait,
    // not held back until the next byte.
    PtyRun r = InPty(EchoKeys, "", [](pid_t, int master) {
        ssize_t w = write(master, "\x1b", 1);
        usleep(300000);
        w = write(master, "\r", 1);
        (void)w;
    });
    EXPECT_EQ(KeysOf(r), "27,");
    size_t at = r.Output.find("ESC-MS:");
    ASSERT_NE(at, std::string::npos);
    int ms = std::atoi(r.Output.c_str() + at + 7);
    EXPECT_GE(ms, 0);
    EXPECT_LT(ms, 200) << "Esc waited for the next key";
}

}  // namespace
