// Measurements of the program, printed as plain figures.
//
//   bench session         the scripted session of session.h: processor time
//                         per keystroke, and the bytes the terminal output
//                         writes per keystroke against the least the changed
//                         cells need, in both colour schemes
//   bench pty KORVANE     the real program in a pseudo-terminal: time from
//                         start to the first full frame, bytes per keystroke
//                         end to end, processor time while idle, peak memory
//   bench process KORVANE [PEER]
//                         the whole process as a user sees it, and the same
//                         for the ncurses peer when given: bytes of each
//                         transition, processor time per key with the
//                         system calls, system calls per key, key to last
//                         byte
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/colours.h"
#include "shell/form.h"
#include "tests/bench/session.h"
#include "tui/ansi_output.h"
#include "tui/cp437.h"
#include "tui/headless.h"
#include "tui/screen.h"
#include "tui/window.h"

using namespace shell;

namespace {

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool Blank(uint8_t ch) { return ch == ' ' || ch == 0; }

// What a frame's bytes are spent on.
struct Spent {
    long Text = 0, Moves = 0, Colours = 0, Erases = 0, Other = 0;
    void Add(const std::string& bytes) {
        size_t i = 0;
        while (i < bytes.size()) {
            if (bytes[i] != '\x1b') {
                ++Text, ++i;
                continue;
            }
            size_t end = i + 2;
            while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
            long n = static_cast<long>(end + 1 - i);
            char final = end < bytes.size() ? bytes[end] : 0;
            if (final == 'm')
                Colours += n;
            else if (final == 'X')
                Erases += n;
            else if (std::strchr("HCDGdABEF", final) && bytes[i + 2] != '?')
                Moves += n;
            else
                Other += n;
            i = end + 1;
        }
    }
};

// The headless backend, three ways: keys only (the program's own work),
// keys and the terminal output built for every frame (what the real
// backend does short of the write), and measuring that output.
class SessionRun : public tui::Headless {
public:
    enum Mode { Logic, Encode, Measure };
    SessionRun(const bench::Script& script, Mode mode, bool sixteen, bool erase = true)
        : KeyTimes(script.Keys.size(), 0.0), follower_(script), mode_(mode), out_(sixteen, erase) {
        for (int k : script.Keys) Key(k);
    }

    void Flush(const tui::Screen& s) override {
        if (mode_ == Logic) return;
        std::string bytes = out_.Frame(s);
        if (mode_ == Encode) {
            sink_ += bytes.size();
            return;
        }
        if (frames_++ == 0) {
            FirstBytes = static_cast<long>(bytes.size());
        } else {
            long least = 0;
            for (int r = 1; r <= tui::Rows; ++r)
                for (int c = 1; c <= tui::Cols; ++c) {
                    const tui::Cell& now = s.At(r, c);
                    const tui::Cell& was = last_[(r - 1) * tui::Cols + c - 1];
                    if (now == was) continue;
                    if (Blank(now.Ch) && Blank(was.Ch) && (now.Attr & 0xF0) == (was.Attr & 0xF0)) {
                        ++UnseenChanges;  // a blank's foreground does not show
                        continue;
                    }
                    ++ChangedCells;
                    std::string glyph;
                    tui::AppendCp437AsUtf8(glyph, now.Ch);
                    least += static_cast<long>(glyph.size());
                }
            Written += static_cast<long>(bytes.size());
            LeastBytes += least;
            SpentOn.Add(bytes);
            ++Flushes;
        }
        last_.assign(&s.At(1, 1), &s.At(1, 1) + tui::Rows * tui::Cols);
    }

    int ReadKey() override {
        if (TimeKeys && KeysRead > 0) KeyTimes[KeysRead - 1] = Seconds(CLOCK_THREAD_CPUTIME_ID) - lastKey_;
        if (mode_ == Measure) Check();
        int k = Headless::ReadKey();
        if (TimeKeys) lastKey_ = Seconds(CLOCK_THREAD_CPUTIME_ID);
        return k;
    }

    long FirstBytes = 0, Written = 0, LeastBytes = 0, ChangedCells = 0, UnseenChanges = 0, Flushes = 0;
    Spent SpentOn;
    bool TimeKeys = false;
    std::vector<double> KeyTimes;  // processor time from each key to the next read
    std::string Failure;

private:
    void Check() {
        std::string lacking = follower_.AtKey(static_cast<size_t>(KeysRead), Dump());
        if (Failure.empty() && !lacking.empty()) {
            Failure = lacking + ":\n";
            for (int r = 1; r <= tui::Rows; ++r) {
                for (unsigned char ch : Row(r)) tui::AppendCp437AsUtf8(Failure, ch);
                Failure += '\n';
            }
        }
    }

    bench::Follower follower_;
    Mode mode_;
    tui::AnsiOutput out_;
    std::vector<tui::Cell> last_;
    int frames_ = 0;
    size_t sink_ = 0;
    double lastKey_ = 0;
};

void Reset(bool colour) {
    Colours = colour ? ColourSchemeColour : ColourSchemeMono;
    tui::CloseWindow(0);
    ResetForm();
}

// One run of the session; false (with the reason printed) if it did not
// go where the script says.
bool RunOnce(SessionRun& run, bool colour) {
    Reset(colour);
    bool returned = run.Run(RunKorvane);
    if (!run.Failure.empty()) {
        std::fprintf(stderr, "session went astray: %s\n", run.Failure.c_str());
        return false;
    }
    if (!returned || run.Pending() != 0) {
        std::fprintf(stderr, "session did not end with Quit (%zu keys left)\n", run.Pending());
        return false;
    }
    return true;
}

// Processor time per keystroke: the session repeated for about a second;
// the median session and the quickest (the least disturbed by the rest of
// the machine), each divided by the keystrokes.
struct CpuFigures {
    double Median = 0, Least = 0;
    int Sessions = 0;
};

CpuFigures CpuPerKey(const bench::Script& script, SessionRun::Mode mode, bool colour) {
    std::vector<double> times;
    double start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    do {
        SessionRun run(script, mode, true);
        double before = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        RunOnce(run, colour);
        times.push_back((Seconds(CLOCK_PROCESS_CPUTIME_ID) - before) / static_cast<double>(script.Keys.size()));
    } while (Seconds(CLOCK_PROCESS_CPUTIME_ID) - start < 1.0 || times.size() < 5);
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), static_cast<int>(times.size())};
}

const char* KeyName(int k) {
    static char buf[16];
    if (k == key::Enter) return "Enter";
    if (k == key::Esc) return "Esc";
    if (k == key::PgDn) return "PgDn";
    if (k == key::PgUp) return "PgUp";
    if (k == key::End) return "End";
    if (k == key::Home) return "Home";
    if (key::IsFunctionKey(k)) {
        std::snprintf(buf, sizeof buf, "F%d", key::ScanOrChar(k) - 58);
        return buf;
    }
    if (key::IsExtended(k)) return "an arrow or edit key";
    std::snprintf(buf, sizeof buf, "'%c'", k);
    return buf;
}

int SessionBench() {
    char dir[] = "/tmp/korvane-bench-XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
    const bench::Script script = bench::Session();

    std::printf("session: %zu keystrokes, every calculator with its worked example, reference tables paged\n",
                script.Keys.size());
    std::printf(
        "minimum = the UTF-8 bytes of the glyphs of the cells that look different from the last\n"
        "          frame: a new character, background or blinking, or a new foreground on a glyph\n"
        "          (a blank whose foreground alone changed looks the same and is not counted);\n"
        "          cursor moves and colour changes count 0\n");
    std::printf(
        "written = every byte the terminal output makes for those frames (moves, colours,\n"
        "          cursor shape and visibility included); the first frame is counted apart\n");
    const struct {
        bool Colour, Sixteen, Erase;
    } cases[] = {{false, true, true}, {true, true, true}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        SessionRun run(script, SessionRun::Measure, c.Sixteen, c.Erase);
        if (!RunOnce(run, c.Colour)) return 1;
        double ratio = run.LeastBytes ? double(run.Written) / double(run.LeastBytes) : 0.0;
        std::printf("\n%s scheme, %s terminal%s: first frame %ld bytes\n", c.Colour ? "colour" : "mono",
                    c.Sixteen ? "16-colour" : "8-colour", c.Erase ? "" : ", erasing (ECH) off", run.FirstBytes);
        std::printf(
            "  %ld frames, %ld cells changed (and %ld unseen changes of blanks), minimum %ld bytes,\n"
            "  written %ld bytes: %.3fx the minimum (target 1.2x: %s)\n",
            run.Flushes, run.ChangedCells, run.UnseenChanges, run.LeastBytes, run.Written, ratio,
            ratio <= 1.2 ? "met" : "not met");
        std::printf("  per keystroke: %.1f bytes written, %.1f minimum, %.1f cells changed\n",
                    double(run.Written) / double(run.Flushes), double(run.LeastBytes) / double(run.Flushes),
                    double(run.ChangedCells) / double(run.Flushes));
        std::printf("  spent on: text %ld, cursor moves %ld, colours %ld, erasing %ld, cursor shape/visibility %ld\n",
                    run.SpentOn.Text, run.SpentOn.Moves, run.SpentOn.Colours, run.SpentOn.Erases, run.SpentOn.Other);
    }

    std::printf("\nprocessor time per keystroke (CLOCK_PROCESS_CPUTIME_ID; median session of those run in 1 s):\n");
    for (bool colour : {false, true}) {
        CpuFigures logic = CpuPerKey(script, SessionRun::Logic, colour);
        CpuFigures full = CpuPerKey(script, SessionRun::Encode, colour);
        std::printf(
            "  %s scheme: the program alone %.2f us (quickest session %.2f, %d sessions);\n"
            "               with the terminal output %.2f us (quickest %.2f, %d sessions)\n",
            colour ? "colour" : "mono  ", logic.Median * 1e6, logic.Least * 1e6, logic.Sessions, full.Median * 1e6,
            full.Least * 1e6, full.Sessions);
    }

    // The slowest single keystroke: for each key the least time over the
    // repetitions (the noise of the machine only adds), then the largest.
    for (SessionRun::Mode mode : {SessionRun::Logic, SessionRun::Encode}) {
        std::vector<double> best(script.Keys.size(), 1e9);
        for (int i = 0; i < 50; ++i) {
            SessionRun run(script, mode, true);
            run.TimeKeys = true;
            RunOnce(run, true);
            for (size_t k = 0; k < best.size(); ++k) best[k] = std::min(best[k], run.KeyTimes[k]);
        }
        best.pop_back();  // the last key ends the program: no read follows it
        size_t worst = static_cast<size_t>(std::max_element(best.begin(), best.end()) - best.begin());
        std::printf("  slowest keystroke, colour scheme, %s: %.1f us (key %zu, %s; least of 50 sessions)\n",
                    mode == SessionRun::Logic ? "the program alone" : "with the terminal output", best[worst] * 1e6,
                    worst + 1, KeyName(script.Keys[worst]));
    }

    std::remove("korvane9.ini");
    if (chdir("/") != 0 || rmdir(dir) != 0) std::perror("cleanup");
    return 0;
}

// Reads what the program writes until `text` shows up or the time runs out.
bool ReadUntil(int fd, std::string& got, const char* text, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (got.find(text) == std::string::npos) {
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, left) <= 0) continue;
        char buf[4096];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        got.append(buf, static_cast<size_t>(n));
    }
    return true;
}

// Reads until nothing has come for `quietMs`.
long Drain(int fd, int quietMs) {
    long total = 0;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, quietMs) <= 0) return total;
        char buf[4096];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return total;
        total += n;
    }
}

// User plus system time of a process in clock ticks, from /proc.
long CpuTicks(pid_t pid) {
    std::string path = "/proc/" + std::to_string(pid) + "/stat";
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return 0;
    char buf[1024];
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    const char* p = std::strrchr(buf, ')');  // the name may hold blanks
    long utime = 0, stime = 0;
    if (p) std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime);
    return utime + stime;
}

pid_t Start(const char* program, const char* dir, int& master) {
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
    if (pid == 0) {
        if (chdir(dir) != 0) _exit(126);
        setenv("TERM", "xterm-256color", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The desktop's last cell is its bottom right corner (U+255D): once that
// has come, every cell of the first frame has been written.
const char LastCellOfDesktop[] = "\xe2\x95\x9d";

// Start to first full frame, over a number of starts: the median and the
// slowest.
bool StartTimes(const char* program, const char* dir, double& median, double& slowest, long& frameBytes) {
    std::vector<double> times;
    for (int i = 0; i < 21; ++i) {
        int master = -1;
        auto start = std::chrono::steady_clock::now();
        pid_t pid = Start(program, dir, master);
        if (pid < 0) return false;
        std::string got;
        bool ok = ReadUntil(master, got, "KORVANE Ver. 9.0", 5000) && ReadUntil(master, got, LastCellOfDesktop, 5000);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        frameBytes = static_cast<long>(got.size());
        kill(pid, SIGTERM);
        Drain(master, 50);
        waitpid(pid, nullptr, 0);
        close(master);
        if (!ok) return false;
    }
    std::sort(times.begin(), times.end());
    median = times[times.size() / 2];
    slowest = times.back();
    return true;
}

int PtyBench(const char* program) {
    char dir[] = "/tmp/korvane-bench-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    double median = 0, slowest = 0;
    long frameBytes = 0;
    if (!StartTimes(program, dir, median, slowest, frameBytes)) {
        std::fprintf(stderr, "no full desktop within 5 s\n");
        return 1;
    }

    int master = -1;
    pid_t pid = Start(program, dir, master);
    std::string got;
    if (pid < 0 || !ReadUntil(master, got, LastCellOfDesktop, 5000)) {
        std::fprintf(stderr, "no desktop within 5 s\n");
        return 1;
    }
    Drain(master, 100);

    // Idle: the program waits for a key without using the processor.
    long before = CpuTicks(pid);
    usleep(1000000);
    long idleTicks = CpuTicks(pid) - before;

    // Keys one at a time; each answer is read until the output goes quiet.
    // clang-format off
    const char* keys[] = {"G", "\x1b[B", "\x1b[B", "\x1b[A", "\x1b", "\x1b[C", "\x1b[C", "\x1b[D", "\x1b",
                          "G", "B", "1", "2", "\r", "3", "\r", "\x1b"};
    // clang-format on
    long bytes = 0;
    int count = 0;
    for (const char* k : keys) {
        if (write(master, k, std::strlen(k)) < 0) break;
        bytes += Drain(master, 80);
        ++count;
    }
    if (write(master, "Q", 1) < 0 || (Drain(master, 80), write(master, "Q", 1)) < 0) std::perror("write");
    Drain(master, 200);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    close(master);
    std::string ini = std::string(dir) + "/korvane9.ini";
    std::remove(ini.c_str());
    rmdir(dir);

    std::printf("start to first full frame: %.1f ms median, %.1f ms slowest of 21 starts (%ld bytes)\n", median,
                slowest, frameBytes);
    std::printf("end to end: %d keystrokes, %.1f bytes each\n", count, double(bytes) / count);
    std::printf("processor time while idle for 1 s: %.0f ms\n",
                double(idleTicks) * 1000.0 / double(sysconf(_SC_CLK_TCK)));
    std::printf("peak memory (max RSS): %ld KiB\n", ru.ru_maxrss);
    std::printf("exit status: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}

// Reads until nothing has come for `quietMs`, keeping what came; the time
// of the last byte.
std::string DrainKept(int fd, int quietMs, std::chrono::steady_clock::time_point& last) {
    std::string got;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, quietMs) <= 0) return got;
        char buf[4096];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return got;
        got.append(buf, static_cast<size_t>(n));
        last = std::chrono::steady_clock::now();
    }
}

// Reads until nothing has come for `quietMs`; the time of the last byte.
long DrainTimed(int fd, int quietMs, std::chrono::steady_clock::time_point& last) {
    return static_cast<long>(DrainKept(fd, quietMs, last).size());
}

// Processor time of a process, user and system, in nanoseconds (the
// scheduler's own count, not clock ticks).
double CpuNanoseconds(pid_t pid) {
    std::string path = "/proc/" + std::to_string(pid) + "/schedstat";
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return 0;
    double ns = 0;
    if (std::fscanf(f, "%lf", &ns) != 1) ns = 0;
    std::fclose(f);
    return ns;
}

struct ProcessFigures {
    long FirstFrame = 0, Down = 0, Up = 0, TwentyDowns = 0, Winch = 0, Cont = 0, StopCont = 0, Digit = 0;
    double CpuPerKeyUs = 0, LatencyMedianMs = 0, LatencySlowestMs = 0, SyscallsPerKey = -1;
    int Keys = 0;
    std::vector<std::string> Answers;  // the bytes each timed key was answered with
};

// Starts strace counting the system calls of pid; its output goes to file.
pid_t StartCounting(pid_t pid, const std::string& file) {
    if (access("/usr/bin/strace", X_OK) != 0) return -1;
    pid_t tracer = fork();
    if (tracer == 0) {
        std::string p = std::to_string(pid);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 2);
        execl("/usr/bin/strace", "strace", "-c", "-f", "-p", p.c_str(), "-o", file.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    usleep(300000);  // attached by then
    return tracer;
}

long CountedCalls(pid_t tracer, const std::string& file) {
    kill(tracer, SIGINT);
    waitpid(tracer, nullptr, 0);
    std::FILE* f = std::fopen(file.c_str(), "r");
    if (!f) return -1;
    char line[512];
    long calls = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (!std::strstr(line, "total")) continue;
        double pct = 0, secs = 0;
        long usecs = 0, n = 0;
        if (std::sscanf(line, "%lf %lf %ld %ld", &pct, &secs, &usecs, &n) == 4) calls = n;
    }
    std::fclose(f);
    std::remove(file.c_str());
    return calls;
}

// Keys one at a time, each answered before the next: the menus, a
// drop-down, a reference table scrolled line by line.
std::vector<const char*> TimedKeys() {
    std::vector<const char*> keys;
    for (int round = 0; round < 4; ++round) {
        for (const char* k : {"G", "\x1b[B", "\x1b[B", "\x1b[A", "\x1b[C", "\x1b[D", "\x1b"}) keys.push_back(k);
        keys.push_back("R");
        keys.push_back("A");
        for (int i = 0; i < 12; ++i) keys.push_back("\x1b[B");
        for (int i = 0; i < 12; ++i) keys.push_back("\x1b[A");
        keys.push_back("\x1b");
    }
    return keys;
}

// Sends the keys one at a time, each once the answer to the last has gone
// quiet: the time from each key to the last byte of its answer (lone Esc
// keys left out, they wait by design) and the answers, where asked for.
void AnswerKeys(int master, const std::vector<const char*>& keys, std::vector<double>* latencies,
                std::vector<std::string>* answers) {
    for (const char* k : keys) {
        auto sent = std::chrono::steady_clock::now();
        auto last = sent;
        if (write(master, k, std::strlen(k)) < 0) return;
        std::string answer = DrainKept(master, 60, last);
        if (latencies && std::strcmp(k, "\x1b") != 0)
            latencies->push_back(std::chrono::duration<double, std::milli>(last - sent).count());
        if (answers) answers->push_back(answer);
    }
}

// The least a program can do for the same keys in the same terminal: one
// read of each key and one write of the bytes the program answered it
// with. Its processor time per key, or a negative number.
double EchoCpuPerKey(const std::vector<const char*>& keys, const std::vector<std::string>& answers) {
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
    if (pid < 0) return -1;
    if (pid == 0) {
        termios raw{};
        tcgetattr(0, &raw);
        cfmakeraw(&raw);
        tcsetattr(0, TCSANOW, &raw);
        if (write(1, "+", 1) != 1) _exit(1);
        char buf[256];
        for (const std::string& answer : answers) {
            if (read(0, buf, sizeof buf) <= 0) _exit(1);
            if (!answer.empty() && write(1, answer.data(), answer.size()) < 0) _exit(1);
        }
        _exit(0);
    }
    std::string ready;
    ReadUntil(master, ready, "+", 2000);
    double before = CpuNanoseconds(pid);
    AnswerKeys(master, keys, nullptr, nullptr);
    double perKey = (CpuNanoseconds(pid) - before) / 1000.0 / double(keys.size());
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(master);
    return perKey;
}

bool MeasureProcess(const char* program, const char* dir, ProcessFigures& f) {
    int master = -1;
    pid_t pid = Start(program, dir, master);
    if (pid < 0) return false;
    auto last = std::chrono::steady_clock::now();
    f.FirstFrame = DrainTimed(master, 300, last);
    if (f.FirstFrame == 0) {
        // No frame at all: the program did not start, and every figure
        // would be a zero that reads as a target met.
        std::fprintf(stderr, "%s wrote nothing in a pseudo-terminal\n", program);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        close(master);
        return false;
    }
    auto send = [&](const char* bytes) {
        if (write(master, bytes, std::strlen(bytes)) < 0) return -1L;
        return DrainTimed(master, 150, last);
    };
    send("R");
    send("A");
    f.Down = send("\x1b[B");
    f.Up = send("\x1b[A");
    std::string downs;
    for (int i = 0; i < 20; ++i) downs += "\x1b[B";
    f.TwentyDowns = send(downs.c_str());
    send("\x1b");
    kill(pid, SIGWINCH);
    f.Winch = DrainTimed(master, 200, last);
    kill(pid, SIGCONT);
    f.Cont = DrainTimed(master, 200, last);
    kill(pid, SIGSTOP);
    usleep(50000);
    kill(pid, SIGCONT);
    f.StopCont = DrainTimed(master, 300, last);
    send("G");
    send("D");
    f.Digit = send("1");
    send("\x1b");

    const std::vector<const char*> keys = TimedKeys();
    std::vector<double> latencies;
    auto run = [&](bool timed) {
        AnswerKeys(master, keys, timed ? &latencies : nullptr, timed ? &f.Answers : nullptr);
    };
    // The least of three rounds: the machine's other work only adds.
    f.CpuPerKeyUs = 1e9;
    for (int round = 0; round < 3; ++round) {
        latencies.clear();
        f.Answers.clear();
        double before = CpuNanoseconds(pid);
        run(true);
        f.CpuPerKeyUs = std::min(f.CpuPerKeyUs, double(CpuNanoseconds(pid) - before) / 1000.0 / double(keys.size()));
    }
    f.Keys = static_cast<int>(keys.size());
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        f.LatencyMedianMs = latencies[latencies.size() / 2];
        f.LatencySlowestMs = latencies.back();
    }
    std::string counts = std::string(dir) + "/strace.out";
    pid_t tracer = StartCounting(pid, counts);
    if (tracer > 0) {
        run(false);
        long calls = CountedCalls(tracer, counts);
        if (calls >= 0) f.SyscallsPerKey = double(calls) / double(keys.size());
    }

    send("Q");
    send("Q");
    kill(pid, SIGTERM);
    DrainTimed(master, 100, last);
    waitpid(pid, nullptr, 0);
    close(master);
    return true;
}

int ProcessBench(const char* program, const char* peer) {
    char dir[] = "/tmp/korvane-bench-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    ProcessFigures ours, theirs;
    if (!MeasureProcess(program, dir, ours)) {
        rmdir(dir);
        return 1;
    }
    double echo = 1e9;
    for (int round = 0; round < 3; ++round) echo = std::min(echo, EchoCpuPerKey(TimedKeys(), ours.Answers));
    bool havePeer = peer && MeasureProcess(peer, dir, theirs);
    std::string ini = std::string(dir) + "/korvane9.ini";
    std::remove(ini.c_str());
    rmdir(dir);

    std::printf(
        "the whole process in a pseudo-terminal (TERM=xterm-256color, 80 x 25), mono scheme;\n"
        "bytes = all the process wrote for the transition; limit = the least output that gives the same\n"
        "terminal contents with moves, colours, erasing and scroll regions (from the analysis of each)\n");
    std::printf("%-46s %9s %9s %s\n", "transition", "KORVANE", havePeer ? "ncurses" : "", "limit");
    auto row = [&](const char* name, long a, long b, const char* limit) {
        if (havePeer)
            std::printf("%-46s %9ld %9ld %s\n", name, a, b, limit);
        else
            std::printf("%-46s %9ld %9s %s\n", name, a, "", limit);
    };
    row("first frame", ours.FirstFrame, theirs.FirstFrame, "about 1200");
    row("one-line scroll in a reference table, Down", ours.Down, theirs.Down, "82-257");
    row("one-line scroll in a reference table, Up", ours.Up, theirs.Up, "82-257");
    row("20 Down keys arriving in one read", ours.TwentyDowns, theirs.TwentyDowns, "one frame");
    row("SIGWINCH with the size unchanged", ours.Winch, theirs.Winch, "0");
    row("SIGCONT without a stop", ours.Cont, theirs.Cont, "0");
    row("SIGSTOP + SIGCONT", ours.StopCont, theirs.StopCont, "0");
    row("a digit typed into a box", ours.Digit, theirs.Digit, "1");
    std::printf("\nper key, %d keys each answered before the next (menus, a drop-down, a table scrolled):\n",
                ours.Keys);
    auto perKey = [](const char* who, const ProcessFigures& f) {
        std::printf("  %-8s processor time %.1f us (user and system, /proc/PID/schedstat); ", who, f.CpuPerKeyUs);
        if (f.SyscallsPerKey >= 0)
            std::printf("%.1f system calls (strace -c); ", f.SyscallsPerKey);
        else
            std::printf("system calls not counted (no strace); ");
        std::printf("key to last byte %.2f ms median, %.2f ms slowest\n", f.LatencyMedianMs, f.LatencySlowestMs);
    };
    perKey("KORVANE", ours);
    if (havePeer) perKey("ncurses", theirs);
    if (echo >= 0 && echo < 1e9) {
        double ratio = ours.CpuPerKeyUs / echo;
        std::printf(
            "  echo     processor time %.1f us: one read of each key and one write of KORVANE's answer to it\n"
            "  KORVANE against the echo: %.2fx (target 1.5x or less: %s); least of 3 rounds each\n",
            echo, ratio, ratio <= 1.5 ? "met" : "not met");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The programs are started from a folder of their own: a path given
    // relative to here is made whole first.
    std::vector<std::string> whole;
    for (int i = 2; i < argc; ++i) {
        char* path = realpath(argv[i], nullptr);
        if (!path) {
            std::fprintf(stderr, "%s: %s\n", argv[i], std::strerror(errno));
            return 2;
        }
        whole.emplace_back(path);
        std::free(path);
    }
    for (int i = 2; i < argc; ++i) argv[i] = &whole[static_cast<size_t>(i - 2)][0];
    if (argc >= 2 && std::strcmp(argv[1], "session") == 0) return SessionBench();
    if (argc >= 3 && std::strcmp(argv[1], "pty") == 0) return PtyBench(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "process") == 0) return ProcessBench(argv[2], argc >= 4 ? argv[3] : nullptr);
    std::fprintf(stderr, "usage: bench session | bench pty path/to/korvane | bench process path/to/korvane [peer]\n");
    return 2;
}
