// Allowable ampacities of insulated conductors (NEC Table 310-16) with the
// ambient temperature correction factors and the footnote on the small
// conductors marked *.
//
// The table is drawn in eight columns: the size at both sides and the six
// ampacity columns (copper 60, 75, 90 degC, then aluminum 60, 75, 90 degC)
// between them, the copper and aluminum halves parted by a double rule.
#include <array>

#include "codes/edition.h"
#include "reference/ampacity_grid.h"
#include "reference/qrtables.h"
#include "reference/tables_2023.h"
#include "reference/tables_text.h"

namespace reference {

using codes::CurrentEdition;
using codes::Edition;

namespace {

using namespace ampacity_grid;

// Insulation types of each middle column, top to bottom (header lines 11-18).
// clang-format off
const std::array<std::array<const char*, 8>, 6> InsulationTypes = {{
    {"TW*", "UF*"},
    {"FEPW*", "RH*,RHW*", "THHW*,THW*", "THWN*,USE*", "XHHW*,ZW*"},
    {"TA,TBS,SIS", "SA,FEP*,MI", "FEPB*,RHW-2", "RHH*,THHN*", "THHW*,THW-2", "THWN-2,XHH", "USE-2,XHHW*",
     "XHHW-2,ZW-2"},
    {"TW*", "UF*"},
    {"RH*,RHW*", "THHW*,THW*", "THWN*,USE*", "XHHW*"},
    {"TA,TBS,SA", "SIS,THHN*", "THHW*,THW-2", "THWN-2,RHH*", "RHW-2,USE-2", "XHH,XHHW", "XHHW-2,ZW-2"},
}};
// clang-format on

void AddAmpacityHeader(std::vector<std::string>& lines) {
    // The four lines added here are shared with the 2023 screen; the insulation types that follow
    // belong to this table alone.
    AddRatingHeader(lines);
    lines.push_back(Rule(AmpacitySeps, {TeeLeft, Cross, Cross, DoubleCross, Cross, Cross, TeeRight}));
    lines.push_back(ColumnLine({"TYPES", "TYPES", "TYPES", "TYPES", "TYPES", "TYPES"}));
    for (int t = 0; t < 8; ++t) {
        std::array<const char*, 6> texts;
        // Columns list between two and eight types. The entries left out of an initializer are
        // null pointers, which ColumnLine leaves blank, so the 60 degC columns are empty from t =
        // 2 on. All six entries are set before use, as the array itself starts uninitialized.
        for (int c = 0; c < 6; ++c) texts[c] = InsulationTypes[c][t];
        std::string line = ColumnLine(texts);
        const int headerLine = 11 + t;
        // These are t = 3 and t = 4, the middle two of the eight lines, so the units stand halfway
        // down the side columns.
        if (headerLine == 14 || headerLine == 15) {
            const char* unit = headerLine == 14 ? "AWG" : "kcmil";
            PutCentred(line, 1, AmpacitySeps[0] - 1, unit);
            PutCentred(line, AmpacitySeps[6] + 1, 78, unit);
        }
        lines.push_back(line);
    }
    // Closes the single uprights, since the metal names below span three columns each. The double
    // bar crosses through because it goes on dividing the halves, and the last rule opens the six
    // columns again.
    lines.push_back(Rule(AmpacitySeps, {TeeLeft, TeeUp, TeeUp, DoubleCross, TeeUp, TeeUp, TeeRight}));
    lines.push_back(MetalLine("ALUMINUM OR COPPER CLAD ALUM."));
    lines.push_back(Rule(AmpacitySeps, {TeeLeft, TeeDown, TeeDown, DoubleCross, TeeDown, TeeDown, TeeRight}));
}

// Ampacities in amperes; "...." where a size has no rating, "*" marking the
// types whose overcurrent protection the footnote limits.
struct SizeRow {
    // Kept as text: gauge numbers up to 4/0, then kcmil from 250.
    const char* Size;
    // In the grid's column order, copper 60, 75, 90 and then aluminum 60, 75, 90. They are strings
    // so that the dots and the star can travel with the number; PutValue sets the star apart.
    const char* Amperes[6];
};

// clang-format off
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
// clang-format on

void AddAmpacityRows(std::vector<std::string>& lines) {
    // The 30 is also the length of SizeRows, and the test on s goes by position: rows 0 to 2 are
    // sizes 18, 16 and 14. Adding or removing a row at the top means changing both, or a size with
    // aluminum ratings would get dots at the right side.
    for (int s = 0; s < 30; ++s) {
        const SizeRow& r = SizeRows[s];
        std::array<std::string, 6> values;
        for (int i = 0; i < 6; ++i) values[i] = r.Amperes[i];
        // Sizes 18 to 14 have no aluminum ratings.
        lines.push_back(AmpacityRow(r.Size, values, s < 3 ? "..." : r.Size));
    }
    lines.push_back(AmpacityBottom());
}

// One ambient range, given in both scales, with the factor for each column. For example, No. 12
// copper at 75 degC is listed at 25 amperes; in an ambient of 36-40 degC the factor .88 brings
// that to 22.
struct FactorRow {
    const char* Celsius;
    // A changed figure can be checked by the square root of (rating - top of range) / (rating -
    // 30). For 75 degC at 61-70 that is the root of 5/45, or .33. Where the top of the range
    // reaches or passes the rating there is no factor and the entry is dots. Copper and aluminum
    // repeat the same three figures.
    const char* Factors[6];
    const char* Fahrenheit;
};

// clang-format off
const FactorRow FactorRows[10] = {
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
// clang-format on

void AddCorrectionTable(std::vector<std::string>& lines) {
    AddCorrectionHeader(lines, "====  CORRECTION FACTORS  ====");
    for (const FactorRow& r : FactorRows) {
        std::array<std::string, 6> factors;
        // The entries are copied into strings, so none of them may be a null pointer; dots stand
        // for a missing factor.
        for (int i = 0; i < 6; ++i) factors[i] = r.Factors[i];
        lines.push_back(CorrectionRow(r.Celsius, factors, r.Fahrenheit));
    }
    lines.push_back(CorrectionBottom());
}

// clang-format off
const char* const Footnote[6] = {
    " * Unless the Code specifically permits otherwise elsewhere, the overcurrent",
    "   device protecting a conductor type marked * is not to exceed 15 amperes",
    "   for No. 14, 20 amperes for No. 12 and 30 amperes for No. 10 copper, or",
    "   15 amperes for No. 12 and 25 amperes for No. 10 aluminum and copper-clad",
    "   aluminum. The limit holds after any correction factors for ambient",
    "   temperature and for the number of conductors have been applied.",
};
// clang-format on

}  // namespace

// Puts the parts together from top to bottom; each helper appends to the same vector, so the order
// of the calls is the order on screen.
std::vector<std::string> AmpacityTableLines() {
    // In the heading below, the degree character is a literal of its own because C and F are hex
    // digits and would otherwise be read as part of the escape.
    std::vector<std::string> lines;
    // clang-format off
    const char* heading[3] = {
        "Allowable Ampacities Of Insulated Conductors Rated 0-2000 Volts,",
        "60-90\xF8" "C, Not More Than 3 Conductors in Raceway or Cable or Earth",
        "(directly buried), Based On Ambient Temperature Of 30\xF8" "C (86\xF8" "F).",
    };
    // clang-format on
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
    // Done once at the end, so the blank lines and the footnote are padded along with the table
    // rows. The loop variable is a reference because the lines are replaced in place.
    for (std::string& l : lines) l = Padded(l);
    return lines;
}

void AmpacityTableScreen() {
    // The edition is looked up each time the screen is opened, so a change of edition takes effect
    // at the next visit. The 2023 edition has a screen of its own; the others get the table above.
    if (CurrentEdition() == Edition::Nec2023) return AmpacityTable2023Screen();
    // The function itself is passed, not its lines.
    RunScrollingReference("CONDUCTOR AMPACITIES - NEC Table 310-16", 2, 78, AmpacityTableLines);
}

}  // namespace reference
