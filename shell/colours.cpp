#include "shell/colours.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include "tui/screen.h"

ColourScheme Colours = ColourSchemeMono;

std::string SettingsLine(const ColourScheme& s) {
    const int16_t v[9] = {s.ScreenFore,   s.ScreenBack, s.MenuFore,   s.MenuBack,    s.MenuHotKey,
                          s.MenuDisabled, s.CursorFore, s.CursorBack, s.CursorHotKey};
    std::string line;
    for (int i = 0; i < 9; ++i) {
        if (i) line += ",";
        line += std::to_string(v[i]);
    }
    return line + "\r\n";
}

bool ParseSettings(const std::string& text, ColourScheme& out) {
    int16_t v[9];
    int n = 0;
    // Some editors start a UTF-8 file with a byte-order mark.
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    auto separator = [](char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Nine values are read; whatever follows them is never looked at.
    while (i < text.size() && n < 9) {
        if (separator(text[i])) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && !separator(text[i])) ++i;
        std::string word = text.substr(start, i - start);
        errno = 0;
        char* end = nullptr;
        long value = std::strtol(word.c_str(), &end, 10);
        if (end == word.c_str() || *end != '\0' || errno != 0 || value < -32768 || value > 32767) return false;
        v[n++] = static_cast<int16_t>(value);
    }
    if (n != 9) return false;
    out = ColourScheme{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
    return true;
}

void LoadSettings(ColourScheme& scheme, const std::string& path) {
    // Without O_NONBLOCK a FIFO planted under the name would hold the open
    // until a writer came; fstat then turns away anything but a plain file.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    std::string text;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // A settings file is one short line; anything far longer is not ours.
        char buf[4096];
        size_t got = 0;
        for (;;) {
            const ssize_t n = read(fd, buf + got, sizeof buf - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
            if (got == sizeof buf) break;
        }
        text.assign(buf, got);
    }
    close(fd);
    ParseSettings(text, scheme);
}

namespace {

// Creates PATH.XXXXXX.tmp beside the settings file, exclusively and never
// through a link, with MODE (less the umask). -1 when it cannot.
int CreateTemporary(const std::string& path, mode_t mode, std::string& name) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static unsigned long counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        unsigned long v = static_cast<unsigned long>(now.tv_nsec) ^ (static_cast<unsigned long>(now.tv_sec) << 20) ^
                          (static_cast<unsigned long>(getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15ul);
        std::string suffix;
        for (int i = 0; i < 6; ++i) {
            suffix += letters[v % 62];
            v /= 62;
        }
        name = path + "." + suffix + ".tmp";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SaveHoldingSignals(const ColourScheme& scheme, const std::string& path) {
    // An existing file keeps its permission bits; a new one gets the
    // usual 0666 less the umask.
    struct stat old {};
    const bool replacing = stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::string tmp;
    const int fd = CreateTemporary(path, 0666, tmp);
    if (fd < 0) return false;
    bool ok = (!replacing || fchmod(fd, old.st_mode & 0777) == 0) && WriteAll(fd, SettingsLine(scheme));
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (!ok || rename(tmp.c_str(), path.c_str()) != 0) {
        unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool SaveSettings(const ColourScheme& scheme, const std::string& path) {
    // For the few milliseconds of a save, a signal that would end the
    // program waits until the temporary file is renamed or removed, so no
    // stray file is left behind. A file size limit makes the write fail
    // (EFBIG) instead of ending the program. The faults raised by the code
    // itself stay unblocked.
    sigset_t all, previous;
    sigfillset(&all);
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS, SIGXFSZ}) sigdelset(&all, s);
    struct sigaction ignore {
    }, previousXfsz{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigprocmask(SIG_BLOCK, &all, &previous);
    sigaction(SIGXFSZ, &ignore, &previousXfsz);
    const bool saved = SaveHoldingSignals(scheme, path);
    sigaction(SIGXFSZ, &previousXfsz, nullptr);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return saved;
}

void UseScreenColours() { tui::Colour(Colours.ScreenFore, Colours.ScreenBack); }
