// A program killed in the middle of saving its colour setting leaves
// korvane9.ini holding either the old line or the new one, whole.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "shell/colours.h"

using namespace shell;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in DIR other than the settings file.
std::vector<std::string> Strays(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != ".." && name != "korvane9.ini") names.push_back(name);
        }
        closedir(d);
    }
    return names;
}

void RemoveAll(const std::string& dir) {
    for (const std::string& name : Strays(dir)) std::remove((dir + "/" + name).c_str());
    std::remove((dir + "/korvane9.ini").c_str());
    rmdir(dir.c_str());
}

std::string NewDir() {
    char t[] = "/tmp/korvane-crash-XXXXXX";
    return mkdtemp(t) ? t : "";
}

// The terminal layer ends the program this way on a closed terminal or a
// termination signal: straight out, with status 128 + signal.
void EndAtOnce(int signal) { _exit(128 + signal); }

TEST(SettingsCrash, KilledDuringRepeatedSavesLeavesOneWholeLine) {
    const std::string dir = NewDir(), file = dir + "/korvane9.ini";
    ASSERT_FALSE(dir.empty());
    const std::string colour = SettingsLine(ColourSchemeColour), mono = SettingsLine(ColourSchemeMono);
    ASSERT_TRUE(SaveSettings(ColourSchemeMono, file));

    std::mt19937 rng(5);
    for (int round = 0; round < 25; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) SaveSettings(i % 2 ? ColourSchemeMono : ColourSchemeColour, file);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 5000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::string text = ReadFile(file);
        ASSERT_TRUE(text == colour || text == mono) << "round " << round << ": '" << text << "'";
        ColourScheme s = ColourSchemeColour;
        ASSERT_TRUE(ParseSettings(text, s));
    }
    // A later save still works, whatever the kill left behind.
    ASSERT_TRUE(SaveSettings(ColourSchemeColour, file));
    EXPECT_EQ(ReadFile(file), colour);

    RemoveAll(dir);  // SIGKILL leaves the program no chance to tidy up
}

// A signal that ends the program (the terminal closed, kill) in the middle of
// a save: the file holds a whole line and no temporary file is left.
TEST(SettingsCrash, EndingSignalDuringSavesLeavesNoTemporaryFile) {
    const std::string dir = NewDir(), file = dir + "/korvane9.ini";
    ASSERT_FALSE(dir.empty());
    const std::string colour = SettingsLine(ColourSchemeColour), mono = SettingsLine(ColourSchemeMono);
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        const int signal = round % 2 ? SIGHUP : SIGTERM;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            struct sigaction end {};
            end.sa_handler = EndAtOnce;
            sigemptyset(&end.sa_mask);
            sigaction(SIGHUP, &end, nullptr);
            sigaction(SIGTERM, &end, nullptr);
            if (write(ready[1], "r", 1) != 1) _exit(3);
            for (int i = 0;; ++i) SaveSettings(i % 2 ? ColourSchemeMono : ColourSchemeColour, file);
        }
        char r = 0;
        ASSERT_EQ(read(ready[0], &r, 1), 1);  // the handlers are in place
        close(ready[0]);
        close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(500 + rng() % 5000));
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal) << "round " << round;
        const std::string text = ReadFile(file);
        ASSERT_TRUE(text == colour || text == mono) << "round " << round << ": '" << text << "'";
        ASSERT_EQ(Strays(dir), std::vector<std::string>{}) << "round " << round;
    }
    RemoveAll(dir);
}

// Over the file size limit (ulimit -f 0) the save fails and says so; the
// program does not die of SIGXFSZ, the old file stays, and the program's
// own handling of SIGXFSZ is back afterwards.
TEST(SettingsCrash, FileSizeLimitIsAFailedSaveNotADeath) {
    const std::string dir = NewDir(), file = dir + "/korvane9.ini";
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(SaveSettings(ColourSchemeMono, file));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit none {
            0, 0
        };
        setrlimit(RLIMIT_FSIZE, &none);
        struct sigaction mine {};
        mine.sa_handler = EndAtOnce;
        sigemptyset(&mine.sa_mask);
        sigaction(SIGXFSZ, &mine, nullptr);
        if (SaveSettings(ColourSchemeColour, file)) _exit(10);  // should have failed
        struct sigaction now {};
        sigaction(SIGXFSZ, nullptr, &now);
        _exit(now.sa_handler == EndAtOnce ? 0 : 11);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(file), SettingsLine(ColourSchemeMono));
    EXPECT_EQ(Strays(dir), std::vector<std::string>{});
    RemoveAll(dir);
}

}  // namespace
