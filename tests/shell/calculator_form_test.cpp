/*
 * Scripted keys drive a two-field CalculatorForm to check what each run reports and what the form
 * leaves on screen when it goes out of scope. The form lives inside the function passed to
 * Headless::Run, so it is already destroyed when the checks after that call look at the windows.
 */
#include <gtest/gtest.h>

#include "shell/calculator_form.h"
#include "tests/support/screen_fixture.h"

using namespace shell;
using tui::Headless;

namespace {

// Numbered from 1 in the order of TwoFields, which must stay in step.
enum class Field { Length = 1, Metal };

std::vector<FormField> TwoFields() {
    return {
        {1, 2, "Length :", 5, "d", "", "", 0},
        {3, 2, "Metal  :", 1, "s", "C\\A\\", "", 0},
    };
}

struct CalculatorFormTest : ScreenTest {};

}  // namespace

TEST_F(CalculatorFormTest, EachRunSeesOnlyItsOwnFunctionKeyAndNamedFields) {
    Headless h;
    // Three runs share these keys: 12.5 with F2 ends the first, Enter alone the second, c with
    // Enter the third.
    h.Type("12.5").Key(key::F(2)).Key(key::Enter).Type("c").Key(key::Enter);
    ASSERT_TRUE(h.Run([] {
        CalculatorForm form({7, 16, 15, 65}, 4, TwoFields());
        form.Run();
        EXPECT_EQ(form.EndKey(), key::code::F2);
        EXPECT_TRUE(form.KeyFieldIs(Field::Length));
        EXPECT_FLOAT_EQ(form.Value(Field::Length), 12.5f);
        EXPECT_EQ(form.FilledCount(), 1);
        form.Run();  // Enter: the F2 of the call before is gone
        EXPECT_EQ(form.EndKey(), 0);
        form.Run();
        EXPECT_EQ(form.Text(Field::Metal), "c");
        EXPECT_TRUE(form.AllFilled());
        EXPECT_FALSE(form.Escaped());
    }));
}

TEST_F(CalculatorFormTest, ClosesItsWindowsWhenItGoesOutOfScope) {
    {
        Headless h;
        const std::string before = h.Dump();
        h.Keys({key::Esc});
        ASSERT_TRUE(h.Run([] {
            CalculatorForm form({7, 16, 15, 65}, 4, TwoFields());
            form.Run();
            EXPECT_TRUE(form.Escaped());
            EXPECT_EQ(tui::OpenWindowCount(), 1);
        }));
        EXPECT_EQ(tui::OpenWindowCount(), 0);
        EXPECT_EQ(h.Dump(), before);
    }
    {
        // Closing only its own window leaves the caller's.
        Headless h;
        tui::WindowLayout layout;
        layout.Top = 3, layout.Left = 3, layout.Bottom = 4, layout.Right = 20;
        ASSERT_TRUE(tui::OpenWindow(3, layout));
        h.Keys({key::Esc});
        ASSERT_TRUE(h.Run([] {
            CalculatorForm form({7, 16, 15, 65}, 4, TwoFields());
            form.CloseOnExit(1);
            form.Run();
        }));
        EXPECT_FALSE(tui::WindowIsOpen(1));
        EXPECT_TRUE(tui::WindowIsOpen(3));
        // Window 3 is still open, and the fixture resets only between tests, not between these
        // blocks.
        CloseWindowsAndForm();
    }
    {
        // Keys that run out leave the form on the screen to be read.
        Headless h;
        h.Type("7");
        EXPECT_FALSE(h.Run([] {
            CalculatorForm form({7, 16, 15, 65}, 4, TwoFields());
            form.Run();
        }));
        EXPECT_TRUE(tui::WindowIsOpen(1));
        // Field places count from 1 inside the window: row 7 + 1 - 1 = 7, column 16 + 2 - 1 = 17.
        EXPECT_EQ(h.Text(7, 17, 8), "Length :");
    }
}
