// What the screen tests share: the state every one starts from and leaves
// behind, and the keys and cell checks they keep coming back to.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/colours.h"
#include "shell/form.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

// The degree sign as the screens print it.
inline const std::string Deg = "\xF8";

// A text blank-padded (or cut) to a width.
inline std::string Pad(const std::string& s, size_t width = 78) {
    std::string out = s;
    out.resize(width, ' ');
    return out;
}

// Between two runs in one test: no window and no form left over, the
// colour scheme the test chose kept.
inline void CloseWindowsAndForm() {
    tui::CloseWindow(0);
    shell::ResetForm();
}

// The state every screen test starts from and leaves behind: the monochrome
// colour scheme, no window open and no form built. Screen state is global,
// so a test that skips this sees what the test before it left.
inline void ResetScreenState(const shell::ColourScheme& scheme = shell::ColourSchemeMono) {
    shell::Colours = scheme;
    CloseWindowsAndForm();
}

// Base for screen test fixtures: a clean state before and after each test.
struct ScreenTest : ::testing::Test {
    void SetUp() override { ResetScreenState(); }
    void TearDown() override { ResetScreenState(); }
};

// Types each text into the form's current field and ends it with Enter, so
// the texts fill the fields one after another.
inline tui::Headless& FillFields(tui::Headless& h, std::initializer_list<const char*> texts) {
    for (const char* t : texts) h.Type(t).Key(key::Enter);
    return h;
}
inline tui::Headless& FillFields(tui::Headless& h, const std::vector<std::string>& texts) {
    for (const std::string& t : texts) h.Type(t).Key(key::Enter);
    return h;
}

// Replaces what the form's current field holds and goes on to the next one.
inline tui::Headless& RetypeField(tui::Headless& h, const std::string& text) {
    return h.Key(key::Home).Key(key::CtrlEnd).Type(text).Key(key::Enter);
}

// A form field as it stands on the screen: its prompt, one blank, then an
// entry box of Width + 1 black-on-white cells. `what` names the case in the
// failure messages when one check serves several screens.
inline void ExpectField(const tui::Headless& h, int row, int col, const std::string& prompt, int width,
                        const std::string& what = "") {
    const std::string name = what.empty() ? prompt : what + ": " + prompt;
    EXPECT_EQ(h.Text(row, col, static_cast<int>(prompt.size())), prompt) << what;
    const int box = col + static_cast<int>(prompt.size()) + 1;
    EXPECT_NE(h.At(row, box - 1).Attr, 0x70) << name;
    for (int c = box; c <= box + width; ++c) EXPECT_EQ(h.At(row, c).Attr, 0x70) << name << ", column " << c;
    EXPECT_NE(h.At(row, box + width + 1).Attr, 0x70) << name;
}

// Where a field stands and how wide its box is, for ExpectFields.
struct FieldOnScreen {
    int Row, Col;
    const char* Prompt;
    int Width;
};
inline void ExpectFields(const tui::Headless& h, const std::vector<FieldOnScreen>& fields) {
    for (const FieldOnScreen& f : fields) ExpectField(h, f.Row, f.Col, f.Prompt, f.Width);
}

// The text in rows firstRow to lastRow from column col, width cells wide,
// read row after row with runs of blanks, box lines and line breaks taken
// as one blank: a message box word-wraps, so a test looks for its words.
inline std::string FlatText(const tui::Headless& h, int firstRow, int lastRow, int col, int width) {
    std::string flat;
    for (int row = firstRow; row <= lastRow; ++row)
        for (char c : h.Text(row, col, width) + " ") {
            const bool blank = c == ' ' || static_cast<unsigned char>(c) >= 0xB0;
            if (!blank)
                flat += c;
            else if (!flat.empty() && flat.back() != ' ')
                flat += ' ';
        }
    return flat;
}

// A backend that can touch the screen just before a given key is read, so a
// test can leave a mark a screen would wipe if it redrew.
class HookedHeadless : public tui::Headless {
public:
    std::function<void(int keysReadSoFar)> BeforeKey;
    int ReadKey() override {
        if (BeforeKey) BeforeKey(KeysRead);
        return Headless::ReadKey();
    }
};

// Moves a list's cursor from line `from` to line `to` and presses Enter.
inline void ChooseLine(tui::Headless& h, int from, int to) {
    for (int i = from; i < to; ++i) h.Key(key::Down);
    for (int i = from; i > to; --i) h.Key(key::Up);
    h.Key(key::Enter);
}

// Whether a screen waits for a key before it returns: run with only Esc to
// read, it has read it.
inline bool WaitsForAKey(void (*screen)()) {
    tui::Headless probe;
    probe.Key(key::Esc);
    probe.Run(screen);
    tui::CloseWindow(0);
    return probe.KeysRead > 0;
}

// Every cell of the screen, and every cell's attribute, row after row: what
// a test compares to see a screen put back as it was.
inline std::vector<tui::Cell> ScreenCells(const tui::Headless& h) {
    std::vector<tui::Cell> cells;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) cells.push_back(h.At(r, c));
    return cells;
}
inline std::vector<uint8_t> ScreenAttrs(const tui::Headless& h) {
    std::vector<uint8_t> attrs;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) attrs.push_back(h.At(r, c).Attr);
    return attrs;
}

// Covers the whole screen in yellow on red, a letter a row, as a screen
// that something else is drawn over.
inline void FillScreenWithLetters() {
    tui::Colour(14, 4);
    for (int r = 1; r <= 25; ++r) tui::PrintAt(r, 1, std::string(r == 25 ? 79 : 80, static_cast<char>('A' + r)));
}

// The full-screen calculator frame, dividers on rows 3 and 23, in the screen
// colours.
inline void ExpectCalculatorFrame(const tui::Headless& h, const std::string& what) {
    const uint8_t screen = tui::MakeAttr(shell::Colours.ScreenFore, shell::Colours.ScreenBack);
    EXPECT_EQ(h.At(1, 1).Ch, 0xC9) << what;
    EXPECT_EQ(h.At(1, 80).Ch, 0xBB) << what;
    EXPECT_EQ(h.At(3, 1).Ch, 0xCC) << what;
    EXPECT_EQ(h.At(3, 40).Ch, 0xCD) << what;
    EXPECT_EQ(h.At(23, 80).Ch, 0xB9) << what;
    EXPECT_EQ(h.At(25, 1).Ch, 0xC8) << what;
    EXPECT_EQ(h.At(12, 80).Ch, 0xBA) << what;
    EXPECT_EQ(h.At(1, 1).Attr, screen) << what;
    EXPECT_EQ(h.At(25, 80).Attr, screen) << what;
}
