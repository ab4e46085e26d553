#include "shell/colours.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "tui/screen.h"

namespace shell {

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

namespace {

// Reads the nine values from text that arrives in pieces (the reads of a
// file), keeping the word being read across them, so a value is never cut
// where one read ends. Each word is parsed as it comes, with the rules of
// strtol in base 10: a sign, then digits; nothing else in it.
class SettingsReader {
public:
    // Takes the next piece; false once the rest cannot matter (nine values
    // read, or the text refused).
    bool Feed(const char* data, size_t size) {
        for (size_t i = 0; i < size && Wanted(); ++i) Take(data[i]);
        return Wanted();
    }
    // At the end of the text: true, with the scheme, when nine values were read.
    bool Finish(ColourScheme& out) {
        if (head_.size() < ByteOrderMark.size()) TakeHead();
        if (word_.Started) EndWord();
        if (failed_ || count_ != 9) return false;
        const int16_t* v = values_;
        out = ColourScheme{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
        return true;
    }

private:
    // Some editors start a UTF-8 file with a byte-order mark.
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    struct Word {
        bool Started = false, Signed = false, Negative = false, Digits = false;
        long Value = 0;  // held at 32769 once larger, so any length of digits fits
    };

    bool Wanted() const { return !failed_ && count_ < 9; }

    static bool Separator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void Take(char c) {
        // The first bytes wait until it is known whether they are the mark.
        if (head_.size() < ByteOrderMark.size()) {
            head_ += c;
            if (head_.size() == ByteOrderMark.size() || ByteOrderMark.compare(0, head_.size(), head_) != 0) TakeHead();
            return;
        }
        if (Separator(c)) {
            if (word_.Started) EndWord();
        } else {
            TakeInWord(c);
        }
    }

    void TakeHead() {
        std::string head;
        head.swap(head_);
        head_.assign(ByteOrderMark.size(), '\0');  // from here on no byte is the mark's
        if (head == ByteOrderMark) return;
        for (char c : head) {
            if (!Wanted()) return;
            Take(c);
        }
    }

    void TakeInWord(char c) {
        Word& w = word_;
        w.Started = true;
        if (c >= '0' && c <= '9') {
            w.Digits = true;
            w.Value = std::min(w.Value * 10 + (c - '0'), 32769L);
        } else if ((c == '+' || c == '-') && !w.Signed && !w.Digits) {
            w.Signed = true;
            w.Negative = c == '-';
        } else if ((c == '\v' || c == '\f') && !w.Signed && !w.Digits) {
            // white space that strtol skips before a number
        } else {
            failed_ = true;
        }
    }

    void EndWord() {
        const long value = word_.Negative ? -word_.Value : word_.Value;
        if (!word_.Digits || value < -32768 || value > 32767)
            failed_ = true;
        else
            values_[count_++] = static_cast<int16_t>(value);
        word_ = Word{};
    }

    std::string head_;
    Word word_;
    int16_t values_[9] = {};
    int count_ = 0;
    bool failed_ = false;
};

// The reason in a settings problem's sentence, for the usual faults.
std::string Reason(int error) {
    switch (error) {
    case EMFILE:
    case ENFILE: return "too many files are open";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EROFS: return "the disk is read-only";
    case EFBIG: return "it is over the file size limit";
    case EIO: return "the disk reported an error";
    case EISDIR: return "a folder has that name";
    case ENOENT:
    case ENOTDIR: return "its folder does not exist";
    default: {
        std::string text = std::strerror(error);
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
        return text;
    }
    }
}

std::string Problem(const char* what, const std::string& path, const std::string& reason) {
    return std::string(what) + " " + path + ": " + reason + ".";
}

}  // namespace

bool ParseSettings(const std::string& text, ColourScheme& out) {
    SettingsReader reader;
    reader.Feed(text.data(), text.size());
    return reader.Finish(out);
}

void LoadSettings(ColourScheme& scheme, const std::string& path) {
    std::string problem;
    LoadSettings(scheme, path, problem);
}

void LoadSettings(ColourScheme& scheme, const std::string& path, std::string& problem) {
    problem.clear();
    // Without O_NONBLOCK a FIFO planted under the name would hold the open
    // until a writer came; fstat then turns away anything but a plain file.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // No file, or a socket or device under the name: nothing to say.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR || error == ENXIO || error == ENODEV || error == ELOOP) return;
        problem = Problem("Cannot read", path,
                          error == EACCES || error == EPERM ? "no permission to read it" : Reason(error));
        return;
    }
    struct stat st {};
    SettingsReader reader;
    bool whole = false;
    if (fstat(fd, &st) != 0) {
        problem = Problem("Cannot read", path, Reason(errno));
    } else if (S_ISREG(st.st_mode)) {
        char buf[4096];
        for (;;) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = Problem("Cannot read", path, Reason(errno));
                break;
            }
            if (n == 0 || !reader.Feed(buf, static_cast<size_t>(n))) {
                whole = true;
                break;
            }
        }
    }
    close(fd);
    if (whole) reader.Finish(scheme);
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

// False with errno set when DATA could not be written whole.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A file the user made read-only (chmod 444) is left alone, as an editor
// leaves it, by root too, who could replace it: no write bit at all stops
// everyone, and a user who may not write to it is stopped as well.
bool WriteProtected(const std::string& path, const struct stat& st) {
    if ((st.st_mode & 0222) == 0) return true;
    return geteuid() != 0 && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// After the rename the folder is synced, so that a power loss cannot take
// the new name with it. A folder that cannot be opened for it (no read
// permission) still has the file saved; only an error from the sync itself
// is a failure. File systems that cannot sync a folder say EINVAL.
bool SyncFolder(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool synced = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    const int error = errno;
    close(fd);
    errno = error;
    return synced;
}

// The save itself; false with PROBLEM set when it failed.
bool SaveHoldingSignals(const ColourScheme& scheme, const std::string& path, std::string& problem) {
    // An existing file keeps its permission bits; a new one gets the
    // usual 0666 less the umask.
    struct stat old {};
    const bool replacing = stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && WriteProtected(path, old)) {
        problem = Problem("Cannot save", path, "the file is read-only");
        return false;
    }
    std::string tmp;
    const int fd = CreateTemporary(path, 0666, tmp);
    bool ok = fd >= 0;
    ok = ok && (!replacing || fchmod(fd, old.st_mode & 0777) == 0) && WriteAll(fd, SettingsLine(scheme));
    ok = ok && fsync(fd) == 0;
    int error = errno;
    if (fd >= 0 && close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        if (fd >= 0) unlink(tmp.c_str());
        problem = Problem("Cannot save", path,
                          error == EACCES || error == EPERM ? "the folder is write-protected" : Reason(error));
        return false;
    }
    if (!SyncFolder(path)) {
        problem = Problem("Cannot save", path, Reason(errno));
        return false;
    }
    return true;
}

}  // namespace

bool SaveSettings(const ColourScheme& scheme, const std::string& path) {
    std::string problem;
    return SaveSettings(scheme, path, problem);
}

bool SaveSettings(const ColourScheme& scheme, const std::string& path, std::string& problem) {
    problem.clear();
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
    const bool saved = SaveHoldingSignals(scheme, path, problem);
    sigaction(SIGXFSZ, &previousXfsz, nullptr);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return saved;
}

void UseScreenColours() { tui::Colour(Colours.ScreenFore, Colours.ScreenBack); }

}  // namespace shell
