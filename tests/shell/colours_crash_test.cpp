// A program killed in the middle of saving its colour setting leaves
// korvane9.ini holding either the old line or the new one, whole.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "shell/colours.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsCrash, KilledDuringRepeatedSavesLeavesOneWholeLine) {
    char t[] = "/tmp/korvane-crash-XXXXXX";
    ASSERT_NE(mkdtemp(t), nullptr);
    const std::string dir = t, file = dir + "/korvane9.ini";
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

    std::remove(file.c_str());
    std::remove((file + ".tmp").c_str());
    rmdir(dir.c_str());
}

}  // namespace
