// The grid the conductor ampacity screens are drawn in: the size at both
// sides and six ampacity columns between them (copper 60, 75, 90 degC,
// then aluminum 60, 75, 90 degC), the copper and aluminum halves parted by
// a double rule; below it the same six columns for the ambient correction
// factors, with the ambient range at both sides.
#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace reference {

namespace ampacity_grid {

// Box characters of the IBM PC set.
constexpr char Horiz = '\xC4', Vert = '\xB3', DoubleVert = '\xBA';
constexpr char TeeLeft = '\xC3', TeeRight = '\xB4', TeeDown = '\xC2', TeeUp = '\xC1', Cross = '\xC5';
constexpr char CornerTopLeft = '\xDA', CornerTopRight = '\xBF', CornerBottomLeft = '\xC0', CornerBottomRight = '\xD9';
constexpr char DoubleTeeDown = '\xD2', DoubleTeeUp = '\xD0', DoubleCross = '\xD7';

// Column separators; the fourth (between copper and aluminum) is double.
using Separators = std::array<int, 7>;
constexpr Separators AmpacitySeps = {7, 15, 26, 38, 49, 60, 72};
constexpr Separators CorrectionSeps = {8, 15, 26, 38, 49, 60, 71};
constexpr int CopperAluminumSep = 3;

// Where the six values of a row end (the digits; an asterisk follows them).
constexpr int ValueEnds[6] = {12, 21, 33, 44, 55, 67};

// A rule from the first separator to the last, with the given character at
// each separator (0: a plain run of the rule).
std::string Rule(const Separators& seps, const std::array<char, 7>& joints);

// The uprights of the listed separators (indexes into seps).
void PutUprights(std::string& line, const Separators& seps, std::initializer_list<int> which);
void PutAllUprights(std::string& line, const Separators& seps);

// Text centred in middle column i (0..5) of the ampacity table.
void PutInColumn(std::string& line, const Separators& seps, int i, const std::string& text);
// One line of the six middle columns, each text centred in its column
// (nullptr: the column left blank).
std::string ColumnLine(const std::array<const char*, 6>& texts);

// The header's first four lines: " Size" at both sides with the
// temperature rating across the middle, a rule, the ratings in degC and in
// degF.
void AddRatingHeader(std::vector<std::string>& lines);
// The line naming the two halves ("COPPER" and the aluminum title).
std::string MetalLine(const std::string& aluminum);

// A value with its digits ending in the column; a trailing "*" goes after it.
void PutValue(std::string& line, int endCol, const std::string& value);
// One row of ampacities: the size ending in column 5, the six values, and
// `rightSize` from column 74.
std::string AmpacityRow(const std::string& size, const std::array<std::string, 6>& values,
                        const std::string& rightSize);
// The rule that closes the ampacity table.
std::string AmpacityBottom();

// The correction table down to its first row: a box round `boxTitle`, then
// the heading telling how the factors apply, its rules included.
void AddCorrectionHeader(std::vector<std::string>& lines, const std::string& boxTitle);
// One row of factors: the range in degC from column 2, the six factors,
// the range in degF after the last upright.
std::string CorrectionRow(const std::string& celsius, const std::array<std::string, 6>& factors,
                          const std::string& fahrenheit);
// The rule that closes the correction table.
std::string CorrectionBottom();

}  // namespace ampacity_grid

}  // namespace reference
