/*
 * Turns a line picked from a pop-up list into the values and short texts the calculators use. Each
 * Select routine stores the 1-based line number from PickFromList, and on 0 blanks its texts and
 * returns early. Otherwise the number indexes a table, so list lines and table rows must stay in
 * the same order. The ambient and wire short texts are cut from the lines at fixed character
 * positions, so changing a line's layout changes them too.
 */
#include "sizing/selections.h"

#include "shell/dialogs.h"
#include "shell/text.h"

namespace sizing {

using shell::Number;
using shell::operator""_d;
using shell::PickFromList;
using shell::Single;
using shell::TableDecimal;
using shell::TrimmedLeft;

namespace {

struct CircuitRow {
    const char* Text;
    TableDecimal Multiplier;  // derating for current-carrying conductors
    int16_t Conductors;
};

// clang-format off
const CircuitRow Circuits[] = {
    {"Single Phase 2 Wire (2 phase conductors or phase & neutral)", 1.0_d, 2},
    {"Single Phase 3 Wire (2 phase conductors & neutral)", 1.0_d, 3},
    {"Single Phase 3 Wire (2 phase & neutral from 4 wire Y system)", .8_d, 3},
};
// clang-format on

}  // namespace

// The literals are split after \xF8 because a hex escape takes in every hex digit that follows,
// and C and F are both hex digits. AmbientShortText relies on the first 7 and last 9 characters of
// a line.
const std::vector<std::string>& AmbientTemperatureLines() {
    // clang-format off
    static const std::vector<std::string> lines = {
        "21-25\xF8" "C     =      70-77\xF8" "F", "26-30\xF8" "C     =      79-86\xF8" "F",
        "31-35\xF8" "C     =      88-95\xF8" "F", "36-40\xF8" "C     =     97-104\xF8" "F",
        "41-45\xF8" "C     =    106-113\xF8" "F", "46-50\xF8" "C     =    115-122\xF8" "F",
        "51-55\xF8" "C     =    124-131\xF8" "F", "56-60\xF8" "C     =    133-140\xF8" "F",
        "61-70\xF8" "C     =    142-158\xF8" "F", "71-80\xF8" "C     =    159-176\xF8" "F",
    };
    // clang-format on
    return lines;
}

// The rows are named one by one: a row added to Circuits also needs an entry here and a higher
// CircuitTypeCount.
const std::vector<std::string>& CircuitTypeLines() {
    static const std::vector<std::string> lines = {Circuits[0].Text, Circuits[1].Text, Circuits[2].Text};
    return lines;
}

// Line n must describe WireTypeTable[n], since SelectWireType takes the rating from the table and
// not from the number printed in the line.
const std::vector<std::string>& WireTypeLines() {
    // clang-format off
    static const std::vector<std::string> lines = {
        "      TW   Copper      -    Dry or Wet      -     60",
        "      THW  Copper      -    Dry or Wet      -     60",
        "      THW  Copper      -    Dry or Wet      -     75",
        "      THHN Copper      -    Dry             -     60",
        "      THHN Copper      -    Dry             -     75",
        "      THHN Copper      -    Dry             -     90",
        "      THWN Copper      -    Dry or Wet      -     75",
        "      THHW Copper      -    Dry or Wet      -     60",
        "      THHW Copper      -    Dry or Wet      -     75",
        "      THHW Copper      -    Dry             -     90",
        "      XHHW Copper      -    Dry or Wet      -     60",
        "      XHHW Copper      -    Dry or Wet      -     75",
        "      XHHW Copper      -    Dry             -     90",
        "      THHN Aluminum    -    Dry             -     60",
        "      THHN Aluminum    -    Dry             -     75",
        "      THHN Aluminum    -    Dry             -     90",
        "      THWN Aluminum    -    Dry or Wet      -     75",
        "      THHW Aluminum    -    Dry             -     90",
        "      XHHW Aluminum    -    Dry or Wet      -     60",
        "      XHHW Aluminum    -    Dry or Wet      -     75",
        // The six trailing blanks make this the longest line: they set the
        // width of the list window.
        "      XHHW Aluminum    -    Dry             -     90      ",
    };
    // clang-format on
    return lines;
}

std::string AmbientShortText(AmbientRange range) {
    const std::string& line = AmbientTemperatureLines().at(range - 1);
    // The last 9 characters are the Fahrenheit range with its left padding: 133-140 fills all 7
    // places before the degree sign and F, while 70-77 brings two blanks along. Each short text is
    // therefore 7 + 4 + 9 = 20 characters long.
    return line.substr(0, 7) + "  = " + line.substr(line.size() - 9);
}

std::string WireShortText(WireType type) {
    const std::string& line = WireTypeLines().at(type - 1);
    // Shorter names keep their blanks: the first line gives TW, three blanks, Copper and two
    // blanks.
    return TrimmedLeft(line).substr(0, 13);
}

std::string RatingText(int16_t rating) {
    // clang-format off
    return " " + std::to_string(rating) + "\xF8" "C";
    // clang-format on
}

void SelectAmbientTemperature(int16_t top, int16_t left, AmbientCode& code, std::string& text, AmbientRange& range) {
    const int16_t n = PickFromList(top, left, 1, AmbientTemperatureLines(), 2, "Select Ambient Temperature");
    // Stored before the test for 0, so a withdrawn pick also clears the old range. The code still
    // belongs to the earlier pick then, so callers must check the range first.
    range = n;
    if (n == 0) {
        text.clear();
        return;
    }
    code = AmbientCorrection[n].Code;
    text = AmbientShortText(n);
}

Number CircuitMultiplier(CircuitType type) {
    // Keeps the 0 of a withdrawn pick from reading before the first row; type 3 reads Circuits[2]
    // and gives .8.
    if (type < 1 || type > CircuitTypeCount) return 0;
    return Circuits[type - 1].Multiplier;
}

void SelectCircuitType(int16_t top, int16_t left, Single& multiplier, std::string& text, CircuitType& type,
                       int16_t& conductors) {
    const int16_t n = PickFromList(top, left, 1, CircuitTypeLines(), 1, "Select Circuit Type");
    type = n;
    if (n == 0) {
        text.clear();
        return;
    }
    const CircuitRow& row = Circuits[n - 1];
    multiplier = row.Multiplier;
    conductors = row.Conductors;
    text = row.Text;
}

void SelectWireType(int16_t top, int16_t left, int16_t& rating, WireType& type, std::string& text,
                    std::string& ratingText) {
    const int16_t n =
        // clang-format off
        PickFromList(top, left, 1, WireTypeLines(), 1, "[     Wire Type        /    Location        /   Use @ \xF8" "C ]");
    // clang-format on
    type = n;
    if (n == 0) {
        text.clear();
        ratingText.clear();
        return;
    }
    rating = WireTypeTable[n].Rating;
    text = WireShortText(n);
    ratingText = RatingText(rating);
}

}  // namespace sizing
