/*
 * Lays out table lines by column and runs the steps around the table viewer; PutRight and
 * PutCentred work out a start column and leave the writing and growing of the line to PutText.
 */
#include "reference/tables_text.h"

#include "reference/qrtables.h"
#include "shell/numbers.h"
#include "shell/routines.h"
#include "tui/screen.h"

namespace reference {

using shell::CentreLine;
using shell::ClearScreen;
using shell::DrawTitledFrame;
using shell::RoundHalfEven;

void PutText(std::string& line, int col, const std::string& text) {
    // Columns below 1 are taken as 1, so a text too long for PutRight starts at the left edge and
    // runs past endCol.
    const size_t at = static_cast<size_t>(col > 1 ? col - 1 : 0);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
}

void PutRight(std::string& line, int endCol, const std::string& text) {
    PutText(line, endCol - static_cast<int>(text.size()) + 1, text);
}

void PutCentred(std::string& line, int left, int right, const std::string& text) {
    const double room = right - left + 1;
    // Three characters between columns 1 and 10 start at 1 + 7 / 2 = 4.5, which rounds to column
    // 4.
    PutText(line, RoundHalfEven(left + (room - static_cast<double>(text.size())) / 2.0), text);
}

std::string Padded(std::string line, int width) {
    line.resize(static_cast<size_t>(width), ' ');
    return line;
}

void RunScrollingReference(const std::string& title, int16_t leftCol, int16_t width,
                           std::vector<std::string> (*buildLines)(), bool loadingNote) {
    ClearScreen();
    DrawTitledFrame(title);
    CentreLine(24, "\x18,\x19, Home, End, PgUp, PgDn To Scroll     ESC To Return");
    if (loadingNote) CentreLine(12, "Please wait: Loading ...");
    const std::vector<std::string> lines = buildLines();
    TableViewer(5, leftCol, lines, static_cast<int16_t>(lines.size()), 17, width, 1);
}

}  // namespace reference
