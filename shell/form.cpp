/*
 * Draws a data-entry form and keeps its edit boxes and current field in one file-level state, so
 * that a caller can return for the next field without a redraw. RunForm builds window and boxes
 * when there is nothing to continue, then passes each key that ends an edit through tests in a
 * fixed order: Esc, keys to ignore, the choice list, and last the move or the end of the call.
 * Only the field in which the ending key was pressed is copied back, except on Esc, which blanks
 * them all.
 */
#include "shell/form.h"

#include <algorithm>

#include "shell/colours.h"
#include "shell/text.h"
#include "tui/backend.h"
#include "tui/edit_box.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

namespace shell {

namespace {

// The one form the driver keeps between calls.
struct FormState {
    bool Built = false;
    int Current = 1;
    std::vector<tui::EditBox> Boxes;  // Boxes[i - 1] belongs to field i
};
FormState form;

// Any other type gives an empty set. For "a" the range stops at "z", which leaves out "{", "|",
// "}" and "~".
std::string AcceptedCharacters(const std::string& fieldType) {
    std::string set;
    if (fieldType == "n")
        set = "0123456789";
    else if (fieldType == "d")
        set = "0123456789.";
    else if (fieldType == "s")
        set = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    else if (fieldType == "a")
        for (int c = 32; c <= 122; ++c) set += static_cast<char>(c);
    return set;
}

// An empty box or an empty choice list passes; otherwise the text must equal
// one of the answers, each ended by "\" (an unterminated last answer never
// counts).
bool PassesChoices(const std::string& choices, const std::string& text) {
    if (choices.empty() || text.empty()) return true;
    const std::string wanted = UpperCase(text);
    std::string answer;
    for (char c : choices) {
        if (c == '\\') {
            // With "YES\NO\" and the text "no", "YES" is compared at the first backslash and
            // dropped, then "NO" matches at the second.
            if (UpperCase(answer) == wanted) return true;
            answer.clear();
        } else {
            answer += c;
        }
    }
    return false;
}

void Build(FormWindow& w, const FormOptions& o, const std::vector<FormField>& fields) {
    w.Top = std::max<int16_t>(w.Top, 2);
    w.Bottom = std::min<int16_t>(w.Bottom, 24);
    w.Left = std::max<int16_t>(w.Left, 2);
    w.Right = std::min<int16_t>(w.Right, 79);
    if (tui::WindowIsOpen(o.Handle)) tui::CloseWindow(o.Handle);
    tui::WindowLayout layout;
    layout.Top = w.Top;
    layout.Left = w.Left;
    layout.Bottom = w.Bottom;
    layout.Right = w.Right;
    layout.Border = o.BorderStyle;
    tui::OpenWindow(o.Handle, layout);
    const int cols = w.Right - w.Left + 1;
    for (const FormField& f : fields) {
        if (f.Prompt.empty()) continue;
        // Counts the cells from the prompt's column to the right edge: 78 columns and PromptColumn
        // 70 leave 9. A negative room must not reach substr, where it would turn into a huge
        // length.
        int room = cols - f.PromptColumn + 1;
        if (room <= 0) continue;
        tui::PrintAt(w.Top + f.PromptRow - 1, w.Left + f.PromptColumn - 1, f.Prompt.substr(0, room),
                     tui::MakeAttr(7, 0));
    }
    form.Boxes.clear();
    for (const FormField& f : fields) {
        tui::EditBox b;
        b.Row = w.Top + f.PromptRow - 1;
        // One blank cell parts prompt and box: with Left 2, PromptColumn 1 and a prompt of 10
        // characters, the prompt fills columns 2 to 11 and the box starts at 13.
        b.Col = w.Left + f.PromptColumn - 1 + static_cast<int>(f.Prompt.size()) + 1;
        b.Visible = f.Width + 1;
        b.MaxLength = f.Width;
        b.Text = f.Text.substr(0, std::max<int>(f.Width, 0));
        b.Draw();
        form.Boxes.push_back(b);
    }
    form.Built = true;
    form.Current = 1;
}

}  // namespace

bool FormIsBuilt() { return form.Built; }

void ResetForm() { form = FormState{}; }

void RunForm(FormWindow& window, const FormOptions& options, std::vector<FormField>& fields, FormResult& result) {
    const int count = static_cast<int>(fields.size());
    // Apart from KeepState and Built, only the number of fields is compared. A continued form
    // keeps the texts in its boxes, so a Text the caller has changed meanwhile is not loaded until
    // the next build.
    if (options.KeepState != 1 || !form.Built || static_cast<int>(form.Boxes.size()) != count)
        Build(window, options, fields);
    result.EscapeFlag = 0;
    // Must come before the clamp and the indexing below, which need at least one field. The caller
    // sees the same flag as after Esc.
    if (count == 0) {
        result.EscapeFlag = -1;
        form.Built = false;
        UseScreenColours();
        return;
    }
    form.Current = std::clamp(form.Current, 1, count);
    int keyField = form.Current;
    bool escaped = false;
    // A key the form ignores leaves the box as it was: the cursor where it
    // stood and overwrite mode still on.
    bool ignored = false;
    for (bool done = false; !done;) {
        // Noted before the key moves Current: Enter in field 3 of 3 gives KeyField 3 and
        // CurrentField 1.
        keyField = form.Current;
        tui::EditBox& box = form.Boxes[form.Current - 1];
        const FormField& field = fields[form.Current - 1];
        const std::string accepted = AcceptedCharacters(field.FieldType);
        int k = ignored ? box.Resume(accepted) : box.Edit(accepted);
        ignored = false;
        if (k == key::Esc) {
            escaped = true;
            break;
        }
        const bool tabKey = k == key::Tab || k == key::ShiftTab;
        if (k == key::PgUp || k == key::PgDn || (tabKey && options.TabStep < 1)) {
            ignored = true;
            continue;
        }
        // Comes after the Esc test, so a refused answer can still be abandoned, but before the
        // function keys, which therefore cannot leave a box with a wrong answer.
        if (!PassesChoices(field.Choices, box.Text)) {
            tui::Beep();
            continue;
        }
        if (key::IsFunctionKey(k)) {
            result.EndKey = static_cast<int16_t>(key::ScanOrChar(k));
            done = true;
        } else if (k == key::Enter || k == key::Down) {
            form.Current = form.Current == count ? 1 : form.Current + 1;
            // With KeepState 1 each move returns to the caller, and Current waits in the state for
            // the next call. Otherwise the loop goes on in the new box.
            done = options.KeepState == 1;
        } else if (k == key::Up) {
            form.Current = form.Current == 1 ? count : form.Current - 1;
            done = options.KeepState == 1;
        } else if (k == key::Tab) {
            // Unlike Enter, Tab does not wrap: with 5 fields and TabStep 3, field 2 goes to 5 but
            // field 3 stays where it is.
            if (form.Current + options.TabStep <= count) form.Current += options.TabStep;
            done = options.KeepState == 1;
        } else if (k == key::ShiftTab) {
            if (form.Current - options.TabStep >= 1) form.Current -= options.TabStep;
            done = options.KeepState == 1;
        }
    }
    tui::ShowCursor(false);
    tui::Scr().SetCursorShape(tui::CursorShape::Underline);
    result.KeyField = static_cast<int16_t>(keyField);
    if (escaped) {
        result.EscapeFlag = -1;
        for (FormField& f : fields) {
            f.Text.clear();
            f.Value = 0;
        }
        form.Built = false;
    } else {
        FormField& f = fields[keyField - 1];
        const std::string& typed = form.Boxes[keyField - 1].Text;
        // Compared before f.Text is overwritten on the next line; the other way round no change
        // would ever show.
        result.ChangedField = typed != f.Text ? static_cast<int16_t>(keyField) : 0;
        f.Text = typed;
        f.Value = LeadingValue(typed);
    }
    result.CurrentField = static_cast<int16_t>(form.Current);
    if (options.CloseAtEnd == 1) {
        tui::CloseWindow(options.Handle);
        form.Built = false;
    }
    UseScreenColours();
}

}  // namespace shell
