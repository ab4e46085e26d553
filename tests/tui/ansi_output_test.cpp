#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "shell/app.h"
#include "tests/bench/session.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/terminal_emulator.h"
#include "tui/ansi_output.h"
#include "tui/capabilities.h"
#include "tui/cp437.h"
#include "tui/headless.h"
#include "tui/screen.h"

using namespace shell;

namespace {

// A whole number from 0 to n - 1.
int Roll(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

// ---- the output diff -----------------------------------------------------

class AnsiOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.SetColour(7, 1);
        screen.Clear();
        screen.Locate(24, 32);
        screen.Print("KORVANE Ver. 9.0");
    }
    tui::Screen screen;
};

TEST_F(AnsiOutputTest, FirstFrameDrawsEverythingAndASecondOneNothing) {
    for (bool sixteen : {true, false}) {
        tui::AnsiOutput out(sixteen);
        FakeTerminal term;
        term.Run(out.Frame(screen));
        EXPECT_EQ(term.Differences(screen), "") << sixteen;
        EXPECT_EQ(out.Frame(screen), "") << "an unchanged screen writes nothing";

        screen.ShowCursor(true);
        screen.Locate(10, 20);
        std::string cursorOnly = out.Frame(screen);
        term.Run(cursorOnly);
        EXPECT_EQ(term.Differences(screen), "");
        EXPECT_LT(cursorOnly.size(), 24u) << "showing the cursor is a move, a shape and a show";
        EXPECT_EQ(out.Frame(screen), "");
        screen.ShowCursor(false);
        term.Run(out.Frame(screen));
        EXPECT_FALSE(term.CursorShown);
    }
}

TEST_F(AnsiOutputTest, OneChangedCellWritesAHandfulOfBytes) {
    tui::AnsiOutput out;
    FakeTerminal term;
    term.Run(out.Frame(screen));

    screen.Put(12, 40, 'X', screen.Attr());
    std::string bytes = out.Frame(screen);
    term.Run(bytes);
    EXPECT_EQ(term.Differences(screen), "");
    EXPECT_LE(bytes.size(), 10u) << "a move and one byte";

    screen.Put(12, 41, 0xF8, tui::MakeAttr(15, 4));
    bytes = out.Frame(screen);
    term.Run(bytes);
    EXPECT_EQ(term.Differences(screen), "");
    EXPECT_LE(bytes.size(), 20u) << "a move, a colour change and one glyph";
}

TEST_F(AnsiOutputTest, ScatteredChangesAlongARow) {
    tui::AnsiOutput out;
    FakeTerminal term;
    screen.Put(5, 13, 0xC4, screen.Attr());  // a non-ASCII glyph in one gap
    term.Run(out.Frame(screen));
    // Gaps of 1, 2, 3, 4 and 6 cells, one over the box glyph, one cell in
    // another colour.
    for (int c : {10, 12, 15, 19, 24, 31}) screen.Put(5, c, 'x', screen.Attr());
    screen.Put(5, 33, 'y', tui::MakeAttr(14, 1));
    screen.Put(5, 35, 'z', screen.Attr());
    std::string bytes = out.Frame(screen);
    term.Run(bytes);
    EXPECT_EQ(term.Differences(screen), "");
    EXPECT_LE(bytes.size(), 60u);
}

TEST_F(AnsiOutputTest, InvalidateRedrawsTheWholeScreen) {
    tui::AnsiOutput out;
    out.Frame(screen);
    out.Invalidate();
    FakeTerminal term;
    term.Sgr({31, 45});  // whatever the terminal showed meanwhile
    term.Run(out.Frame(screen));
    EXPECT_EQ(term.Differences(screen), "");
}

TEST_F(AnsiOutputTest, RandomChangesEndUpExactlyOnTheTerminal) {
    std::mt19937 rng(437);
    // A few colours that share backgrounds, so that blanks meet blanks in
    // another foreground, and any attribute at all.
    const uint8_t kin[] = {0x07, 0x0F, 0x70, 0x7F, 0x17, 0x1E, 0x87, 0x08};
    for (bool sixteen : {true, false})
        for (bool wide : {false, true}) {
            tui::AnsiOutput out(sixteen);
            FakeTerminal term;
            term.KnowsOffCodes = sixteen;
            term.Wide = wide;
            term.Run(out.Frame(screen));
            for (int frame = 0; frame < 300; ++frame) {
                int changes = Roll(rng, 40);
                for (int i = 0; i < changes; ++i) {
                    int r = 1 + Roll(rng, tui::Rows), c = 1 + Roll(rng, tui::Cols);
                    // Runs along a row, like Print, and single cells.
                    int len = 1 + (Roll(rng, 3) == 0 ? Roll(rng, 30) : 0);
                    uint8_t attr = Roll(rng, 2) ? static_cast<uint8_t>(rng()) : kin[Roll(rng, 8)];
                    bool blanks = Roll(rng, 3) == 0;
                    for (int k = 0; k < len && c + k <= tui::Cols; ++k) {
                        uint8_t ch = blanks ? (Roll(rng, 4) ? ' ' : 0) : static_cast<uint8_t>(rng());
                        screen.Put(r, c + k, ch, attr);
                    }
                }
                screen.ShowCursor(Roll(rng, 2));
                screen.SetCursorShape(Roll(rng, 2) ? tui::CursorShape::Block : tui::CursorShape::Underline);
                screen.Locate(1 + Roll(rng, tui::Rows), 1 + Roll(rng, tui::Cols));
                term.Run(out.Frame(screen));
                std::string d = term.Differences(screen);
                ASSERT_EQ(d, "") << "frame " << frame << (sixteen ? " 16 colours" : " 8 colours")
                                 << (wide ? ", wide terminal" : "");
            }
        }
}

}  // namespace

namespace {

std::string Visible(const std::string& bytes) {
    std::string v;
    for (char ch : bytes)
        v += ch == '\x1b' ? std::string("\\e")
             : ch == '\r' ? "\\r"
             : ch == '\n' ? "\\n"
             : ch == '\b' ? "\\b"
                          : std::string(1, ch);
    return v;
}

// Each way of moving the cursor, replayed: the second change (or the
// cursor) is placed so that the named escape is the cheapest way there.
TEST_F(AnsiOutputTest, EveryKindOfMoveLandsOnItsCell) {
    // clang-format off
    const struct {
        const char* Name;
        int R1, C1, R2, C2;   // two changed cells, in writing order
        int CursorRow, CursorCol;  // 0: cursor hidden
        const char* Escape;
    } cases[] = {
        {"forward along the row", 5, 10, 5, 20, 0, 0, "\x1b[9C"},
        {"short hop written over", 5, 10, 5, 13, 0, 0, "x  x"},
        {"next row from its start", 5, 80, 6, 1, 0, 0, "\r\n"},
        {"next row, a few columns in", 11, 40, 12, 5, 0, 0, "\r\n\x1b[4C"},
        {"down, same column", 5, 10, 9, 11, 0, 0, "\x1b[4B"},
        {"back one for the cursor", 5, 10, 0, 0, 5, 10, "\b\x1b[?25h"},
        {"back a long way", 5, 60, 0, 0, 5, 30, "\x1b[31D"},
        {"to a column", 5, 75, 0, 0, 5, 5, "\x1b[5G"},
        {"up one", 9, 10, 0, 0, 8, 11, "\x1b[A"},
        {"to a row, same column", 24, 30, 0, 0, 2, 31, "\x1b[2d"},
        {"after the last column", 7, 80, 7, 78, 0, 0, ""},
    };
    // clang-format on
    for (const auto& c : cases)
        for (bool wide : {false, true}) {
            SetUp();
            tui::AnsiOutput out;
            FakeTerminal term;
            term.Wide = wide;
            term.Run(out.Frame(screen));
            screen.Put(c.R1, c.C1, 'x', screen.Attr());
            if (c.R2) screen.Put(c.R2, c.C2, 'x', screen.Attr());
            screen.ShowCursor(c.CursorRow != 0);
            if (c.CursorRow) screen.Locate(c.CursorRow, c.CursorCol);
            std::string bytes = out.Frame(screen);
            term.Run(bytes);
            EXPECT_EQ(term.Differences(screen), "") << c.Name << (wide ? ", wide" : "");
            EXPECT_NE(bytes.find(c.Escape), std::string::npos) << c.Name << ": " << Visible(bytes);
            screen.ShowCursor(false);
        }
}

// Blanks that differ only in foreground are not written again, and one
// under the cursor is put right.
TEST_F(AnsiOutputTest, ABlankInAnotherForegroundIsLeftAloneUnlessTheCursorIsOnIt) {
    tui::AnsiOutput out;
    FakeTerminal term;
    term.Run(out.Frame(screen));
    uint8_t yellowOnBlue = tui::MakeAttr(14, 1);
    for (int c = 10; c < 30; ++c) screen.Put(8, c, ' ', yellowOnBlue);
    EXPECT_EQ(out.Frame(screen), "") << "the row looks the same";

    screen.ShowCursor(true);
    screen.Locate(8, 15);
    std::string bytes = out.Frame(screen);
    term.Run(bytes);
    EXPECT_EQ(term.Differences(screen), "");
    EXPECT_EQ(term.Cells[7 * tui::Cols + 14].Attr, yellowOnBlue) << "the cursor's cell has its own colours";

    // Blanks on another background change only the background.
    screen.Put(10, 10, 'a', tui::MakeAttr(14, 1));
    for (int c = 11; c < 17; ++c) screen.Put(10, c, ' ', tui::MakeAttr(7, 4));
    screen.Put(10, 17, 'b', tui::MakeAttr(15, 4));
    bytes = out.Frame(screen);
    term.Run(bytes);
    EXPECT_EQ(term.Differences(screen), "");
    EXPECT_NE(bytes.find("a\x1b[41m      \x1b[97mb"), std::string::npos) << Visible(bytes);
}

// A long run of blanks is erased rather than written, over blanks that
// were right already and up to the last column, never past it; the cursor
// on an erased cell gets its colours written.
TEST_F(AnsiOutputTest, LongRunsOfBlanksAreErased) {
    for (bool wide : {false, true}) {
        SetUp();
        tui::AnsiOutput out;
        FakeTerminal term;
        term.Wide = wide;
        uint8_t red = tui::MakeAttr(7, 4);
        for (int c = 1; c <= tui::Cols; ++c) screen.Put(12, c, 'z', screen.Attr());
        screen.Put(12, 40, ' ', red);
        term.Run(out.Frame(screen));

        for (int c = 20; c <= tui::Cols; ++c) screen.Put(12, c, ' ', red);
        screen.Put(12, 79, ' ', tui::MakeAttr(14, 4));
        screen.ShowCursor(true);
        screen.Locate(12, 30);
        std::string bytes = out.Frame(screen);
        term.Run(bytes);
        EXPECT_EQ(term.Differences(screen), "") << wide;
        EXPECT_NE(bytes.find("\x1b[61X"), std::string::npos) << "one erase from column 20 to 80: " << Visible(bytes);
        EXPECT_LE(bytes.size(), 40u) << Visible(bytes);
        EXPECT_EQ(term.Cells[11 * tui::Cols + 29].Attr, red) << "the cursor's cell";
    }

    // A terminal that erases in its default colours is sent the blanks.
    tui::AnsiOutput out(true, false);
    FakeTerminal term;
    SetUp();
    term.Run(out.Frame(screen));
    for (int c = 20; c <= tui::Cols; ++c) screen.Put(12, c, ' ', tui::MakeAttr(7, 4));
    std::string bytes = out.Frame(screen);
    term.Run(bytes);
    EXPECT_EQ(term.Differences(screen), "");
    EXPECT_EQ(bytes.find('X'), std::string::npos) << Visible(bytes);
}

// Only the rows a screen changed since the last frame are compared: frames
// of different screens, of copies and of screens changed back to what was
// shown still end up exactly on the terminal.
TEST_F(AnsiOutputTest, OnlyChangedRowsAreComparedYetEveryScreenArrives) {
    tui::AnsiOutput out;
    FakeTerminal term;
    term.Run(out.Frame(screen));
    tui::Screen other = screen;
    other.Locate(5, 10);
    other.Print("another screen");
    tui::Screen copy = other;  // the same rows, the same stamps
    copy.Put(6, 10, 'x', copy.Attr());
    for (const tui::Screen* s : {&other, &screen, &copy, &other, &copy, &screen}) {
        term.Run(out.Frame(*s));
        ASSERT_EQ(term.Differences(*s), "");
    }
    // A cell changed and changed back: the row is compared, nothing written.
    uint8_t was = screen.At(3, 3).Ch;
    screen.Put(3, 3, 'q', screen.Attr());
    screen.Put(3, 3, was, screen.Attr());
    EXPECT_EQ(out.Frame(screen), "");
    screen.PaintAttr(3, 3, tui::MakeAttr(14, 4));
    std::string bytes = out.Frame(screen);
    term.Run(bytes);
    EXPECT_EQ(term.Differences(screen), "");
    EXPECT_NE(bytes, "") << "a colour painted on is a change";
}

// The whole scripted session, every calculator and table, replayed frame
// by frame on the small terminal.
class SessionOnTerminal : public tui::Headless {
public:
    SessionOnTerminal(const bench::Script& s, bool sixteen, bool wide) : out_(sixteen), follower_(s) {
        Term.KnowsOffCodes = sixteen;
        Term.Wide = wide;
        for (int k : s.Keys) Key(k);
    }
    void Flush(const tui::Screen& s) override {
        Term.Run(out_.Frame(s));
        ++Frames;
        if (Problem.empty()) {
            std::string d = Term.Differences(s);
            if (!d.empty()) Problem = "frame " + std::to_string(Frames) + ": " + d + "\n" + Dump();
        }
    }
    int ReadKey() override {
        std::string lacking = follower_.AtKey(static_cast<size_t>(KeysRead), Dump());
        if (Problem.empty() && !lacking.empty()) Problem = lacking + "\n" + Dump();
        return Headless::ReadKey();
    }
    FakeTerminal Term;
    std::string Problem;
    int Frames = 0;

private:
    tui::AnsiOutput out_;
    bench::Follower follower_;
};

TEST(AnsiOutputSession, EveryScreenOfAFullSessionArrivesExactly) {
    const bench::Script script = bench::Session();
    // clang-format off
    const struct {
        bool Colour, Sixteen, Wide;
    } cases[] = {{false, true, false}, {true, true, false}, {true, false, false}, {true, true, true}};
    // clang-format on
    for (const auto& c : cases) {
        ResetScreenState(c.Colour ? ColourSchemeColour : ColourSchemeMono);
        SessionOnTerminal run(script, c.Sixteen, c.Wide);
        EXPECT_TRUE(run.Run(RunKorvane)) << "the session ends with Quit";
        EXPECT_EQ(run.Problem, "") << (c.Colour ? "colour" : "mono") << (c.Sixteen ? ", 16 colours" : ", 8 colours")
                                   << (c.Wide ? ", wide" : "");
        EXPECT_GT(run.Frames, 300);
        ResetScreenState();
    }
}

// ---- moving lines, full frames, typing -----------------------------------

// A terminal of each kind, as the output is made for it and as the small
// terminal plays it.
struct TerminalKind {
    const char* Name;
    tui::TerminalCaps Caps;
};

std::vector<TerminalKind> TerminalKinds() {
    std::vector<TerminalKind> kinds;
    auto add = [&kinds](const char* name, const char* term, bool sty, const char* codeset) {
        tui::TerminalDescription d;
        d.Term = term;
        d.InScreen = sty;
        d.Codeset = codeset;
        kinds.push_back({name, tui::CapabilitiesFor(d)});
    };
    add("xterm", "xterm-256color", false, "UTF-8");
    add("GNU screen", "screen", true, "UTF-8");
    add("Linux console", "linux", false, "UTF-8");
    add("unknown terminal", "some-terminal", false, "UTF-8");
    add("xterm in Latin-1", "xterm", false, "ISO-8859-1");
    add("xterm in the C locale", "xterm", false, "ANSI_X3.4-1968");
    add("unknown terminal in the C locale", "some-terminal", false, "ANSI_X3.4-1968");
    return kinds;
}

FakeTerminal TerminalFor(const tui::TerminalCaps& caps) {
    FakeTerminal term;
    term.Bce = caps.EraseInColour;
    term.Utf8 = caps.Charset == tui::OutputCharset::Utf8;
    term.Charset = caps.Charset;
    term.LineDrawingSet = caps.LineDrawing;
    term.Shapes = caps.CursorShape;
    term.KnowsOffCodes = caps.SixteenColours;
    return term;
}

// The xterm-only sequences a terminal of these capabilities must not get.
std::string Forbidden(const tui::TerminalCaps& caps, const std::string& bytes) {
    std::string found;
    for (size_t i = bytes.find("\x1b["); i != std::string::npos; i = bytes.find("\x1b[", i + 1)) {
        size_t end = i + 2;
        while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
        char final = end < bytes.size() ? bytes[end] : 0;
        if (!caps.EraseCharacters && final == 'X') found += "ECH;";
        if (caps.CursorShape != tui::CursorShapeControl::Xterm && final == 'q' && bytes[end - 1] == ' ')
            found += "DECSCUSR;";
        if (!caps.ColumnMoves && (final == 'G' || final == 'd')) found += "CHA/VPA;";
        if (!caps.InsertLines && (final == 'L' || final == 'M' || final == 'r')) found += "IL/DL;";
    }
    return found;
}

// A reference table's screen: a frame, a title, 17 lines of a long table
// from `first` on.
void TableScreen(tui::Screen& s, int first) {
    s.SetColour(7, 1);
    s.Clear();
    for (int c = 1; c <= tui::Cols; ++c) s.Put(1, c, 0xCD, s.Attr()), s.Put(25, c, 0xCD, s.Attr());
    for (int r = 2; r <= 24; ++r) s.Put(r, 1, 0xBA, s.Attr()), s.Put(r, tui::Cols, 0xBA, s.Attr());
    s.Locate(2, 20);
    s.Print("CONDUCTOR AMPACITIES - A LONG TABLE");
    for (int i = 0; i < 17; ++i) {
        int line = first + i;
        s.Locate(5 + i, 3);
        s.Print(std::to_string(line) + " \xB3 " + std::to_string(line * 37 % 1000) + " AWG  \xB3 " +
                std::to_string(line * 13 % 97) + "\xF8" + "C  copper and aluminium, line " + std::to_string(line));
    }
}

TEST(AnsiOutputMoves, AOneLineScrollMovesTheLinesAndWritesOnlyTheNewOne) {
    for (const TerminalKind& kind : TerminalKinds())
        for (int step : {1, -1, 3}) {
            tui::AnsiOutput out(kind.Caps);
            FakeTerminal term = TerminalFor(kind.Caps);
            tui::Screen s;
            TableScreen(s, 10);
            term.Run(out.Frame(s));
            TableScreen(s, 10 + step);
            std::string bytes = out.Frame(s);
            term.Run(bytes);
            std::string name = std::string(kind.Name) + ", by " + std::to_string(step);
            EXPECT_EQ(term.Differences(s), "") << name;
            EXPECT_EQ(Forbidden(kind.Caps, bytes), "") << name;
            // The new lines are some 60 bytes each; rewriting the table is
            // over 1 000.
            // GNU screen's new lines come in the default colours, so their
            // blanks are written too.
            size_t perLine = kind.Caps.EraseInColour ? 90 : 120;
            size_t limit = kind.Caps.InsertLines ? perLine * (step < 0 ? 1 : step) : 2000;
            EXPECT_LE(bytes.size(), limit) << name << ": " << Visible(bytes);
        }
}

// Lines that move inside a box narrower than the screen (a message box):
// the terminal moves whole lines, so that is used only where the rest of
// the rows moves with them; the result is exact either way.
TEST(AnsiOutputMoves, LinesMovingInANarrowBoxStayExact) {
    for (const TerminalKind& kind : TerminalKinds()) {
        tui::AnsiOutput out(kind.Caps);
        FakeTerminal term = TerminalFor(kind.Caps);
        tui::Screen s;
        TableScreen(s, 1);
        term.Run(out.Frame(s));
        for (int step = 0; step < 6; ++step) {
            s.ScrollUp(10, 11, 20, 69, tui::MakeAttr(15, 4));
            s.Locate(20, 12);
            s.SetColour(15, 4);
            s.Print("message line " + std::to_string(step));
            std::string bytes = out.Frame(s);
            term.Run(bytes);
            ASSERT_EQ(term.Differences(s), "") << kind.Name << ", step " << step;
            EXPECT_EQ(Forbidden(kind.Caps, bytes), "") << kind.Name;
        }
    }
}

// Random bands of rows moved by random amounts, with random changes on
// top, on every kind of terminal.
TEST(AnsiOutputMoves, RandomMovedBandsEndUpExactly) {
    std::mt19937 rng(2024);
    for (const TerminalKind& kind : TerminalKinds()) {
        tui::AnsiOutput out(kind.Caps);
        FakeTerminal term = TerminalFor(kind.Caps);
        tui::Screen s;
        TableScreen(s, 1);
        term.Run(out.Frame(s));
        for (int frame = 0; frame < 200; ++frame) {
            int top = 1 + Roll(rng, 20), bottom = top + 1 + Roll(rng, tui::Rows - top);
            int by = 1 + Roll(rng, bottom - top);
            tui::Block band = s.Save(top, 1, bottom, tui::Cols);
            tui::Screen moved = s;
            if (Roll(rng, 2)) {
                moved.Restore(s.Save(top + by, 1, bottom, tui::Cols), top, 1);
            } else {
                moved.Restore(s.Save(top, 1, bottom - by, tui::Cols), top + by, 1);
            }
            s = moved;
            for (int i = 0, n = Roll(rng, 6); i < n; ++i) {
                uint8_t attr = static_cast<uint8_t>(rng());
                int r = 1 + Roll(rng, tui::Rows), c = 1 + Roll(rng, tui::Cols);
                for (int k = 0, len = 1 + Roll(rng, 40); k < len && c + k <= tui::Cols; ++k)
                    s.Put(r, c + k, Roll(rng, 3) ? static_cast<uint8_t>(rng()) : ' ', attr);
            }
            s.ShowCursor(Roll(rng, 2));
            s.Locate(1 + Roll(rng, tui::Rows), 1 + Roll(rng, tui::Cols));
            std::string bytes = out.Frame(s);
            term.Run(bytes);
            ASSERT_EQ(term.Differences(s), "") << kind.Name << ", frame " << frame;
            ASSERT_EQ(Forbidden(kind.Caps, bytes), "") << kind.Name;
        }
    }
}

// The whole scripted session on every kind of terminal.
TEST(AnsiOutputMoves, EveryScreenOfTheSessionOnEveryKindOfTerminal) {
    const bench::Script script = bench::Session();
    for (const TerminalKind& kind : TerminalKinds()) {
        ResetScreenState(ColourSchemeColour);
        struct SessionRun : tui::Headless {
            SessionRun(const bench::Script& s, const tui::TerminalCaps& kindCaps)
                : Out(kindCaps), Term(TerminalFor(kindCaps)), Caps(kindCaps) {
                for (int k : s.Keys) Key(k);
            }
            void Flush(const tui::Screen& s) override {
                std::string bytes = Out.Frame(s);
                Term.Run(bytes);
                if (Problem.empty()) Problem = Term.Differences(s) + Forbidden(Caps, bytes);
                if (!Problem.empty() && Where.empty()) Where = Dump();
            }
            tui::AnsiOutput Out;
            FakeTerminal Term;
            tui::TerminalCaps Caps;
            std::string Problem, Where;
        } run(script, kind.Caps);
        EXPECT_TRUE(run.Run(RunKorvane));
        EXPECT_EQ(run.Problem, "") << kind.Name << "\n" << run.Where;
        ResetScreenState();
    }
}

// ---- the line-drawing set in a one-byte locale ---------------------------

// The DEC special graphics set as xterm and tmux show it, for the
// characters it changes (FakeTerminal::ChangedByLineDrawing).
char32_t DecGraphic(char32_t c) {
    static const char32_t glyphs[] =
        U"\u00A0\u25C6\u2592\u2409\u240C\u240D\u240A\u00B0\u00B1\u2424\u240B\u2518\u2510"
        U"\u250C\u2514\u253C\u23BA\u23BB\u2500\u23BC\u23BD\u251C\u2524\u2534\u252C\u2502"
        U"\u2264\u2265\u03C0\u2260\u00A3\u00B7";  // _ ` a b ... } ~
    switch (c) {
    case '+': return U'\u2192';
    case ',': return U'\u2190';
    case '-': return U'\u2191';
    case '.': return U'\u2193';
    case '0': return U'\u25AE';
    default: return c >= 0x5F && c <= 0x7E ? glyphs[c - 0x5F] : c;
    }
}

// What a user sees on a terminal's row: one-byte text, the cells written in
// the line-drawing set decoded through it.
std::u32string SeenRow(const FakeTerminal& term, int row, int from, int until) {
    std::u32string seen;
    for (int c = from; c < until; ++c) {
        char32_t g = term.Cells[(row - 1) * tui::Cols + c - 1].Glyph;
        seen += g >= FakeTerminal::LineDrawing ? DecGraphic(g - FakeTerminal::LineDrawing) : g;
    }
    return seen;
}

// What a CP437 character is meant to look like there.
char32_t Intended(uint8_t ch, tui::OutputCharset set) {
    tui::NarrowGlyph g = tui::Cp437ToNarrow(ch == 0 ? ' ' : ch, set, true);
    unsigned char b = static_cast<unsigned char>(g.Byte);
    return g.LineDrawing ? DecGraphic(b) : b;
}

// Every character a screen of the session prints.
std::vector<uint8_t> CharactersTheScreensPrint() {
    struct Collect : tui::Headless {
        explicit Collect(const bench::Script& s) {
            for (int k : s.Keys) Key(k);
        }
        void Flush(const tui::Screen& s) override {
            for (int r = 1; r <= tui::Rows; ++r)
                for (int c = 1; c <= tui::Cols; ++c) Seen[s.At(r, c).Ch] = true;
        }
        bool Seen[256] = {};
    };
    ResetScreenState(ColourSchemeColour);
    Collect run(bench::Session());
    run.Run(RunKorvane);
    ResetScreenState();
    std::vector<uint8_t> printed;
    for (int ch = 0; ch < 256; ++ch)
        if (run.Seen[ch]) printed.push_back(static_cast<uint8_t>(ch));
    return printed;
}

// Each character the screens print, before, after and between box lines
// and on its own, on terminals with the line-drawing set in the C and the
// Latin-1 locale: decoded through that set, the screen reads as intended.
TEST(AnsiOutputLineDrawing, EveryPrintedCharacterReadsAsIntendedNextToBoxLines) {
    const std::vector<uint8_t> printed = CharactersTheScreensPrint();
    ASSERT_GT(printed.size(), 60u);
    for (const char* codeset : {"ANSI_X3.4-1968", "ISO-8859-1"}) {
        tui::TerminalDescription d;
        d.Term = "xterm-256color";
        d.Codeset = codeset;
        const tui::TerminalCaps caps = tui::CapabilitiesFor(d);
        ASSERT_TRUE(caps.LineDrawing);
        tui::AnsiOutput out(caps);
        FakeTerminal term = TerminalFor(caps);
        tui::Screen s;
        s.SetColour(7, 1);
        s.Clear();
        term.Run(out.Frame(s));
        // Seven cells a character, eleven characters a row: | c - c c . c
        const int perRow = 11;
        for (size_t first = 0; first < printed.size(); first += perRow * (tui::Rows - 1)) {
            s.Clear();
            for (size_t i = first; i < printed.size() && i < first + perRow * (tui::Rows - 1); ++i) {
                int row = 1 + static_cast<int>((i - first) / perRow),
                    col = 1 + static_cast<int>((i - first) % perRow) * 7;
                const uint8_t ch = printed[i];
                const uint8_t cells[7] = {0xB3, ch, 0xC4, ch, ch, ' ', ch};
                for (int k = 0; k < 7; ++k) s.Put(row, col + k, cells[k], s.Attr());
            }
            term.Run(out.Frame(s));
            ASSERT_EQ(term.Problems, "") << codeset;
            for (int r = 1; r <= tui::Rows; ++r) {
                std::u32string intended;
                for (int c = 1; c <= tui::Cols; ++c) intended += Intended(s.At(r, c).Ch, caps.Charset);
                EXPECT_TRUE(SeenRow(term, r, 1, tui::Cols + 1) == intended) << codeset << ", row " << r;
            }
        }
    }
}

// The rows the ampacity, motor and grounding screens showed wrong, as a
// user reads them in the C locale.
TEST(AnsiOutputLineDrawing, TableRowsReadAsPrinted) {
    // clang-format off
    const struct {
        const char* Printed;  // CP437
        const char32_t* Seen;
    } cases[] = {
        {"\xBA  20*  \xB3 100 \xB3 1/0 \xBA", U"\u2502  20*  \u2502 100 \u2502 1/0 \u2502"},
        {"\xB3XHHW-2\xB3RHW-2,USE-2\xB3", U"\u2502XHHW-2\u2502RHW-2,USE-2\u2502"},
        {"\xB3 26-30\xF8" "C \xB3", U"\u2502 26-30\u00B0C \u2502"},
        {"60-90\xF8" "C, Not More", U"60-90\u00B0C, Not More"},
        {"\xB3 3\xC4\xC4 250 kcmil.\xB3", U"\u2502 3\u2500\u2500 250 kcmil.\u2502"},
        {"\x18,\x19, Home, End", U"^,v, Home, End"},
        {"\xC4_`{|}~+0\xC4", U"\u2500_`{|}~+0\u2500"},
    };
    // clang-format on
    tui::TerminalDescription d;
    d.Term = "xterm-256color";
    d.Codeset = "ANSI_X3.4-1968";
    const tui::TerminalCaps caps = tui::CapabilitiesFor(d);
    tui::AnsiOutput out(caps);
    FakeTerminal term = TerminalFor(caps);
    tui::Screen s;
    s.SetColour(7, 1);
    s.Clear();
    for (size_t i = 0; i < std::size(cases); ++i) s.Locate(2 + static_cast<int>(i), 3), s.Print(cases[i].Printed);
    term.Run(out.Frame(s));
    EXPECT_EQ(term.Differences(s), "");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int width = static_cast<int>(std::string(cases[i].Printed).size());
        EXPECT_TRUE(SeenRow(term, 2 + static_cast<int>(i), 3, 3 + width) == cases[i].Seen) << cases[i].Printed;
    }
}

// The desktop is mostly blanks on blue: cleared in blue, only its frame,
// menu bar and title are written.
TEST(AnsiOutputFullFrame, ClearedInTheScreensColourThenOnlyWhatIsNotBlank) {
    ResetScreenState(ColourSchemeColour);
    tui::Headless h;
    EXPECT_FALSE(h.Run(RunKorvane));  // waits on the desktop
    for (const TerminalKind& kind : TerminalKinds()) {
        tui::AnsiOutput out(kind.Caps);
        FakeTerminal term = TerminalFor(kind.Caps);
        term.Sgr({31, 45});  // whatever the terminal showed before
        std::string bytes = out.Frame(tui::Scr());
        term.Run(bytes);
        EXPECT_EQ(term.Differences(tui::Scr()), "") << kind.Name;
        if (kind.Caps.EraseInColour) EXPECT_LE(bytes.size(), 1300u) << kind.Name;
        // Invalidated (after a suspend), the same again.
        out.Invalidate();
        EXPECT_EQ(out.Frame(tui::Scr()), bytes) << kind.Name;
    }
    ResetScreenState();
}

// A box to type into, the cursor at its start: each character typed costs
// its own byte, whether the box came with the cursor or was there before.
TEST(AnsiOutputTyping, ACharacterTypedIntoABoxCostsItsOwnByte) {
    const uint8_t box = tui::MakeAttr(0, 7);
    for (bool boxDrawnBefore : {false, true})
        for (const TerminalKind& kind : TerminalKinds()) {
            tui::AnsiOutput out(kind.Caps);
            FakeTerminal term = TerminalFor(kind.Caps);
            tui::Screen s;
            s.SetColour(15, 1);
            s.Clear();
            s.Locate(10, 5);
            s.Print("Volts . . . :");
            if (boxDrawnBefore) {
                for (int c = 20; c < 30; ++c) s.Put(10, c, ' ', box);
                term.Run(out.Frame(s));
            } else {
                term.Run(out.Frame(s));
                for (int c = 20; c < 30; ++c) s.Put(10, c, ' ', box);
            }
            s.ShowCursor(true);
            s.Locate(10, 20);
            term.Run(out.Frame(s));
            for (int i = 0; i < 4; ++i) {
                s.Put(10, 20 + i, static_cast<uint8_t>('1' + i), box);
                s.Locate(10, 21 + i);
                std::string bytes = out.Frame(s);
                term.Run(bytes);
                ASSERT_EQ(term.Differences(s), "") << kind.Name;
                EXPECT_EQ(bytes, std::string(1, static_cast<char>('1' + i)))
                    << kind.Name << (boxDrawnBefore ? ", box drawn before" : "") << ": " << Visible(bytes);
            }
        }
}

// Moving between the fields of a form changes no cell: each move writes
// the cursor's move and nothing else, the boxes having been written in
// their own colours when they were drawn. Enter after 100 in the voltage
// drop form's first field, then Up, Down and Down.
TEST(AnsiOutputTyping, MovingBetweenFieldsWritesOnlyTheCursorMove) {
    struct FormRun : tui::Headless {
        void Flush(const tui::Screen& s) override {
            std::string bytes = Out.Frame(s);
            Term.Run(bytes);
            if (Problem.empty()) Problem = Term.Differences(s);
            ByKey[KeysRead] = bytes;
        }
        tui::AnsiOutput Out;
        FakeTerminal Term;
        std::string Problem;
        std::map<int, std::string> ByKey;  // the frame drawn after the key read
    };
    // clang-format off
    const struct {
        const char* Name;
        int Key;
        const char* Bytes;  // the fewest: the cheapest move to the field
    } moves[] = {
        {"Enter after 100", key::Enter, "\x1b[9;59H"},
        {"Up to the length", key::Up, "\x1b[7;62H"},
        {"Down to the voltage", key::Down, "\x1b[9;59H"},
        {"Down to the amperage", key::Down, "\x1b[2B"},
    };
    // clang-format on
    for (bool colour : {false, true}) {
        ResetScreenState(colour ? ColourSchemeColour : ColourSchemeMono);
        FormRun run;
        for (int k : {int{'G'}, int{'D'}, int{'1'}, int{'0'}, int{'0'}}) run.Key(k);
        for (const auto& m : moves) run.Key(m.Key);
        EXPECT_FALSE(run.Run(RunKorvane));
        EXPECT_EQ(run.Problem, "") << (colour ? "colour" : "mono");
        for (size_t i = 0; i < std::size(moves); ++i)
            EXPECT_EQ(Visible(run.ByKey[6 + static_cast<int>(i)]), Visible(moves[i].Bytes))
                << moves[i].Name << (colour ? ", colour" : ", mono");
        ResetScreenState();
    }
}

}  // namespace
