#include <gtest/gtest.h>

#include <dirent.h>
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

// The tables and case lists below are laid out by hand.
// clang-format off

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
    const char* good[] = {"7,1,0,7,4,8,15,0,12\r\n", "7 1 0 7 4 8 15 0 12", "7,1,0\n7,4,8\r\n15,0,12\n",
                          "  7,  1,0,7,4,8,15,0,12",
                          // only nine values are read: what follows them does not matter
                          "7,1,0,7,4,8,15,0,12,13", "7,1,0,7,4,8,15,0,12\r\nnotes",
                          // a UTF-8 byte-order mark, as some editors write
                          "\xEF\xBB\xBF" "7,1,0,7,4,8,15,0,12\r\n"};
    for (const char* text : good) {
        ColourScheme s = ColourSchemeMono;
        EXPECT_TRUE(ParseSettings(text, s)) << text;
        EXPECT_EQ(SettingsLine(s), SettingsLine(ColourSchemeColour)) << text;
    }
}

TEST(Settings, BadFilesKeepTheDefaults) {
    const char* bad[] = {"", "7,1,0,7", "7,1,0,7,4,8,15,0,x", "seven", "7,1,0,7,4,8,15,0,99999999999",
                         "7.5,1,0,7,4,8,15,0,12",
                         // a mark anywhere but at the start, or only part of one
                         "7,\xEF\xBB\xBF" "1,0,7,4,8,15,0,12", "\xEF\xBB" "7,1,0,7,4,8,15,0,12"};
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
// clang-format on
