// Allowable ampacities of insulated conductors (NEC Table 310-16) with the
// ambient temperature correction factors and the footnote on the small
// conductors marked *.
//
// The table is drawn in eight columns: the size at both sides and the six
// ampacity columns (copper 60, 75, 90 degC, then aluminum 60, 75, 90 degC)
// between them, the copper and aluminum halves parted by a double rule.
#include <array>

#include "reference/qrtables.h"
#include "reference/tables_text.h"

// The tables and case lists below are laid out by hand.
// clang-format off

namespace {

// Box characters of the IBM PC set.
const char Horiz = '\xC4', Vert = '\xB3', DoubleVert = '\xBA';
// TeeLeft and TeeRight are named for the edge of the table they stand on, TeeDown and TeeUp for
// the way the stem points, so a rule above uprights takes TeeDown and one below them TeeUp.
const char TeeLeft = '\xC3', TeeRight = '\xB4', TeeDown = '\xC2', TeeUp = '\xC1', Cross = '\xC5';
const char CornerTopLeft = '\xDA', CornerTopRight = '\xBF', CornerBottomLeft = '\xC0', CornerBottomRight = '\xD9';
const char DoubleTeeDown = '\xD2', DoubleTeeUp = '\xD0', DoubleCross = '\xD7';

// A std::string rather than a char, so that "60" + Deg + "C" concatenates; adding a char to a
// literal would move the pointer instead.
const std::string Deg = "\xF8";

// Column separators; the fourth (between copper and aluminum) is double.
using Separators = std::array<int, 7>;
// Seven uprights enclose six cells, cell i running from seps[i] + 1 to seps[i + 1] - 1. The 90
// degC copper cell, columns 27 to 37, is exactly as wide as its longest text, FEPB*,RHW-2, so
// narrowing it would push that text onto an upright.
const Separators AmpacitySeps = {7, 15, 26, 38, 49, 60, 72};
// Only the outer two differ from AmpacitySeps. The five inner columns must stay equal because
// ValueEnds serves both tables, and the right side at 71 leaves columns 72 to 78 for the longest
// Fahrenheit range, 141-158.
const Separators CorrectionSeps = {8, 15, 26, 38, 49, 60, 71};
constexpr int CopperAluminumSep = 3;

// Where the six values of a row end (the digits; an asterisk follows them).
const int ValueEnds[6] = {12, 21, 33, 44, 55, 67};

// A rule from the first separator to the last, with the given character at
// each separator (0: a plain run of the rule).
std::string Rule(const Separators& seps, const std::array<char, 7>& joints) {
    std::string line;
    // The full run goes down first, since the joints are then written over it. With AmpacitySeps
    // it is 72 - 7 + 1 = 66 characters, from column 7 through column 72.
    PutText(line, seps.front(), std::string(seps.back() - seps.front() + 1, Horiz));
    for (size_t i = 0; i < seps.size(); ++i)
        if (joints[i] != 0) PutText(line, seps[i], std::string(1, joints[i]));
    return line;
}

// The uprights of the listed separators (indexes into seps).
void PutUprights(std::string& line, const Separators& seps, std::initializer_list<int> which) {
    for (int i : which) PutText(line, seps[i], std::string(1, i == CopperAluminumSep ? DoubleVert : Vert));
}
void PutAllUprights(std::string& line, const Separators& seps) { PutUprights(line, seps, {0, 1, 2, 3, 4, 5, 6}); }

// Text centred in middle column i (0..5) of the table.
void PutInColumn(std::string& line, const Separators& seps, int i, const std::string& text) {
    PutCentred(line, seps[i] + 1, seps[i + 1] - 1, text);
}

// One line of the six middle columns, each text centred in its column.
std::string ColumnLine(const std::array<const char*, 6>& texts) {
    std::string line;
    PutAllUprights(line, AmpacitySeps);
    // A null text leaves its cell blank between the uprights. That is how columns with fewer than
    // eight insulation lines are filled out: InsulationTypes holds null wherever a list ends
    // early.
    for (int i = 0; i < 6; ++i)
        if (texts[i] != nullptr) PutInColumn(line, AmpacitySeps, i, texts[i]);
    return line;
}

// Insulation types of each middle column, top to bottom (header lines 11-18).
const std::array<std::array<const char*, 8>, 6> InsulationTypes = {{
    {"TW*", "UF*"},
    {"FEPW*", "RH*,RHW*", "THHW*,THW*", "THWN*,USE*", "XHHW*,ZW*"},
    {"TA,TBS,SIS", "SA,FEP*,MI", "FEPB*,RHW-2", "RHH*,THHN*", "THHW*,THW-2", "THWN-2,XHH", "USE-2,XHHW*",
     "XHHW-2,ZW-2"},
    {"TW*", "UF*"},
    {"RH*,RHW*", "THHW*,THW*", "THWN*,USE*", "XHHW*"},
    {"TA,TBS,SA", "SIS,THHN*", "THHW*,THW-2", "THWN-2,RHH*", "RHW-2,USE-2", "XHH,XHHW", "XHHW-2,ZW-2"},
}};

void AddAmpacityHeader(std::vector<std::string>& lines) {
    std::string l5;
    PutText(l5, 1, " Size");
    PutUprights(l5, AmpacitySeps, {0, 6});
    PutCentred(l5, AmpacitySeps[0] + 1, AmpacitySeps[6] - 1, "Temperature Rating Of Conductor");
    PutText(l5, 73, " Size");
    lines.push_back(l5);
    lines.push_back(Rule(AmpacitySeps, {TeeLeft, TeeDown, TeeDown, DoubleTeeDown, TeeDown, TeeDown, TeeRight}));
    const std::string c60 = "60" + Deg + "C", c75 = "75" + Deg + "C", c90 = "90" + Deg + "C";
    lines.push_back(ColumnLine({c60.c_str(), c75.c_str(), c90.c_str(), c60.c_str(), c75.c_str(), c90.c_str()}));
    const std::string f140 = "(140" + Deg + "F)", f167 = "(167" + Deg + "F)", f194 = "(194" + Deg + "F)";
    lines.push_back(
        ColumnLine({f140.c_str(), f167.c_str(), f194.c_str(), f140.c_str(), f167.c_str(), f194.c_str()}));
    lines.push_back(Rule(AmpacitySeps, {TeeLeft, Cross, Cross, DoubleCross, Cross, Cross, TeeRight}));
    lines.push_back(ColumnLine({"TYPES", "TYPES", "TYPES", "TYPES", "TYPES", "TYPES"}));
    for (int t = 0; t < 8; ++t) {
        std::array<const char*, 6> texts;
        for (int c = 0; c < 6; ++c) texts[c] = InsulationTypes[c][t];
        std::string line = ColumnLine(texts);
        const int headerLine = 11 + t;
        if (headerLine == 14 || headerLine == 15) {
            const char* unit = headerLine == 14 ? "AWG" : "kcmil";
            PutCentred(line, 1, AmpacitySeps[0] - 1, unit);
            PutCentred(line, AmpacitySeps[6] + 1, 78, unit);
        }
        lines.push_back(line);
    }
    lines.push_back(Rule(AmpacitySeps, {TeeLeft, TeeUp, TeeUp, DoubleCross, TeeUp, TeeUp, TeeRight}));
    std::string l20;
    PutUprights(l20, AmpacitySeps, {0, 3, 6});
    PutCentred(l20, AmpacitySeps[0] + 1, AmpacitySeps[3] - 1, "COPPER");
    PutCentred(l20, AmpacitySeps[3] + 1, AmpacitySeps[6] - 1, "ALUMINUM OR COPPER CLAD ALUM.");
    lines.push_back(l20);
    lines.push_back(Rule(AmpacitySeps, {TeeLeft, TeeDown, TeeDown, DoubleCross, TeeDown, TeeDown, TeeRight}));
}

// Ampacities in amperes; "...." where a size has no rating, "*" marking the
// types whose overcurrent protection the footnote limits.
struct SizeRow {
    const char* Size;
    const char* Amperes[6];
};

// Amperes follows the column order copper 60, 75, 90, then aluminum 60, 75, 90 degC. An asterisk
// stands where the value exceeds the footnote's limit: No. 10 copper is limited to 30 amperes, so
// 30 is unmarked while 35 and 40 are marked. A changed value may need its mark changed too.
const SizeRow SizeRows[30] = {
    {"18", {"....", "....", "14", "....", "....", "...."}},
    {"16", {"....", "....", "18", "....", "....", "...."}},
    {"14", {"20*", "20*", "25*", "....", "....", "...."}},
    {"12", {"25*", "25*", "30*", "20*", "20*", "25*"}},
    {"10", {"30", "35*", "40*", "25", "30*", "35*"}},
    {"8", {"40", "50", "55", "30", "40", "45"}},
    {"6", {"55", "65", "75", "40", "50", "60"}},
    {"4", {"70", "85", "95", "55", "65", "75"}},
    {"3", {"85", "100", "110", "65", "75", "85"}},
    {"2", {"95", "115", "130", "75", "90", "100"}},
    {"1", {"110", "130", "150", "85", "100", "115"}},
    {"1/0", {"125", "150", "170", "100", "120", "135"}},
    {"2/0", {"145", "175", "195", "115", "135", "150"}},
    {"3/0", {"165", "200", "225", "130", "155", "175"}},
    {"4/0", {"195", "230", "260", "150", "180", "205"}},
    {"250", {"215", "255", "290", "170", "205", "230"}},
    {"300", {"240", "285", "320", "190", "230", "255"}},
    {"350", {"260", "310", "350", "210", "250", "280"}},
    {"400", {"280", "335", "380", "225", "270", "305"}},
    {"500", {"320", "380", "430", "260", "310", "350"}},
    {"600", {"355", "420", "475", "285", "340", "385"}},
    {"700", {"385", "460", "520", "310", "375", "420"}},
    {"750", {"400", "475", "535", "320", "385", "435"}},
    {"800", {"410", "490", "555", "330", "395", "450"}},
    {"900", {"435", "520", "585", "355", "425", "480"}},
    {"1000", {"455", "545", "615", "375", "445", "500"}},
    {"1250", {"495", "590", "665", "405", "485", "545"}},
    {"1500", {"520", "625", "705", "435", "520", "585"}},
    {"1750", {"545", "650", "735", "455", "545", "615"}},
    {"2000", {"560", "665", "750", "470", "560", "630"}},
};

// A value with its digits ending in the column; a trailing "*" goes after it.
void PutValue(std::string& line, int endCol, const std::string& value) {
    // The empty test must come first, as back() on an empty string is undefined. For "25*" in the
    // first column, 25 takes columns 11 and 12 and the asterisk column 13, so marked and unmarked
    // digits line up.
    const bool marked = !value.empty() && value.back() == '*';
    PutRight(line, endCol, marked ? value.substr(0, value.size() - 1) : value);
    if (marked) PutText(line, endCol + 1, "*");
}

void AddAmpacityRows(std::vector<std::string>& lines) {
    // The count 30 is tied to the size of SizeRows, and the right-hand label depends on position:
    // a row inserted before No. 12 would shift which sizes get dots instead of their name, so s <
    // 3 must change with it.
    for (int s = 0; s < 30; ++s) {
        const SizeRow& r = SizeRows[s];
        std::string line;
        PutRight(line, 5, r.Size);
        PutAllUprights(line, AmpacitySeps);
        for (int i = 0; i < 6; ++i) PutValue(line, ValueEnds[i], r.Amperes[i]);
        // Sizes 18 to 14 have no aluminum ratings.
        PutText(line, 74, s < 3 ? "..." : r.Size);
        lines.push_back(line);
    }
    lines.push_back(
        Rule(AmpacitySeps, {CornerBottomLeft, TeeUp, TeeUp, DoubleTeeUp, TeeUp, TeeUp, CornerBottomRight}));
}

struct CorrectionRow {
    const char* Celsius;
    const char* Factors[6];
    const char* Fahrenheit;
};

// Dots stand where the ambient range reaches the column's own temperature rating, as at 56-60 in
// the 60 degC columns. Worked through for No. 12 copper at 75 degC in an ambient of 38 degC: 25 x
// .88 = 22 amperes, while the footnote still holds the overcurrent device to 20.
const CorrectionRow CorrectionRows[10] = {
    {"21-25", {"1.08", "1.05", "1.04", "1.08", "1.05", "1.04"}, "70-77"},
    {"26-30", {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00"}, "78-86"},
    {"31-35", {".91", ".94", ".96", ".91", ".94", ".96"}, "87-95"},
    {"36-40", {".82", ".88", ".91", ".82", ".88", ".91"}, "96-104"},
    {"41-45", {".71", ".82", ".87", ".71", ".82", ".87"}, "105-113"},
    {"46-50", {".58", ".75", ".82", ".58", ".75", ".82"}, "114-122"},
    {"51-55", {".41", ".67", ".76", ".41", ".67", ".76"}, "123-131"},
    {"56-60", {"....", ".58", ".71", "....", ".58", ".71"}, "132-140"},
    {"61-70", {"....", ".33", ".58", "....", ".33", ".58"}, "141-158"},
    {"71-80", {"....", "....", ".41", "....", "....", ".41"}, "159-176"},
};

void AddCorrectionTable(std::vector<std::string>& lines) {
    const int left = CorrectionSeps.front(), right = CorrectionSeps.back();
    std::string top, title, bottom;
    // The std::string in the middle makes both + signs concatenate. Its run is 71 - 8 - 1 = 62
    // characters, which with the two corners ends exactly in the right-hand column.
    PutText(top, left, CornerTopLeft + std::string(right - left - 1, Horiz) + CornerTopRight);
    PutText(title, left, std::string(1, Vert));
    PutCentred(title, left + 1, right - 1, "====  CORRECTION FACTORS  ====");
    PutText(title, right, std::string(1, Vert));
    PutText(bottom, left, CornerBottomLeft + std::string(right - left - 1, Horiz) + CornerBottomRight);
    lines.push_back(top);
    lines.push_back(title);
    lines.push_back(bottom);

    // Zeros keep this rule plain because the two text lines below span the whole width; the column
    // tees first appear in the rule after them.
    lines.push_back(Rule(CorrectionSeps, {CornerTopLeft, 0, 0, 0, 0, 0, CornerTopRight}));
    // The literals are split after \xF8 because C and F are hexadecimal digits: written together,
    // the escape would take them in as part of its number.
    const char* middle[2] = {"For ambient temperatures other than 30\xF8" "C(86\xF8" "F), multiply the",
                             "allowable ampacities above by the appropriate factor below."};
    const char* leftText[2] = {"  Amb.", " Tmp.\xF8" "C"};
    const char* rightText[2] = {" Amb.", "Tmp.\xF8" "F"};
    for (int i = 0; i < 2; ++i) {
        std::string line;
        PutText(line, 1, leftText[i]);
        PutUprights(line, CorrectionSeps, {0, 6});
        PutCentred(line, left + 1, right - 1, middle[i]);
        PutText(line, right + 1, rightText[i]);
        lines.push_back(line);
    }
    lines.push_back(Rule(CorrectionSeps, {TeeLeft, TeeDown, TeeDown, DoubleTeeDown, TeeDown, TeeDown, TeeRight}));

    for (const CorrectionRow& r : CorrectionRows) {
        std::string line;
        PutText(line, 2, r.Celsius);
        PutAllUprights(line, CorrectionSeps);
        // Right alignment on the ends used for the ampacities also lines up the points: 1.08 fills
        // columns 9 to 12 and .91 columns 10 to 12, both with the point in column 10.
        for (int i = 0; i < 6; ++i) PutRight(line, ValueEnds[i], r.Factors[i]);
        PutText(line, right + 1, r.Fahrenheit);
        lines.push_back(line);
    }
    lines.push_back(
        Rule(CorrectionSeps, {CornerBottomLeft, TeeUp, TeeUp, DoubleTeeUp, TeeUp, TeeUp, CornerBottomRight}));
}

const char* const Footnote[6] = {
    " * Unless the Code specifically permits otherwise elsewhere, the overcurrent",
    "   device protecting a conductor type marked * is not to exceed 15 amperes",
    "   for No. 14, 20 amperes for No. 12 and 30 amperes for No. 10 copper, or",
    "   15 amperes for No. 12 and 25 amperes for No. 10 aluminum and copper-clad",
    "   aluminum. The limit holds after any correction factors for ambient",
    "   temperature and for the number of conductors have been applied.",
};

}  // namespace

// The helpers append to one list, so the order of the calls is the order on the page: heading,
// ampacities, blank line, correction factors, blank line, footnote. The page comes to 78 lines.
std::vector<std::string> AmpacityTableLines() {
    std::vector<std::string> lines;
    const char* heading[3] = {
        "Allowable Ampacities Of Insulated Conductors Rated 0-2000 Volts,",
        "60-90\xF8" "C, Not More Than 3 Conductors in Raceway or Cable or Earth",
        "(directly buried), Based On Ambient Temperature Of 30\xF8" "C (86\xF8" "F).",
    };
    for (const char* h : heading) {
        std::string line;
        PutCentred(line, 1, 78, h);
        lines.push_back(line);
    }
    lines.push_back(std::string(78, Horiz));
    AddAmpacityHeader(lines);
    AddAmpacityRows(lines);
    lines.push_back("");
    AddCorrectionTable(lines);
    lines.push_back("");
    for (const char* f : Footnote) lines.push_back(f);
    for (std::string& l : lines) l = Padded(l);
    return lines;
}

void AmpacityTableScreen() {
    RunScrollingReference("CONDUCTOR AMPACITIES - NEC Table 310-16", 2, 78, AmpacityTableLines);
}
// clang-format on
