// Measurements of the terminal layer, printed as plain figures.
//
//   bench output          bytes written per keystroke against the least the
//                         changed cells need, over a scripted session
//   bench pty KORVANE     time from start to the first full frame in a
//                         pseudo-terminal, bytes of that frame, bytes per
//                         keystroke end to end, and peak memory
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/colours.h"
#include "tui/ansi_output.h"
#include "tui/backend.h"
#include "tui/cp437.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace {

// A session: menus opened and closed, a calculator with numbers typed in,
// the colour setting changed, quit.
std::vector<int> SessionKeys() {
    std::vector<int> k = {'G', key::Down, key::Down, key::Down, key::Up, key::Esc,
                          key::Right, key::Right, key::Left, key::Esc, 'R', key::Down, key::Down,
                          key::Down, key::Down, key::PgDn, key::Esc, 'G', 'B'};
    for (const char* field : {"12", "3", "4", "1", "0", "2"}) {
        for (const char* c = field; *c; ++c) k.push_back(*c);
        k.push_back(key::Enter);
    }
    k.insert(k.end(), {key::Tab, key::ShiftTab, key::Esc, 'S', 'C', 'S', 'M', 'Q', 'Q'});
    return k;
}

struct Out : std::runtime_error {
    Out() : std::runtime_error("keys ran out") {}
};

class Measuring : public tui::Backend {
public:
    explicit Measuring(std::vector<int> keys) : keys_(keys.begin(), keys.end()) {}
    int ReadKey() override {
        if (keys_.empty()) throw Out();
        int k = keys_.front();
        keys_.pop_front();
        return k;
    }
    void Flush(const tui::Screen& s) override {
        std::string bytes = out_.Frame(s);
        long cells = 0, least = 0;
        for (int r = 1; r <= tui::Rows; ++r)
            for (int c = 1; c <= tui::Cols; ++c) {
                const tui::Cell& now = s.At(r, c);
                if (!last_.empty() && now == last_[(r - 1) * tui::Cols + c - 1]) continue;
                ++cells;
                std::string glyph;
                tui::AppendCp437AsUtf8(glyph, now.ch);
                least += static_cast<long>(glyph.size());
            }
        last_.clear();
        for (int r = 1; r <= tui::Rows; ++r)
            for (int c = 1; c <= tui::Cols; ++c) last_.push_back(s.At(r, c));
        if (frames_++ == 0) {
            firstBytes = static_cast<long>(bytes.size());
            return;
        }
        totalBytes += static_cast<long>(bytes.size());
        changedCells += cells;
        leastBytes += least;
        ++keystrokes;
    }
    void Beep() override {}
    void Tone(int, double) override {}

    long firstBytes = 0, totalBytes = 0, changedCells = 0, leastBytes = 0, keystrokes = 0;

private:
    std::deque<int> keys_;
    tui::AnsiOutput out_;
    std::vector<tui::Cell> last_;
    int frames_ = 0;
};

int OutputBench() {
    char dir[] = "/tmp/korvane-bench-XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
    Measuring m(SessionKeys());
    tui::SetBackend(&m);
    Colours = ColourSchemeMono;
    try {
        RunKorvane();
    } catch (const Out&) {
    }
    tui::SetBackend(nullptr);
    std::remove("korvane9.ini");
    if (chdir("/") != 0 || rmdir(dir) != 0) std::perror("cleanup");
    std::printf("first frame: %ld bytes\n", m.firstBytes);
    std::printf("keystrokes: %ld, changed cells: %ld, bytes written: %ld\n", m.keystrokes, m.changedCells, m.totalBytes);
    std::printf("least bytes for the changed glyphs: %ld (%.2fx written)\n", m.leastBytes,
                m.leastBytes ? double(m.totalBytes) / m.leastBytes : 0.0);
    std::printf("per keystroke: %.1f bytes written, %.1f cells changed\n", double(m.totalBytes) / m.keystrokes,
                double(m.changedCells) / m.keystrokes);
    return 0;
}

// Reads what the program writes until `text` shows up or the time runs out.
bool ReadUntil(int fd, std::string& got, const char* text, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (got.find(text) == std::string::npos) {
        int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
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

int PtyBench(const char* program) {
    char dir[] = "/tmp/korvane-bench-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    int master = -1;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
    if (pid < 0) {
        std::perror("forkpty");
        return 1;
    }
    if (pid == 0) {
        if (chdir(dir) != 0) _exit(126);
        setenv("TERM", "xterm-256color", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string got;
    if (!ReadUntil(master, got, "KORVANE Ver. 9.0", 5000)) {
        std::fprintf(stderr, "no desktop within 5 s\n");
        kill(pid, SIGKILL);
        return 1;
    }
    double startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    long firstFrame = static_cast<long>(got.size()) + Drain(master, 100);  // and the rest of it

    // Idle: the program waits for a key without using the processor.
    long before = CpuTicks(pid);
    usleep(1000000);
    long idleTicks = CpuTicks(pid) - before;

    // Keys one at a time; each answer is read until the output goes quiet.
    const char* keys[] = {"G", "\x1b[B", "\x1b[B", "\x1b[A", "\x1b", "\x1b[C", "\x1b[C", "\x1b[D", "\x1b",
                          "G", "B", "1", "2", "\r", "3", "\r", "\x1b"};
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

    std::printf("start to first frame: %.1f ms (%ld bytes)\n", startMs, firstFrame);
    std::printf("end to end: %d keystrokes, %.1f bytes each\n", count, double(bytes) / count);
    std::printf("processor time while idle for 1 s: %.0f ms\n", idleTicks * 1000.0 / sysconf(_SC_CLK_TCK));
    std::printf("peak memory (max RSS): %ld KiB\n", ru.ru_maxrss);
    std::printf("exit status: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "output") == 0) return OutputBench();
    if (argc >= 3 && std::strcmp(argv[1], "pty") == 0) return PtyBench(argv[2]);
    std::fprintf(stderr, "usage: bench output | bench pty path/to/korvane\n");
    return 2;
}
