/*
 * Runs a one-line edit field on the shared screen. Edit puts the cursor after the text, turns
 * insert mode on and hands over to Resume, which holds the loop: place the cursor, wait in
 * ReadKey, change Text, redraw. A key that ends the editing is returned to the caller with the
 * changes already in Text, after Esc too. Position and mode outlive the call, so Resume can go on
 * from there.
 */
#include "tui/edit_box.h"

#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace tui {

namespace {
const uint8_t BoxAttr = 0x70;  // black on white

bool EndsEditing(int k) {
    return k == key::Enter || k == key::Esc || k == key::Tab || k == key::ShiftTab || k == key::Up || k == key::Down ||
           k == key::PgUp || k == key::PgDn || key::IsFunctionKey(k);
}
}  // namespace

// Pads to Visible cells with blanks, so a character deleted from the end does not stay on the
// screen.
void EditBox::Draw() const {
    std::string shown = Text.substr(0, Visible);
    shown.resize(Visible, ' ');
    for (int i = 0; i < Visible; ++i) Scr().Put(Row, Col + i, static_cast<uint8_t>(shown[i]), BoxAttr);
}

int EditBox::Edit(const std::string& accepted) {
    if (static_cast<int>(Text.size()) > MaxLength) Text.resize(MaxLength);
    pos_ = Text.size();
    insert_ = true;
    return Resume(accepted);
}

int EditBox::Resume(const std::string& accepted) {
    if (static_cast<int>(Text.size()) > MaxLength) Text.resize(MaxLength);
    // References, so what the loop changes is still there for the next Resume.
    size_t& pos = pos_;
    bool& insert = insert_;
    // The caller may have shortened Text in between, and erase or insert beyond its end would
    // throw.
    if (pos > Text.size()) pos = Text.size();
    Draw();
    for (;;) {
        Scr().SetCursorShape(insert ? CursorShape::Underline : CursorShape::Block);
        Scr().Locate(Row, Col + static_cast<int>(pos));
        Scr().ShowCursor(true);
        int k = ReadKey();
        switch (k) {
        case key::Left:
            if (pos > 0) --pos;
            break;
        case key::Right:
            if (pos < Text.size()) ++pos;
            break;
        case key::Home: pos = 0; break;
        case key::End: pos = Text.size(); break;
        case key::Del:
            if (pos < Text.size()) Text.erase(pos, 1);
            break;
        case key::Backspace:
            if (pos > 0) Text.erase(--pos, 1);
            break;
        case key::CtrlEnd: Text.erase(pos); break;
        case key::Ins: insert = !insert; break;
        default:
            if (EndsEditing(k)) return k;
            // Must come before the cast below, which keeps only the low byte and could make an
            // extended key look like a character.
            if (key::IsExtended(k)) break;                                        // other extended keys do nothing here
            if (accepted.find(static_cast<char>(k)) == std::string::npos) break;  // refused silently
            if (insert) {
                if (static_cast<int>(Text.size()) >= MaxLength) {
                    Beep();
                    break;
                }
                Text.insert(pos, 1, static_cast<char>(k));
                ++pos;
            } else if (pos < Text.size()) {
                // Overwriting keeps the length, so it works in a full box too.
                Text[pos++] = static_cast<char>(k);
            } else if (static_cast<int>(Text.size()) < MaxLength) {
                Text += static_cast<char>(k);
                ++pos;
            }
            break;
        }
        Draw();
    }
}

}  // namespace tui
