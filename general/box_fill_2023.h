// Box fill counted by the code tables' rules (314.16 in the 2023 Code):
// each conductor one volume allowance of its size; internal cable clamps
// one allowance, and each type of support fitting one, of the largest
// conductor in the box; each device yoke two allowances of the largest
// conductor on its device; the equipment grounding conductors together by
// the edition's count (up to four one allowance of the largest, each one
// beyond four a quarter more). The box named is the smallest of the box
// table that holds the total.
#pragma once
#include <string>
#include <vector>
#include "shell/calculator_screen.h"

#include "codes/code_tables.h"
#include "general/box_fill.h"
#include "shell/exact.h"

namespace general {

// The box types a result may be chosen from.
enum class BoxKind { Any, RoundOctagonal, Square, Device, Masonry, FsFd };

// The kind a typed letter names: R, S, D, M, F (either case); blank for any.
// False for another text.
bool ParseBoxKind(const std::string& letter, BoxKind& kind);

struct BoxFill2023Inputs {
    int Quantities[BoxFillSizeCount] = {};  // conductors of #18 .. #6
    std::vector<std::string> YokeSizes;     // largest conductor on each device yoke, "" unanswered
    bool Hickeys = false;
    bool CableClamps = false;
    bool FixtureStuds = false;
    int GroundCount = 0;     // equipment grounding conductors
    std::string GroundSize;  // the largest of them, "" unanswered
    BoxKind Kind = BoxKind::Any;
};

struct BoxFill2023Result {
    shell::Exact ConductorVolume;
    shell::Exact YokeVolume;
    shell::Exact FittingVolume;  // clamps and support fittings
    shell::Exact GroundVolume;
    shell::Exact TotalVolume;
    shell::Exact GroundAllowances;                            // allowances the grounding conductors count for
    codes::Decimal GroundAllowance = codes::Decimal::None();  // one allowance of their size
    // The smallest box of the kind whose volume is at least the total;
    // false when the table has none, and when nothing is counted.
    bool HasBox = false;
    codes::BoxSize Box{"", "", "", codes::Decimal::None()};
};

BoxFill2023Result ComputeBoxFill2023(const codes::CodeTables& tables, const BoxFill2023Inputs& in);

// How a result names a box: "4 x 2 1/8 Square", "3 x 2 x 2 Device",
// "FS 1 3/4 single cover/gang".
std::string BoxName(const codes::BoxSize& box);

// The box fill screen of the 2023 edition (on the current tables).
void RunBoxFill2023(shell::ScreenFunction boxCapacities);

}  // namespace general
