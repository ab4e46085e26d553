#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "shell/colours.h"

using namespace shell;

namespace {

struct TempDir {
    std::string Path;
    TempDir() {
        char t[] = "/tmp/korvane-settings-XXXXXX";
        Path = mkdtemp(t);
    }
    ~TempDir() {
        chmod(Path.c_str(), 0700);
        for (const std::string& name : Names()) std::remove((Path + "/" + name).c_str());
        rmdir(Path.c_str());
    }
    // The names in the directory, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(Path.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string File() const { return Path + "/korvane9.ini"; }
    void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST(Settings, LinesOfTheTwoSchemes) {
    EXPECT_EQ(SettingsLine(ColourSchemeColour), "7,1,0,7,4,8,15,0,12\r\n");
    EXPECT_EQ(SettingsLine(ColourSchemeMono), "7,0,0,7,15,8,7,0,15\r\n");
}

TEST(Settings, ReadingAcceptsCommasBlanksAndLineEnds) {
    // clang-format off
    const char* good[] = {"7,1,0,7,4,8,15,0,12\r\n", "7 1 0 7 4 8 15 0 12", "7,1,0\n7,4,8\r\n15,0,12\n",
                          "  7,  1,0,7,4,8,15,0,12",
                          // only nine values are read: what follows them does not matter
                          "7,1,0,7,4,8,15,0,12,13", "7,1,0,7,4,8,15,0,12\r\nnotes",
                          // a UTF-8 byte-order mark, as some editors write
                          ("\xEF\xBB\xBF" "7,1,0,7,4,8,15,0,12\r\n")};
    // clang-format on
    for (const char* text : good) {
        ColourScheme s = ColourSchemeMono;
        EXPECT_TRUE(ParseSettings(text, s)) << text;
        EXPECT_EQ(SettingsLine(s), SettingsLine(ColourSchemeColour)) << text;
    }
}

TEST(Settings, BadFilesKeepTheDefaults) {
    // clang-format off
    const char* bad[] = {"", "7,1,0,7", "7,1,0,7,4,8,15,0,x", "seven", "7,1,0,7,4,8,15,0,99999999999",
                         "7.5,1,0,7,4,8,15,0,12",
                         // a mark anywhere but at the start, or only part of one
                         "7,\xEF\xBB\xBF" "1,0,7,4,8,15,0,12", "\xEF\xBB" "7,1,0,7,4,8,15,0,12"};
    // clang-format on
    for (const char* text : bad) {
        ColourScheme s = ColourSchemeMono;
        EXPECT_FALSE(ParseSettings(text, s)) << text;
        EXPECT_EQ(SettingsLine(s), SettingsLine(ColourSchemeMono)) << text;
    }
}

TEST(Settings, LoadAndSave) {
    TempDir d;
    ColourScheme s = ColourSchemeMono;
    LoadSettings(s, d.File());  // no file: nothing changes
    EXPECT_EQ(SettingsLine(s), SettingsLine(ColourSchemeMono));
    ASSERT_TRUE(SaveSettings(ColourSchemeColour, d.File()));
    EXPECT_EQ(d.Read(), "7,1,0,7,4,8,15,0,12\r\n");
    LoadSettings(s, d.File());
    EXPECT_EQ(SettingsLine(s), SettingsLine(ColourSchemeColour));
    // Saving the scheme in use still rewrites the file.
    d.Write("garbage");
    ASSERT_TRUE(SaveSettings(ColourSchemeColour, d.File()));
    EXPECT_EQ(d.Read(), "7,1,0,7,4,8,15,0,12\r\n");
    EXPECT_EQ(d.Names(), std::vector<std::string>{"korvane9.ini"});
}

// A save that cannot replace the file says so, leaves what was there and no
// temporary file. Renaming onto a directory that holds something fails for
// every user, root included; a folder without write permission stops every
// user but root, so that case is tried where it means something.
TEST(Settings, UnwritableDirectoryReportsFailureAndKeepsTheOldFile) {
    TempDir d;
    ASSERT_EQ(mkdir(d.File().c_str(), 0700), 0);
    const std::string inside = d.File() + "/kept";
    std::ofstream(inside) << "kept\n";
    EXPECT_FALSE(SaveSettings(ColourSchemeColour, d.File()));
    EXPECT_EQ(d.Names(), std::vector<std::string>{"korvane9.ini"});
    std::ifstream kept(inside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept\n");
    std::remove(inside.c_str());
    rmdir(d.File().c_str());

    if (geteuid() != 0) {
        d.Write("7,0,0,7,15,8,7,0,15\r\n");
        chmod(d.Path.c_str(), 0500);
        EXPECT_FALSE(SaveSettings(ColourSchemeColour, d.File()));
        chmod(d.Path.c_str(), 0700);
        EXPECT_EQ(d.Read(), "7,0,0,7,15,8,7,0,15\r\n");
        EXPECT_EQ(d.Names(), std::vector<std::string>{"korvane9.ini"});
    }
}

TEST(Settings, MissingDirectoryIsAFailureNotACrash) {
    EXPECT_FALSE(SaveSettings(ColourSchemeColour, "/nonexistent-dir-korvane/korvane9.ini"));
}

namespace {

// Runs BODY in a child process that may take at most two seconds; its exit
// status, or -1 when it hung or died.
int InChild(const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) {
        alarm(2);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Names planted beside the settings file (by another user of a shared
// directory) never redirect or stall a save: the old fixed temporary name
// as a link to a file outside, or as a FIFO.
TEST(Settings, PlantedTemporaryNamesAreNeverFollowedOrOpened) {
    TempDir d, outside;
    const std::string victim = outside.Path + "/important.conf";
    std::ofstream(victim) << "keep me\n";
    ASSERT_EQ(symlink(victim.c_str(), (d.File() + ".tmp").c_str()), 0);
    ASSERT_TRUE(SaveSettings(ColourSchemeColour, d.File()));
    EXPECT_EQ(d.Read(), "7,1,0,7,4,8,15,0,12\r\n");
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me\n");
    EXPECT_EQ(d.Names(), (std::vector<std::string>{"korvane9.ini", "korvane9.ini.tmp"}));

    TempDir f;
    ASSERT_EQ(mkfifo((f.File() + ".tmp").c_str(), 0600), 0);
    EXPECT_EQ(InChild([&] { return SaveSettings(ColourSchemeMono, f.File()) ? 0 : 1; }), 0) << "the save hung";
    EXPECT_EQ(f.Read(), "7,0,0,7,15,8,7,0,15\r\n");
}

// Only a plain file is read: a FIFO or a directory under the settings name
// leaves the defaults, at once.
TEST(Settings, ReadingAnythingButAPlainFileKeepsTheDefaults) {
    TempDir fifo, directory;
    ASSERT_EQ(mkfifo(fifo.File().c_str(), 0600), 0);
    ASSERT_EQ(mkdir(directory.File().c_str(), 0700), 0);
    for (const TempDir* d : {&fifo, &directory}) {
        EXPECT_EQ(InChild([&] {
                      ColourScheme s = ColourSchemeColour;
                      LoadSettings(s, d->File());
                      return SettingsLine(s) == SettingsLine(ColourSchemeColour) ? 0 : 1;
                  }),
                  0)
            << d->File() << ": hung or changed the scheme";
    }
}

TEST(Settings, ReplacingKeepsThePermissionBitsANewFileFollowsTheUmask) {
    TempDir d;
    const mode_t oldMask = umask(022);
    ASSERT_TRUE(SaveSettings(ColourSchemeMono, d.File()));
    struct stat st {};
    ASSERT_EQ(stat(d.File().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    for (mode_t mode : {0600u, 0640u, 0664u}) {
        ASSERT_EQ(chmod(d.File().c_str(), mode), 0);
        ASSERT_TRUE(SaveSettings(ColourSchemeColour, d.File()));
        ASSERT_EQ(stat(d.File().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
    }
    umask(oldMask);
}

TEST(Settings, FailedSaveLeavesNoTemporaryFile) {
    TempDir d;
    ASSERT_EQ(mkdir(d.File().c_str(), 0700), 0);  // the rename cannot replace a directory
    EXPECT_FALSE(SaveSettings(ColourSchemeColour, d.File()));
    EXPECT_EQ(d.Names(), std::vector<std::string>{"korvane9.ini"});
}

// The nine values are read wherever the file holds them: however far blanks
// push them, no value is cut at the size of a read. 4078 blanks put the last
// value across byte 4096, where "12" was once read as "1" and "123456" or
// "12x" as "1" too.
TEST(Settings, ValuesAnywhereInALongFileAreReadWhole) {
    // clang-format off
    const struct { size_t Blanks; std::string Values; bool Read; } cases[] = {
        {4078, "7,1,0,7,4,8,15,0,12",             true},   // the last value across byte 4096
        {4078, "7,1,0,7,4,8,15,0,12\r\n",         true},
        {4095, "7,1,0,7,4,8,15,0,12",             true},   // the first value across it
        {4096, "7,1,0,7,4,8,15,0,12",             true},
        {9000, "7,1,0,7,4,8,15,0,12",             true},   // past two reads
        {0,    std::string(5000, '0') + "7,1,0,7,4,8,15,0,12", true},  // one long word
        {4078, "7,1,0,7,4,8,15,0,123456",         false},  // out of range, never read as 1
        {4078, "7,1,0,7,4,8,15,0,12x",            false},  // a word, never read as 1
        {4090, "7,1,0,7,4,8,15,0",                false},  // eight values
    };
    // clang-format on
    for (const auto& c : cases) {
        TempDir d;
        d.Write(std::string(c.Blanks, ' ') + c.Values);
        ColourScheme s = ColourSchemeMono;
        std::string problem = "unset";
        LoadSettings(s, d.File(), problem);
        EXPECT_EQ(SettingsLine(s), SettingsLine(c.Read ? ColourSchemeColour : ColourSchemeMono))
            << c.Blanks << " blanks, then " << c.Values.substr(c.Values.size() > 30 ? c.Values.size() - 30 : 0);
        EXPECT_EQ(problem, "") << "a damaged file is not a fault to report";
    }
}

// A file whose permission bits give no write permission is left as it is,
// as an editor leaves it, also for root, who could replace it; the save
// says why. (Mode 000 was once replaced by another mode-000 file.)
TEST(Settings, WriteProtectedFileIsLeftAlone) {
    for (mode_t mode : {0444u, 0400u, 0555u, 0000u}) {
        TempDir d;
        d.Write("7,0,0,7,15,8,7,0,15\r\n");
        ASSERT_EQ(chmod(d.File().c_str(), mode), 0);
        std::string problem;
        EXPECT_FALSE(SaveSettings(ColourSchemeColour, d.File(), problem)) << std::oct << mode;
        EXPECT_EQ(problem, "Cannot save " + d.File() + ": the file is read-only.");
        struct stat st {};
        ASSERT_EQ(stat(d.File().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
        chmod(d.File().c_str(), 0600);
        EXPECT_EQ(d.Read(), "7,0,0,7,15,8,7,0,15\r\n") << std::oct << mode;
        EXPECT_EQ(d.Names(), std::vector<std::string>{"korvane9.ini"});
    }
}

namespace {

// What a save or a load in a child process said, with LIMIT applied to the
// child first (a file size or open-file limit): true when it succeeded.
struct Outcome {
    bool Done;
    std::string Problem;
};

Outcome InChildWithLimit(const std::function<void()>& limit, const std::function<bool(std::string&)>& body) {
    int out[2];
    if (pipe(out) != 0) return {false, "no pipe"};
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        limit();
        std::string problem;
        const char done = body(problem) ? '1' : '0';
        const std::string message = done + problem;
        _exit(write(out[1], message.data(), message.size()) == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    close(out[1]);
    std::string got;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    close(out[0]);
    waitpid(child, nullptr, 0);
    if (got.empty()) return {false, "the child said nothing"};
    return {got[0] == '1', got.substr(1)};
}

void NoLimit() {}
void NoFileSize() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
}
// Every descriptor from the lowest free one up is over the limit.
void NoMoreFiles() {
    const int lowest = dup(0);
    close(lowest);
    const rlimit full{static_cast<rlim_t>(lowest), static_cast<rlim_t>(lowest)};
    setrlimit(RLIMIT_NOFILE, &full);
}

}  // namespace

// Whatever stops a save is said in one sentence naming the file and the
// reason, short enough for the message box; the old file stays.
TEST(Settings, FailedSavesSayWhy) {
    // clang-format off
    const struct {
        const char* What;
        void (*Arrange)(const TempDir&);
        void (*Limit)();
        const char* Reason;
        bool RootToo;  // root passes permission bits, so some cases hold only for a user
    } cases[] = {
        {"a folder in the file's place", [](const TempDir& d) { mkdir(d.File().c_str(), 0700); }, NoLimit,
         "a folder has that name", true},
        {"a file size limit", [](const TempDir&) {}, NoFileSize, "it is over the file size limit", true},
        {"too many open files", [](const TempDir&) {}, NoMoreFiles, "too many files are open", true},
        {"a read-only folder", [](const TempDir& d) { chmod(d.Path.c_str(), 0500); }, NoLimit,
         "the folder is write-protected", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        if (!c.RootToo && geteuid() == 0) continue;
        TempDir d;
        c.Arrange(d);
        const Outcome o = InChildWithLimit(
            c.Limit, [&](std::string& problem) { return SaveSettings(ColourSchemeColour, d.File(), problem); });
        chmod(d.Path.c_str(), 0700);
        EXPECT_FALSE(o.Done) << c.What;
        EXPECT_EQ(o.Problem, "Cannot save " + d.File() + ": " + c.Reason + ".") << c.What;
        EXPECT_TRUE(d.Names().empty() || d.Names() == std::vector<std::string>{"korvane9.ini"}) << c.What;
    }
    std::string problem;
    EXPECT_FALSE(SaveSettings(ColourSchemeColour, "/nonexistent-dir-korvane/korvane9.ini", problem));
    EXPECT_EQ(problem, "Cannot save /nonexistent-dir-korvane/korvane9.ini: its folder does not exist.");
    EXPECT_TRUE(SaveSettings(ColourSchemeColour, TempDir().File(), problem));
    EXPECT_EQ(problem, "");
}

// A file the user may not write is not replaced either, although the folder
// would let the rename through: root's 0644 file in a folder open to all,
// saved by another user.
TEST(Settings, AnotherUsersFileIsLeftAlone) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    TempDir d;
    ASSERT_EQ(chmod(d.Path.c_str(), 0777), 0);
    d.Write("7,0,0,7,15,8,7,0,15\r\n");
    ASSERT_EQ(chmod(d.File().c_str(), 0644), 0);
    const Outcome o = InChildWithLimit(
        [] {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
        },
        [&](std::string& problem) { return SaveSettings(ColourSchemeColour, d.File(), problem); });
    EXPECT_FALSE(o.Done);
    EXPECT_EQ(o.Problem, "Cannot save " + d.File() + ": the file is read-only.");
    EXPECT_EQ(d.Read(), "7,0,0,7,15,8,7,0,15\r\n");
    EXPECT_EQ(d.Names(), std::vector<std::string>{"korvane9.ini"});
}

// A settings file that is there but cannot be read is said (it was once
// silently not read with few descriptors left); no file, or a FIFO or a
// folder under the name, stays quiet as before, and the scheme stays.
TEST(Settings, AFileThatCannotBeReadIsSaid) {
    TempDir d;
    d.Write("7,1,0,7,4,8,15,0,12\r\n");
    Outcome o = InChildWithLimit(NoMoreFiles, [&](std::string& problem) {
        ColourScheme s = ColourSchemeMono;
        LoadSettings(s, d.File(), problem);
        return SettingsLine(s) == SettingsLine(ColourSchemeColour);
    });
    EXPECT_FALSE(o.Done);
    EXPECT_EQ(o.Problem, "Cannot read " + d.File() + ": too many files are open.");

    if (geteuid() != 0) {
        chmod(d.File().c_str(), 0);
        std::string problem;
        ColourScheme s = ColourSchemeMono;
        LoadSettings(s, d.File(), problem);
        EXPECT_EQ(problem, "Cannot read " + d.File() + ": no permission to read it.");
        EXPECT_EQ(SettingsLine(s), SettingsLine(ColourSchemeMono));
    }

    TempDir none, fifo, folder;
    ASSERT_EQ(mkfifo(fifo.File().c_str(), 0600), 0);
    ASSERT_EQ(mkdir(folder.File().c_str(), 0700), 0);
    for (const TempDir* quiet : {&none, &fifo, &folder}) {
        std::string problem = "unset";
        ColourScheme s = ColourSchemeMono;
        LoadSettings(s, quiet->File(), problem);
        EXPECT_EQ(problem, "") << quiet->File();
    }
}
