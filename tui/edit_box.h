// An edit field: a box on the screen holding a text the user edits with
// Left, Right, Home, End, Del, Backspace, Ctrl+End and Ins.
#pragma once
#include <string>

namespace tui {

struct EditBox {
    int Row = 1, Col = 1;  // screen position of the first cell
    int Visible = 1;       // cells shown
    int MaxLength = 1;     // most characters held
    std::string Text;

    void Draw() const;
    // Edits until a key arrives that is neither an editing key nor an
    // accepted character, and returns that key. Starts in insert mode with
    // the cursor just after the last character.
    int Edit(const std::string& accepted);
    // The same, going on from where the last edit left the cursor and the
    // insert or overwrite mode: for a key the caller ignored.
    int Resume(const std::string& accepted);

private:
    size_t pos_ = 0;
    bool insert_ = true;
};

}  // namespace tui
