/*
 * Checks the mapping of PC colour numbers to ANSI ones, and the SGR strings built from a
 * foreground and background packed into one attribute.
 */
#include <gtest/gtest.h>

#include "tui/colour_codes.h"
#include "tui/screen.h"

namespace {

TEST(AnsiColours, PcOrderMapsToAnsiOrder) {
    const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // black blue green cyan red magenta brown grey
    for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(tui::AnsiColour(pc), expected[pc]) << pc;

    // clang-format off
    const struct {
        // Fore from 16 up adds blink: 4 + 16 gives 5;31.
        int Fore, Back;
        // Without sixteen colours, a bright foreground becomes bold: 15 gives 1;37 instead of 97.
        bool Sixteen;
        const char* Sgr;
    } cases[] = {
        {7, 0, true, "0;37;40"},   {7, 1, true, "0;37;44"},   {15, 1, true, "0;97;44"},
        {8, 0, true, "0;90;40"},   {12, 0, true, "0;91;40"},  {6, 4, true, "0;33;41"},
        {15, 1, false, "0;1;37;44"}, {8, 7, false, "0;1;30;47"}, {4 + 16, 7, true, "0;5;31;47"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(tui::SgrFor(tui::MakeAttr(c.Fore, c.Back), c.Sixteen), c.Sgr) << c.Fore << "/" << c.Back;
}

}  // namespace
