/*
 * Draws the screens' frames, titles and blanked areas and runs the prompt-line entries, all
 * through the tui calls. The helpers share one state, the pen and cursor that tui keeps: a colour
 * set by one call holds for the prints after it, so the order of calls matters. A titled frame is
 * built from DrawFrame, then DrawTitle, which puts the screen colours back. Both kinds of entry go
 * through PromptLine, which gathers the keys; PromptNumber and PromptText turn its result into a
 * value or -99, and EnterNumber and EnterText wrap those to restore the pen.
 */
#include "shell/routines.h"

#include "shell/colours.h"
#include "tui/backend.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/window.h"

namespace shell {

using tui::Scr;

void CentreText(int16_t row, int16_t left, int16_t right, int16_t fore, int16_t back, const std::string& text) {
    // Between columns 2 and 79 a text of 10 characters gives 35.5 and starts at column 36, one of
    // 12 gives 34.5 and starts at 34: halves go to the even column.
    double start = left + (right - left) / 2.0 - static_cast<double>(text.size()) / 2.0;
    tui::Locate(row, RoundHalfEven(start));
    tui::ShowCursor(false);
    tui::Colour(fore, back);
    tui::Print(text);
}

void CentreLine(int16_t row, const std::string& text) {
    CentreText(row, 2, 79, Colours.ScreenFore, Colours.ScreenBack, text);
}

void PrintInSlot(int16_t row, int16_t col, int16_t width, const std::string& text) {
    // Blanking first removes what is left of a longer earlier text. The text itself is not cut to
    // the width, and a negative width blanks nothing.
    tui::PrintAt(row, col, std::string(width > 0 ? width : 0, ' '));
    tui::PrintAt(row, col, text);
}

void ClearLines(int16_t row2, int16_t rows4to22, int16_t row24) {
    UseScreenColours();
    tui::ShowCursor(false);
    // 78 blanks fill columns 2 to 79, so the frame's sides in columns 1 and 80 stay, as do the
    // dividers on rows 3 and 23.
    const std::string blanks(78, ' ');
    if (row2 == 1) tui::PrintAt(2, 2, blanks);
    if (rows4to22 == 1)
        for (int r = 4; r <= 22; ++r) tui::PrintAt(r, 2, blanks);
    if (row24 == 1) tui::PrintAt(24, 2, blanks);
}

void ClearBlock(int16_t top, int16_t bottom, int16_t left, int16_t right) {
    UseScreenColours();
    tui::ShowCursor(false);
    // Must come before the string is built, since a negative length would turn into a huge
    // unsigned count. The screen colours are set even when nothing is blanked.
    if (right < left) return;
    const std::string blanks(right - left + 1, ' ');
    for (int r = top; r <= bottom; ++r) tui::PrintAt(r, left, blanks);
}

void ClearScreen() {
    UseScreenColours();
    Scr().Clear();
}

int16_t WaitKey() { return static_cast<int16_t>(key::ScanOrChar(tui::ReadKey())); }

void WaitKey(int16_t& keyCode) { keyCode = WaitKey(); }

namespace {

// A double line from left to right, its two ends the characters given.
void DoubleLine(int row, int left, int right, char leftEnd, char rightEnd) {
    // Columns between the two ends: 78 for a line from 1 to 80. When the ends touch or cross it is
    // held at 0.
    const int inner = right - left - 1;
    tui::PrintAt(
        row, left,
        std::string(1, leftEnd) + std::string(inner > 0 ? inner : 0, tui::DoubleBox[1]) + std::string(1, rightEnd));
}

}  // namespace

void DrawFrame(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t fore, int16_t back, int16_t divider) {
    tui::Colour(fore, back);
    const char* box = tui::DoubleBox;
    DoubleLine(top, left, right, box[0], box[2]);
    // The sides leave out the top and bottom rows, whose corners are already part of the double
    // lines.
    for (int r = top + 1; r < bottom; ++r) {
        tui::PrintAt(r, left, std::string(1, box[3]));
        tui::PrintAt(r, right, std::string(1, box[5]));
    }
    DoubleLine(bottom, left, right, box[6], box[8]);
    // Dividers come after the sides because their end characters replace the side characters on
    // those rows.
    if (divider >= 1) {
        DrawDivider(static_cast<int16_t>(top + 2), left, right);
        DrawDivider(static_cast<int16_t>(bottom - 2), left, right);
    }
}

void DrawDivider(int16_t row, int16_t left, int16_t right) { DoubleLine(row, left, right, '\xCC', '\xB9'); }

void DrawTitledFrame(const std::string& title, int16_t divider) {
    DrawFrame(1, 1, 25, 80, Colours.ScreenFore, Colours.ScreenBack, divider);
    DrawTitle(title);
}

void DrawTitle(const std::string& title, int16_t row) {
    CentreText(row, 2, 79, 15, Colours.ScreenBack, title);
    UseScreenColours();
}

namespace {

// The shared loop of the two prompt-line entries. Returns false on Esc.
bool PromptLine(int16_t row, int16_t col, int16_t fore, int16_t back, const std::string& prompt, int16_t width,
                bool numeric, std::string& typed) {
    tui::Colour(fore, back);
    tui::PrintAt(row, col, prompt);
    // Column of the opening bracket, one blank after the prompt; typed characters start at b + 1.
    // A prompt of 6 characters at column 5 puts the bracket at 12 and the first character at 13.
    const int b = col + static_cast<int>(prompt.size()) + 1;
    tui::ShowCursor(true);
    // The entry field shows in the prompt's colours swapped.
    tui::Colour(back, fore);
    tui::PrintAt(row, b, "[" + std::string(width > 0 ? width : 0, ' ') + "]");
    tui::Locate(row, b + 1);
    typed.clear();
    for (;;) {
        int k = tui::ReadKey();
        if (k == key::Esc) {
            tui::Colour(fore, back);
            return false;
        }
        if (k == key::Enter) break;
        if (k == key::Backspace) {
            if (!typed.empty()) {
                typed.pop_back();
                // The character is already dropped, so the size now points at its cell: after
                // "123" loses its 3, the size is 2 and b + 3 is blanked. The cursor then goes back
                // there, because the next character is printed at the cursor.
                tui::PrintAt(row, b + 1 + static_cast<int>(typed.size()), " ");
                tui::Locate(row, b + 1 + static_cast<int>(typed.size()));
            }
            continue;
        }
        if (key::IsExtended(k)) continue;
        bool accepted;
        if (numeric) {
            // A minus is taken only as the first character. Points are not counted, so "1.2.3" can
            // be typed and LeadingValue reads 1.2 from it.
            if (k == '-') {
                if (!typed.empty()) continue;
                accepted = true;
            } else {
                accepted = k == '.' || (k >= '0' && k <= '9');
            }
        } else {
            accepted = k >= 32 && k <= 126;
        }
        if (!accepted) continue;
        // A full field drops the key with a tone, but Backspace, Enter and Esc still work since
        // they are handled above.
        if (static_cast<int>(typed.size()) >= width) {
            tui::Tone(1000, 1.5);
            tui::Locate(row, b + 1 + static_cast<int>(typed.size()));
            continue;
        }
        typed += static_cast<char>(k);
        tui::Print(std::string(1, static_cast<char>(k)));
    }
    // Back to the prompt's own colours before the field and both its brackets are wiped, hence
    // width + 2; the callers then print the accepted entry there.
    tui::Colour(fore, back);
    tui::ShowCursor(false);
    tui::PrintAt(row, b, std::string(width + 2, ' '));
    return true;
}

}  // namespace

void PromptNumber(int16_t row, int16_t col, int16_t fore, int16_t back, const std::string& prompt, int16_t width,
                  Single& value) {
    std::string typed;
    if (!PromptLine(row, col, fore, back, prompt, width, true, typed)) {
        value = -99;
        return;
    }
    value = LeadingValue(typed);
    // Printed from the bracket's column: the leading blank of a positive number puts its digits
    // where they were typed. Zero, which an empty entry also gives, leaves the place blank.
    if (value != 0) tui::PrintAt(row, col + static_cast<int>(prompt.size()) + 1, NumberOnScreen(value));
}

void PromptText(int16_t row, int16_t col, int16_t fore, int16_t back, const std::string& prompt, int16_t width,
                std::string& text) {
    std::string typed;
    if (!PromptLine(row, col, fore, back, prompt, width, false, typed)) {
        text = "-99";
        return;
    }
    text = typed;
    // A text has no leading blank of its own, so it starts one column further right than a number
    // does.
    if (!text.empty()) tui::PrintAt(row, col + static_cast<int>(prompt.size()) + 2, text);
}

Single EnterNumber(int16_t row, int16_t col, int16_t fore, int16_t back, const std::string& prompt, int16_t width) {
    // PromptLine leaves the prompt's colours set on Enter and Esc alike, so the pen is saved here
    // and put back afterwards.
    const uint8_t pen = Scr().Attr();
    Single value = 0;
    PromptNumber(row, col, fore, back, prompt, width, value);
    Scr().SetAttr(pen);
    return value;
}

std::string EnterText(int16_t row, int16_t col, int16_t fore, int16_t back, const std::string& prompt, int16_t width) {
    const uint8_t pen = Scr().Attr();
    std::string text;
    PromptText(row, col, fore, back, prompt, width, text);
    Scr().SetAttr(pen);
    return text;
}

}  // namespace shell
