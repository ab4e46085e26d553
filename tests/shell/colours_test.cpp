#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/colours.h"

namespace {

struct TempDir {
    std::string path;
    TempDir() {
        char t[] = "/tmp/korvane-settings-XXXXXX";
        path = mkdtemp(t);
    }
    ~TempDir() {
        std::remove((path + "/korvane9.ini").c_str());
        std::remove((path + "/korvane9.ini.tmp").c_str());
        chmod(path.c_str(), 0700);
        rmdir(path.c_str());
    }
    std::string File() const { return path + "/korvane9.ini"; }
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
                          "7,1,0,7,4,8,15,0,12,13", "7,1,0,7,4,8,15,0,12\r\nnotes"};
    for (const char* text : good) {
        ColourScheme s = ColourSchemeMono;
        EXPECT_TRUE(ParseSettings(text, s)) << text;
        EXPECT_EQ(SettingsLine(s), SettingsLine(ColourSchemeColour)) << text;
    }
}

TEST(Settings, BadFilesKeepTheDefaults) {
    const char* bad[] = {"", "7,1,0,7", "7,1,0,7,4,8,15,0,x", "seven", "7,1,0,7,4,8,15,0,99999999999",
                         "7.5,1,0,7,4,8,15,0,12"};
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
    EXPECT_NE(access((d.File() + ".tmp").c_str(), F_OK), 0);
}

TEST(Settings, UnwritableDirectoryReportsFailureAndKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    TempDir d;
    d.Write("7,0,0,7,15,8,7,0,15\r\n");
    chmod(d.path.c_str(), 0500);
    EXPECT_FALSE(SaveSettings(ColourSchemeColour, d.File()));
    chmod(d.path.c_str(), 0700);
    EXPECT_EQ(d.Read(), "7,0,0,7,15,8,7,0,15\r\n");
}

TEST(Settings, MissingDirectoryIsAFailureNotACrash) {
    EXPECT_FALSE(SaveSettings(ColourSchemeColour, "/nonexistent-dir-korvane/korvane9.ini"));
}
