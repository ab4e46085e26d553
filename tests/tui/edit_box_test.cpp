// The edit box on its own: the editing keys, the keys that end an edit, the
// characters a box accepts, a full box, and what it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tui/edit_box.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace {

const std::string Digits = "0123456789";
constexpr int BoxRow = 5, BoxCol = 10;

// By default the box shows more cells (8) than it takes characters (6), so a test that wants a
// full or a narrow box passes its own sizes.
tui::EditBox Box(const std::string& text, int maxLength = 6, int visible = 8) {
    tui::EditBox b;
    b.Row = BoxRow;
    b.Col = BoxCol;
    b.Visible = visible;
    b.MaxLength = maxLength;
    b.Text = text;
    return b;
}

// What an edit left: the text, where the cursor stands in the box (0 = on
// the first character), its shape, the bells and the key that ended it.
struct Edited {
    std::string Text;
    int CursorAt = -1;
    tui::CursorShape Shape = tui::CursorShape::Underline;
    int Beeps = 0;
    int EndKey = 0;
};

// Runs one edit to its end on the headless terminal, then reads the result from the box, the
// screen and h. The keys must be queued in h beforehand, including one that ends the edit. With
// resume set it calls Resume, which goes on from the state the last edit left in b, so b has to be
// the same box.
Edited EditWith(tui::Headless& h, tui::EditBox& b, const std::string& accepted, bool resume = false) {
    Edited e;
    EXPECT_TRUE(h.Run([&] { e.EndKey = resume ? b.Resume(accepted) : b.Edit(accepted); }));
    e.Text = b.Text;
    // The screen column less the box's first column: after "1234" the cursor is in column 14,
    // which gives 4.
    e.CursorAt = tui::Scr().CursorCol() - BoxCol;
    e.Shape = tui::Scr().Shape();
    // Copied from h and not reset here, so a test that counts bells starts with a new Headless.
    e.Beeps = h.Beeps;
    EXPECT_EQ(tui::Scr().CursorRow(), BoxRow);
    EXPECT_TRUE(tui::Scr().CursorVisible());
    return e;
}

TEST(EditBox, EditingKeys) {
    using namespace key;
    using tui::CursorShape;
    // Two rows traced: in "Left, then insert" the cursor goes from 4 to 2 and '9' pushes "34"
    // right, giving "12934" with the cursor at 3. In "overwrite past the end appends" the '7'
    // replaces the '4' at 3, then '8' and '9' are added, which fills the box to its limit of 6
    // without a bell.
    const struct {
        const char* What;
        std::string Start;
        std::vector<int> Keys;  // Enter follows
        std::string Text;
        int CursorAt;
        CursorShape Shape;
    } cases[] = {
        // clang-format off
        {"starts after the text, inserting",    "1234", {},                          "1234",   4, CursorShape::Underline},
        {"typing appends",                      "1234", {'5'},                       "12345",  5, CursorShape::Underline},
        {"Left, then insert",                   "1234", {Left, Left, '9'},           "12934",  3, CursorShape::Underline},
        {"Left stops at the first character",   "12",   {Left, Left, Left, '9'},     "912",    1, CursorShape::Underline},
        {"Right stops after the last",          "12",   {Home, Right, Right, Right}, "12",     2, CursorShape::Underline},
        {"Home",                                "1234", {Home, '9'},                 "91234",  1, CursorShape::Underline},
        {"End",                                 "1234", {Home, End, '9'},            "12349",  5, CursorShape::Underline},
        {"Del under the cursor",                "1234", {Home, Right, Del},          "134",    1, CursorShape::Underline},
        {"Del after the text does nothing",     "1234", {Del},                       "1234",   4, CursorShape::Underline},
        {"Backspace before the cursor",         "1234", {Left, Backspace},           "124",    2, CursorShape::Underline},
        {"Backspace at the start does nothing", "1234", {Home, Backspace},           "1234",   0, CursorShape::Underline},
        {"Backspace empties the box",           "12",   {Backspace, Backspace, Backspace}, "", 0, CursorShape::Underline},
        {"Ctrl+End deletes to the end",         "1234", {Home, Right, CtrlEnd},      "1",      1, CursorShape::Underline},
        {"Ctrl+End at the end does nothing",    "1234", {CtrlEnd},                   "1234",   4, CursorShape::Underline},
        {"Ins: overwrite, block cursor",        "1234", {Ins, Home, '9', '8'},       "9834",   2, CursorShape::Block},
        {"overwrite past the end appends",      "1234", {Ins, Left, '7', '8', '9'},  "123789", 6, CursorShape::Block},
        {"Ins twice: insert again",             "1234", {Ins, Ins, Home, '9'},       "91234",  1, CursorShape::Underline},
        {"other extended keys do nothing",      "1234", {Alt, Ext | 70, Home},       "1234",   0, CursorShape::Underline},
        // clang-format on
    };
    for (const auto& c : cases) {
        // A new terminal and box for each row, so that no cursor position, insert mode or bell
        // count carries over from the row before.
        tui::Headless h;
        tui::EditBox b = Box(c.Start);
        for (int k : c.Keys) h.Key(k);
        h.Key(key::Enter);
        Edited e = EditWith(h, b, Digits);
        EXPECT_EQ(e.Text, c.Text) << c.What;
        EXPECT_EQ(e.CursorAt, c.CursorAt) << c.What;
        EXPECT_TRUE(e.Shape == c.Shape) << c.What;
        EXPECT_EQ(e.Beeps, 0) << c.What;
        EXPECT_EQ(e.EndKey, key::Enter) << c.What;
    }
}

TEST(EditBox, KeysThatEndTheEditComeBackWithTheTextAsEdited) {
    for (int end : {int(key::Enter), int(key::Esc), int(key::Tab), int(key::ShiftTab), int(key::Up), int(key::Down),
                    int(key::PgUp), int(key::PgDn), key::F(1), key::F(10)}) {
        tui::Headless h;
        tui::EditBox b = Box("12");
        // The '3' is an edit made before the end key; the '4' behind it must stay in the queue for
        // whoever reads next.
        h.Keys({'3', end, '4'});
        Edited e = EditWith(h, b, Digits);
        EXPECT_EQ(e.EndKey, end);
        // The same text is expected for each of these keys, Esc included: the box does not go back
        // to "12", so undoing an edit is left to the caller.
        EXPECT_EQ(e.Text, "123") << end;
        EXPECT_EQ(h.Pending(), 1u) << end << ": read past the key that ended the edit";
    }
}

TEST(EditBox, OnlyTheAcceptedCharactersGoIn) {
    // The accepted string is a plain list of characters, so an empty one refuses everything typed.
    const struct {
        std::string Accepted;
        std::string Typed;
        std::string Text;
    } cases[] = {
        {Digits, "1a2.3 -4", "1234"},
        {Digits + ".", "1a2.3 -4", "12.34"},
        {"YN", "yYnN", "YN"},  // no folding of case
        {"", "123", ""},
    };
    for (const auto& c : cases) {
        tui::Headless h;
        // Room for ten characters, more than any row types, so a missing character was refused for
        // what it is and not because the box was full.
        tui::EditBox b = Box("", 10, 10);
        h.Type(c.Typed).Key(key::Enter);
        Edited e = EditWith(h, b, c.Accepted);
        EXPECT_EQ(e.Text, c.Text) << "accepting '" << c.Accepted << "'";
        EXPECT_EQ(e.Beeps, 0) << "a refused character is refused silently";
    }
    // Control characters and Ctrl+C are not text.
    tui::Headless h;
    tui::EditBox b = Box("1");
    // A raw 0x7F is not Backspace at this level: the "1" stays. Turning that byte into
    // key::Backspace is the key decoder's work.
    h.Keys({3, 1, 0x7F, key::Enter});
    EXPECT_EQ(EditWith(h, b, Digits).Text, "1");
}

TEST(EditBox, AFullBox) {
    {
        // Inserting into a full box beeps and changes nothing, at the end
        // or in the middle.
        tui::Headless h;
        tui::EditBox b = Box("1234", 4);
        // One bell for the '5' after the last character and one for the '0' before the first,
        // which makes two; the refused '0' leaves the cursor at 0.
        h.Keys({'5', key::Home, '0', key::Enter});
        Edited e = EditWith(h, b, Digits);
        EXPECT_EQ(e.Text, "1234");
        EXPECT_EQ(e.CursorAt, 0);
        EXPECT_EQ(e.Beeps, 2);
    }
    {
        // Overwriting in a full box still works; past its end nothing goes in.
        tui::Headless h;
        tui::EditBox b = Box("1234", 4);
        // Left puts the cursor on the '4' at 3. The '9' replaces it and moves the cursor to 4, the
        // limit, where the '8' would have to lengthen the text and is dropped.
        h.Keys({key::Ins, key::Left, '9', '8', key::Enter});
        Edited e = EditWith(h, b, Digits);
        EXPECT_EQ(e.Text, "1239");
        EXPECT_EQ(e.CursorAt, 4);
    }
    {
        // A text longer than the box holds is cut to it when the edit starts.
        tui::Headless h;
        tui::EditBox b = Box("12345678", 5);
        h.Keys({key::Enter});
        Edited e = EditWith(h, b, Digits);
        EXPECT_EQ(e.Text, "12345");
        EXPECT_EQ(e.CursorAt, 5);
    }
}

TEST(EditBox, ResumeGoesOnWhereTheEditStopped) {
    tui::Headless h;
    tui::EditBox b = Box("1234");
    // F2 ends the edit with the cursor on the '2' and overwrite on; the '9' and Enter stay queued
    // for the resumed edit.
    h.Keys({key::Ins, key::Home, key::Right, key::F(2), '9', key::Enter});
    Edited first = EditWith(h, b, Digits);
    EXPECT_EQ(first.EndKey, key::F(2));
    // The caller ignored F2: the cursor and the overwrite mode are kept.
    Edited resumed = EditWith(h, b, Digits, true);
    // The '9' replaced the '2'. A lost overwrite mode would give "19234", a lost cursor position
    // "12349".
    EXPECT_EQ(resumed.Text, "1934");
    EXPECT_EQ(resumed.CursorAt, 2);
    EXPECT_TRUE(resumed.Shape == tui::CursorShape::Block);
    // A new edit starts over: after the text, inserting.
    h.Keys({'5', key::Enter});
    Edited again = EditWith(h, b, Digits);
    // The '5' went in after the last character, although the resumed edit had left the cursor at
    // 2.
    EXPECT_EQ(again.Text, "19345");
    EXPECT_TRUE(again.Shape == tui::CursorShape::Underline);
}

TEST(EditBox, ShowsItsTextInTheBoxColoursPaddedToItsWidth) {
    tui::Headless h;
    // Any colour other than the box's own 0x70 will do here, so that the attribute checks can tell
    // the box from what lies around it.
    tui::Scr().SetColour(7, 1);
    tui::Scr().Locate(BoxRow, BoxCol - 1);
    // Fills columns 9 to 20, while the box covers 10 to 15. The x left at 9 and at 16 shows that
    // the box draws neither before its first cell nor past its last.
    tui::Scr().Print(std::string(12, 'x'));
    tui::EditBox b = Box("1234", 6, 6);
    h.Keys({key::Home, key::Del, key::Enter});
    EditWith(h, b, Digits);
    // Del shortened the text to "234", so three blanks are needed to fill the six cells; without
    // the padding, old characters would stay on the screen.
    EXPECT_EQ(h.Text(BoxRow, BoxCol - 1, 8), "x234   x");
    for (int c = BoxCol; c < BoxCol + 6; ++c) EXPECT_EQ(h.At(BoxRow, c).Attr, 0x70) << "column " << c;
    EXPECT_NE(h.At(BoxRow, BoxCol + 6).Attr, 0x70);
    // A text longer than the box shows its first cells.
    tui::Scr().Locate(BoxRow + 2, BoxCol);
    tui::Scr().Print(std::string(4, 'x'));
    tui::EditBox narrow = Box("123456", 6, 3);
    narrow.Row = BoxRow + 2;
    // Draw works without an edit running; the x in the fourth cell must survive it.
    narrow.Draw();
    EXPECT_EQ(h.Text(BoxRow + 2, BoxCol, 4), "123x");
}

}  // namespace
