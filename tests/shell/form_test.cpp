#include <gtest/gtest.h>

#include "tests/support/screen_fixture.h"

using namespace shell;
using tui::Headless;

namespace {

// A three-field form like the calculators use: a digits field, a
// choices field and a letters field, in a window at rows 7-15, columns 16-65.
struct FormFixture : ScreenTest {
    FormWindow Window{7, 16, 15, 65};
    FormOptions Options;
    std::vector<FormField> Fields;
    FormResult Result;

    void SetUp() override {
        ScreenTest::SetUp();
        Fields = {
            {1, 2, "Length :", 5, "d", "", "", 0},
            {3, 2, "Choice :", 1, "n", "1\\3\\", "", 0},
            {5, 2, "Metal  :", 2, "s", "C\\A\\", "", 0},
        };
    }
    // One call of the form with the queued keys; false if they ran out.
    bool Call(Headless& h) {
        Result.EndKey = 0;
        return h.Run([&] { RunForm(Window, Options, Fields, Result); });
    }
};

}  // namespace

TEST_F(FormFixture, BuildsWindowPromptsAndBoxes) {
    Headless h;
    Call(h);
    // Border style 4: double frame one cell outside the inner area.
    EXPECT_EQ(h.At(6, 15).Ch, 0xC9);
    EXPECT_EQ(h.At(16, 66).Ch, 0xBC);
    EXPECT_EQ(h.Text(7, 17, 8), "Length :");
    // Box after one blank column: width 5 shows 6 cells, black on white.
    EXPECT_EQ(h.At(7, 26).Attr, 0x70);
    EXPECT_EQ(h.At(7, 31).Attr, 0x70);
    EXPECT_EQ(h.At(7, 32).Attr, 0x07);
    EXPECT_EQ(h.At(7, 25).Attr, 0x07);
    // The cursor waits in field 1, underline (insert mode).
    EXPECT_EQ(tui::Scr().CursorRow(), 7);
    EXPECT_EQ(tui::Scr().CursorCol(), 26);
    EXPECT_EQ(tui::Scr().Shape(), tui::CursorShape::Underline);
}

TEST_F(FormFixture, PromptsCutAtTheFrameAndEmptyPromptsKeepTheirBox) {
    Colours = ColourSchemeColour;
    Fields = {
        {1, 40, "Twelve chars", 2, "n", "", "", 0},  // 11 columns left on the row
        {3, 5, "", 2, "n", "", "", 0},
    };
    Headless h;
    h.Type("42").Key(key::Enter);
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(h.Text(7, 55, 12), "Twelve char\xBA");
    // No prompt: the box starts one column after the prompt column.
    EXPECT_EQ(h.At(9, 20).Attr, 0x07);
    for (int col = 21; col <= 23; ++col) EXPECT_EQ(h.At(9, col).Attr, 0x70) << col;
    EXPECT_EQ(h.At(9, 24).Attr, 0x07);
    // Window and boxes keep their own colours; the screen colours are set
    // again on return.
    EXPECT_EQ(h.At(8, 30).Attr, 0x07);
    EXPECT_EQ(tui::Scr().Attr(), tui::MakeAttr(7, 1));
}

TEST_F(FormFixture, EnterReturnsAfterEachFieldWithItsValue) {
    Headless h;
    h.Type("1.5").Key(key::Enter);
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.EscapeFlag, 0);
    EXPECT_EQ(Result.ChangedField, 1);
    EXPECT_EQ(Result.KeyField, 1);
    EXPECT_EQ(Result.CurrentField, 2);
    EXPECT_EQ(Fields[0].Text, "1.5");
    EXPECT_FLOAT_EQ(Fields[0].Value, 1.5f);
    // Unchanged text on the next visit: ChangedField 0.
    h.Keys({key::Up});
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.KeyField, 2);
    EXPECT_EQ(Result.ChangedField, 0);
    EXPECT_EQ(Result.CurrentField, 1);
    h.Keys({key::Enter});
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.ChangedField, 0);
    // Back in field 1, typing goes on after the text already there.
    h.Keys({key::Up}).Type("0").Key(key::Enter);
    ASSERT_TRUE(Call(h));
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.KeyField, 1);
    EXPECT_EQ(Result.ChangedField, 1);
    EXPECT_EQ(Fields[0].Text, "1.50");
}

TEST_F(FormFixture, ChoiceCheck) {
    Headless h;
    h.Key(key::Enter);
    Call(h);  // to field 2
    // 2 is not among "1\3\": beep, stay, no return.
    h.Type("2").Key(key::Enter);
    EXPECT_FALSE(Call(h));
    EXPECT_EQ(h.Beeps, 1);
    h.Keys({key::Backspace, '3', key::Enter});
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.ChangedField, 2);
    EXPECT_EQ(Result.CurrentField, 3);
    // "C\A\" takes c and A, refuses CA; an empty box passes.
    const std::pair<const char*, bool> metals[] = {{"c", true}, {"A", true}, {"CA", false}, {"", true}};
    for (auto& m : metals) {
        Headless k;
        k.Keys({key::CtrlEnd, key::Home, key::CtrlEnd}).Type(m.first).Key(key::F(2));
        bool returned = Call(k);
        EXPECT_EQ(returned, m.second) << m.first;
        if (returned) {
            EXPECT_EQ(Result.EndKey, 60) << m.first;
        } else {
            EXPECT_EQ(k.Beeps, 1) << m.first;
        }
    }
}

TEST_F(FormFixture, EveryLeavingKeyButEscIsChecked) {
    Options.TabStep = 1;
    const int keys[] = {key::Enter, key::Down, key::Up, key::Tab, key::ShiftTab, key::F(2)};
    for (int k : keys) {
        ResetScreenState();
        Headless h;
        h.Key(key::Enter);
        ASSERT_TRUE(Call(h));  // to field 2, choices "1\3\"
        h.Type("2").Key(k);
        EXPECT_FALSE(Call(h)) << k;
        EXPECT_EQ(h.Beeps, 1) << k;
    }
    ResetScreenState();
    Headless h;
    h.Key(key::Enter);
    ASSERT_TRUE(Call(h));
    h.Type("2").Key(key::Esc);
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.EscapeFlag, -1);
    EXPECT_EQ(h.Beeps, 0);
}

TEST_F(FormFixture, AnswerAfterTheLastBackslashIsNeverCompared) {
    FormWindow w{7, 16, 15, 65};
    FormOptions o;
    std::vector<FormField> f = {{1, 2, "X", 2, "n", "1\\22", "", 0}};
    FormResult r;
    Headless h;
    h.Type("22").Key(key::Enter);
    EXPECT_FALSE(h.Run([&] { RunForm(w, o, f, r); }));
    Headless h2;
    h2.Keys({key::CtrlEnd, key::Home, key::CtrlEnd, '1', key::Enter});
    EXPECT_TRUE(h2.Run([&] { RunForm(w, o, f, r); }));
}

TEST_F(FormFixture, MovesWrapAround) {
    Headless h;
    h.Keys({key::Up});
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.CurrentField, 3);
    h.Keys({key::Down});
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.CurrentField, 1);
}

TEST_F(FormFixture, TabStep) {
    Headless h;
    h.Keys({key::Tab, key::PgDn, key::PgUp});
    EXPECT_FALSE(Call(h));  // TabStep 0: Tab ignored; page keys ignored
    Options.TabStep = 2;
    Headless t;
    t.Keys({key::Tab});
    ASSERT_TRUE(Call(t));
    EXPECT_EQ(Result.CurrentField, 3);
    t.Keys({key::Tab});  // 3 + 2 > 3: no move, still returns
    ASSERT_TRUE(Call(t));
    EXPECT_EQ(Result.CurrentField, 3);
    t.Keys({key::ShiftTab});
    ASSERT_TRUE(Call(t));
    EXPECT_EQ(Result.CurrentField, 1);
}

// Keys the form ignores leave the box exactly as it was: after Home and
// Ins, "5" typed over "100" gives "500" whichever ignored key came between.
TEST_F(FormFixture, IgnoredKeysKeepTheCursorAndOverwriteMode) {
    for (int ignored : {key::Tab, key::ShiftTab, key::PgUp, key::PgDn}) {
        SetUp();
        Headless waiting;
        waiting.Type("100").Key(key::Home).Key(key::Ins).Key(ignored);
        EXPECT_FALSE(Call(waiting));
        EXPECT_EQ(tui::Scr().CursorCol(), 26) << ignored;
        EXPECT_EQ(tui::Scr().Shape(), tui::CursorShape::Block) << ignored;
        SetUp();
        Headless h;
        h.Type("100").Key(key::Home).Key(key::Ins).Key(ignored).Type("5").Key(key::Enter);
        ASSERT_TRUE(Call(h));
        EXPECT_EQ(Fields[0].Text, "500") << ignored;
    }
    // Insert mode, the cursor in the middle: stays there, still inserting.
    SetUp();
    Headless h;
    h.Type("100").Key(key::Left).Key(key::Left).Key(key::PgDn).Type("5").Key(key::Enter);
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Fields[0].Text, "1500");
    // A field entered anew still starts at the end, inserting.
    h.Key(key::Ins).Key(key::Up).Type("7").Key(key::Enter);
    ASSERT_TRUE(Call(h));
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Fields[0].Text, "15007");
}

TEST_F(FormFixture, EscEmptiesEveryFieldAndRebuilds) {
    Headless h;
    h.Type("12").Key(key::Enter);
    ASSERT_TRUE(Call(h));
    EXPECT_TRUE(FormIsBuilt());
    h.Type("3").Key(key::Esc);
    Result.ChangedField = 77;
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.EscapeFlag, -1);
    EXPECT_EQ(Result.ChangedField, 77);  // not written on Esc
    for (const auto& f : Fields) {
        EXPECT_EQ(f.Text, "");
        EXPECT_EQ(f.Value, 0);
    }
    EXPECT_FALSE(FormIsBuilt());
    // The next call builds anew with field 1 current and empty boxes.
    h.Keys({key::Enter});
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.EscapeFlag, 0);
    EXPECT_EQ(Result.KeyField, 1);
    EXPECT_EQ(h.Text(7, 26, 6), "      ");
}

TEST_F(FormFixture, FunctionKeyReadsBackWithoutMoving) {
    Headless h;
    h.Keys({key::Enter, key::Enter});
    Call(h);
    Call(h);  // now on field 3
    h.Type("a").Key(key::F(2));
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(Result.EndKey, 60);
    EXPECT_EQ(Result.KeyField, 3);
    EXPECT_EQ(Result.CurrentField, 3);
    EXPECT_EQ(Result.ChangedField, 3);
    EXPECT_EQ(Fields[2].Text, "a");
    // EndKey keeps the caller's value when no F-key ended the call.
    h.Key(key::Enter);
    Result.EndKey = 5;
    ASSERT_TRUE(h.Run([&] { RunForm(Window, Options, Fields, Result); }));
    EXPECT_EQ(Result.EndKey, 5);
}

struct EditCase {
    const char* Name;
    const char* Type;
    std::vector<int> Keys;
    const char* Text;
    int Beeps;
};

TEST_F(FormFixture, EditingKeys) {
    const EditCase cases[] = {
        {"d takes 1.2.3", "d", {'1', '.', '2', '.', '3'}, "1.2.3", 0},
        {"n refuses . and -", "n", {'1', '.', '-', '2'}, "12", 0},
        {"s refuses digits", "s", {'a', '1', 'B'}, "aB", 0},
        {"a takes blank to z", "a", {' ', 'z', '{', '~', '/'}, " z/", 0},
        {"full box beeps in insert", "n", {'1', '2', '3', '4', '5', '6'}, "12345", 1},
        {"insert at cursor", "n", {'1', '3', key::Left, '2'}, "123", 0},
        {"home and del", "n", {'1', '2', '3', key::Home, key::Del}, "23", 0},
        {"backspace", "n", {'1', '2', '3', key::Left, key::Backspace}, "13", 0},
        {"ctrl end cuts", "n", {'1', '2', '3', key::Left, key::Left, key::CtrlEnd}, "1", 0},
        {"overwrite", "n", {'1', '2', '3', key::Home, key::Ins, '9'}, "923", 0},
        {"overwrite appends at end", "n", {'1', key::Ins, '2'}, "12", 0},
        {"overwrite at end of full box", "n", {'1', '2', '3', '4', '5', key::Ins, '6'}, "12345", 0},
        {"left stops at start, right at end",
         "n",
         {'1', key::Left, key::Left, '0', key::Right, key::Right, '2'},
         "012",
         0},
        {"unknown type takes nothing", "x", {'1', 'a'}, "", 0},
    };
    for (const auto& c : cases) {
        ResetScreenState();
        Fields = {{1, 2, "Field :", 5, c.Type, "", "", 0}};
        Headless h;
        for (int k : c.Keys) h.Key(k);
        h.Key(key::Enter);
        ASSERT_TRUE(Call(h)) << c.Name;
        EXPECT_EQ(Fields[0].Text, c.Text) << c.Name;
        EXPECT_EQ(h.Beeps, c.Beeps) << c.Name;
    }
}

TEST_F(FormFixture, FieldsAlwaysStartInInsertMode) {
    Headless h;
    h.Keys({key::Ins, key::Enter});
    ASSERT_TRUE(Call(h));
    EXPECT_FALSE(Call(h));  // waiting in field 2
    EXPECT_EQ(tui::Scr().Shape(), tui::CursorShape::Underline);
    Headless b;
    b.Keys({key::Ins});
    b.Run([&] { RunForm(Window, Options, Fields, Result); });
    EXPECT_EQ(tui::Scr().Shape(), tui::CursorShape::Block);
}

TEST_F(FormFixture, KeepStateOtherThanOneRebuildsAndRunsUntilAnFKey) {
    Headless h;
    h.Type("7").Key(key::Enter);
    ASSERT_TRUE(Call(h));
    Fields[0].Text = "99";
    Options.KeepState = 0;
    // Built anew from the caller's texts; Enter moves on without returning.
    h.Keys({key::Enter, key::Enter, key::F(3)});
    ASSERT_TRUE(Call(h));
    EXPECT_EQ(h.Text(7, 26, 2), "99");
    EXPECT_EQ(Result.EndKey, 61);
    EXPECT_EQ(Result.KeyField, 3);
}

TEST_F(FormFixture, WindowIsClampedToTheScreen) {
    Window = FormWindow{0, 0, 30, 90};
    Headless h;
    Call(h);
    EXPECT_EQ(Window.Top, 2);
    EXPECT_EQ(Window.Left, 2);
    EXPECT_EQ(Window.Bottom, 24);
    EXPECT_EQ(Window.Right, 79);
}
