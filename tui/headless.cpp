/*
 * Takes the terminal's place for as long as the object lives: the constructor installs it and
 * blanks the shared screen, and the destructor puts the earlier device back, so nested instances
 * must end in reverse order. Queued keys come out first in, first out.
 */
#include "tui/headless.h"

namespace tui {

// previous_ is set before SetBackend replaces the current device.
Headless::Headless() : previous_(&Device()) {
    SetBackend(this);
    Scr().SetColour(7, 0);
    Scr().Clear();
    Scr().ShowCursor(false);
}

Headless::~Headless() { SetBackend(previous_); }

Headless& Headless::Keys(std::initializer_list<int> keys) {
    for (int k : keys) keys_.push_back(k);
    return *this;
}

Headless& Headless::Key(int k) {
    keys_.push_back(k);
    return *this;
}

Headless& Headless::Type(const std::string& text) {
    // unsigned char keeps CP437 bytes above 127 from becoming negative codes.
    for (unsigned char c : text) keys_.push_back(c);
    return *this;
}

bool Headless::Run(const std::function<void()>& f) {
    // Other exceptions pass through to the caller.
    try {
        f();
        return true;
    } catch (const KeysExhausted&) {
        return false;
    }
}

int Headless::ReadKey() {
    if (keys_.empty()) throw KeysExhausted();
    int k = keys_.front();
    keys_.pop_front();
    ++KeysRead;
    return k;
}

std::string Headless::Row(int row) const { return Scr().RowText(row); }

std::string Headless::Text(int row, int col, int length) const { return Scr().RowText(row).substr(col - 1, length); }

const Cell& Headless::At(int row, int col) const { return Scr().At(row, col); }

std::string Headless::Dump() const {
    std::string out;
    for (int r = 1; r <= Rows; ++r) out += Row(r) + "\n";
    return out;
}

}  // namespace tui
