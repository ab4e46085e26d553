/*
 * Composes the ampacity and correction tables as lines of text and draws nothing itself. A line
 * starts as an empty string, gets its uprights from a separator list and then its texts at fixed
 * columns, so both tables share the same helpers and differ mainly in the list passed. Nothing is
 * remembered between calls: a line is returned or appended to the caller's vector, and the caller
 * must ask for header, rows and closing rule in the order they are to appear.
 */
#include "reference/ampacity_grid.h"

#include "reference/tables_text.h"

namespace reference {

namespace ampacity_grid {

namespace {
// The degree sign of the IBM PC set, one character and so one column wide.
const std::string Deg = "\xF8";
}  // namespace

std::string Rule(const Separators& seps, const std::array<char, 7>& joints) {
    std::string line;
    // Both end columns count: for AmpacitySeps that is 72 - 7 + 1 = 66 characters. The plain run
    // goes in first, and the joints are then set over single characters of it.
    PutText(line, seps.front(), std::string(seps.back() - seps.front() + 1, Horiz));
    for (size_t i = 0; i < seps.size(); ++i)
        if (joints[i] != 0) PutText(line, seps[i], std::string(1, joints[i]));
    return line;
}

void PutUprights(std::string& line, const Separators& seps, std::initializer_list<int> which) {
    // The double bar is chosen by index, not by column, so it falls between copper and aluminum
    // with either separator list.
    for (int i : which) PutText(line, seps[i], std::string(1, i == CopperAluminumSep ? DoubleVert : Vert));
}

void PutAllUprights(std::string& line, const Separators& seps) { PutUprights(line, seps, {0, 1, 2, 3, 4, 5, 6}); }

void PutInColumn(std::string& line, const Separators& seps, int i, const std::string& text) {
    // The text gets the room strictly between two uprights: column 0 of AmpacitySeps runs from 8
    // to 14. Since i + 1 is read too, i may not exceed 5.
    PutCentred(line, seps[i] + 1, seps[i + 1] - 1, text);
}

std::string ColumnLine(const std::array<const char*, 6>& texts) {
    std::string line;
    PutAllUprights(line, AmpacitySeps);
    for (int i = 0; i < 6; ++i)
        if (texts[i] != nullptr) PutInColumn(line, AmpacitySeps, i, texts[i]);
    return line;
}

void AddRatingHeader(std::vector<std::string>& lines) {
    std::string sizes;
    PutText(sizes, 1, " Size");
    // Only the outer uprights, because the title runs across all six columns; the rule after it
    // opens them.
    PutUprights(sizes, AmpacitySeps, {0, 6});
    PutCentred(sizes, AmpacitySeps[0] + 1, AmpacitySeps[6] - 1, "Temperature Rating Of Conductor");
    PutText(sizes, 73, " Size");
    lines.push_back(sizes);
    lines.push_back(Rule(AmpacitySeps, {TeeLeft, TeeDown, TeeDown, DoubleTeeDown, TeeDown, TeeDown, TeeRight}));
    // ColumnLine takes bare pointers, so the texts are kept in named strings that outlive the
    // calls.
    const std::string c60 = "60" + Deg + "C", c75 = "75" + Deg + "C", c90 = "90" + Deg + "C";
    lines.push_back(ColumnLine({c60.c_str(), c75.c_str(), c90.c_str(), c60.c_str(), c75.c_str(), c90.c_str()}));
    const std::string f140 = "(140" + Deg + "F)", f167 = "(167" + Deg + "F)", f194 = "(194" + Deg + "F)";
    lines.push_back(ColumnLine({f140.c_str(), f167.c_str(), f194.c_str(), f140.c_str(), f167.c_str(), f194.c_str()}));
}

std::string MetalLine(const std::string& aluminum) {
    std::string line;
    PutUprights(line, AmpacitySeps, {0, 3, 6});
    PutCentred(line, AmpacitySeps[0] + 1, AmpacitySeps[3] - 1, "COPPER");
    PutCentred(line, AmpacitySeps[3] + 1, AmpacitySeps[6] - 1, aluminum);
    return line;
}

// The star is split off so that digits line up whether marked or not: "25*" ending in column 12
// puts 25 in 11 and 12 and the star in 13. The empty test comes first because back() on an empty
// string is undefined.
void PutValue(std::string& line, int endCol, const std::string& value) {
    const bool marked = !value.empty() && value.back() == '*';
    PutRight(line, endCol, marked ? value.substr(0, value.size() - 1) : value);
    if (marked) PutText(line, endCol + 1, "*");
}

namespace {
// The uprights of a row and its six values, each ending in its column.
std::string ValuesRow(const Separators& seps, const std::array<std::string, 6>& values) {
    std::string line;
    PutAllUprights(line, seps);
    // Both tables use the same ValueEnds. Their outer uprights differ by one column, but the inner
    // five agree, so ampacities and factors stand under each other.
    for (int i = 0; i < 6; ++i) PutValue(line, ValueEnds[i], values[i]);
    return line;
}
}  // namespace

std::string AmpacityRow(const std::string& size, const std::array<std::string, 6>& values,
                        const std::string& rightSize) {
    std::string line = ValuesRow(AmpacitySeps, values);
    PutRight(line, 5, size);
    PutText(line, 74, rightSize);
    return line;
}

std::string AmpacityBottom() {
    return Rule(AmpacitySeps, {CornerBottomLeft, TeeUp, TeeUp, DoubleTeeUp, TeeUp, TeeUp, CornerBottomRight});
}

void AddCorrectionHeader(std::vector<std::string>& lines, const std::string& boxTitle) {
    const int left = CorrectionSeps.front(), right = CorrectionSeps.back();
    std::string top, title, bottom;
    PutText(top, left, CornerTopLeft + std::string(right - left - 1, Horiz) + CornerTopRight);
    PutText(title, left, std::string(1, Vert));
    PutCentred(title, left + 1, right - 1, boxTitle);
    PutText(title, right, std::string(1, Vert));
    PutText(bottom, left, CornerBottomLeft + std::string(right - left - 1, Horiz) + CornerBottomRight);
    lines.push_back(top);
    lines.push_back(title);
    lines.push_back(bottom);

    // The zeros leave the top rule unbroken, as the two heading lines under it span the full
    // width.
    lines.push_back(Rule(CorrectionSeps, {CornerTopLeft, 0, 0, 0, 0, 0, CornerTopRight}));
    const std::string middle[2] = {"For ambient temperatures other than 30" + Deg + "C(86" + Deg + "F), multiply the",
                                   "allowable ampacities above by the appropriate factor below."};
    const std::string leftText[2] = {"  Amb.", " Tmp." + Deg + "C"};
    const std::string rightText[2] = {" Amb.", "Tmp." + Deg + "F"};
    for (int i = 0; i < 2; ++i) {
        std::string line;
        PutText(line, 1, leftText[i]);
        PutUprights(line, CorrectionSeps, {0, 6});
        PutCentred(line, left + 1, right - 1, middle[i]);
        PutText(line, right + 1, rightText[i]);
        lines.push_back(line);
    }
    lines.push_back(Rule(CorrectionSeps, {TeeLeft, TeeDown, TeeDown, DoubleTeeDown, TeeDown, TeeDown, TeeRight}));
}

std::string CorrectionRow(const std::string& celsius, const std::array<std::string, 6>& factors,
                          const std::string& fahrenheit) {
    std::string line = ValuesRow(CorrectionSeps, factors);
    PutText(line, 2, celsius);
    // The range starts in column 72, so a text of 7 characters such as 159-176 ends in column 78.
    PutText(line, CorrectionSeps.back() + 1, fahrenheit);
    return line;
}

std::string CorrectionBottom() {
    return Rule(CorrectionSeps, {CornerBottomLeft, TeeUp, TeeUp, DoubleTeeUp, TeeUp, TeeUp, CornerBottomRight});
}

}  // namespace ampacity_grid

}  // namespace reference
