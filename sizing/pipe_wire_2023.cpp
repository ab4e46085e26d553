/*
 * Sizes a circuit in a chain where each step feeds the next: required current, standard device,
 * smallest conductor passing the ampacity and protection rules, a larger one if the voltage drop
 * asks for it, grounding conductor, raceway. The first step that cannot be met records its failure
 * and ends the calculation, leaving the values found so far in the result. Code figures come from
 * the CodeTables passed in, and comparisons are made on exact numbers. Other functions list the
 * selectable wires and turn the result into messages, code references and screen texts.
 */
#include "sizing/pipe_wire_2023.h"

#include <algorithm>
#include <cctype>

#include "sizing/raceway_fill.h"

namespace sizing {

using codes::Decimal;
using codes::Metal;
using shell::Exact;
using shell::Picture;

namespace {

using codes::Metal;

// The multiplier of a continuous load on its conductors and its device.
const Exact ContinuousFactor = Exact::Ratio(125, 100);

// Sizes are text, and only a plain number of 250 or more counts as kcmil. "14" is all digits but
// too small, and "1/0" fails on the slash, so both are AWG.
bool IsKcmilSize(const std::string& size) {
    if (size.empty() ||
        !std::all_of(size.begin(), size.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return false;
    return std::stoi(size) >= 250;
}

// Both ends are included, so callers that must refuse 0 test the sign as well.
bool InRange(const Exact& v, const Exact& lo, const Exact& hi) { return v.Valid() && v >= lo && v <= hi; }

// Only excessive ambient heat ends the search. Another problem maps to None, which tells the
// caller to pass over this size and go on.
PipeWireFailure FailureOf(AmpacityProblem problem) {
    return problem == AmpacityProblem::AmbientTooHot ? PipeWireFailure::AmbientTooHot : PipeWireFailure::None;
}

// The first of rules 3(a) to 3(d) a size fails; None when it meets them all.
PipeWireFailure ConductorRules(const Exact& required, const Exact& load, const ConductorAmpacity& a,
                               const ProtectionCheck& p) {
    // The terminations are held against the required current, which includes the 125 % for a
    // continuous load, but the adjusted ampacity against the load itself. A continuous 40 A load
    // needs 50 A at the terminations and 40 A after adjustment.
    if (a.Termination.ExactValue() < required) return PipeWireFailure::Termination;
    if (a.Adjusted < load) return PipeWireFailure::Ampacity;
    if (!p.Protected()) return PipeWireFailure::Protection;
    if (!p.WithinSmallLimit) return PipeWireFailure::SmallConductor;
    return PipeWireFailure::None;
}

struct SizeCheck {
    int16_t TerminationColumn = 0;
    ConductorAmpacity Ampacity;
    ProtectionCheck Protection;
};

// Works out what ConductorRules needs to judge one size. It depends only on its arguments, so the
// search can call it for each candidate and the caller can repeat it for the final size.
SizeCheck CheckSize(const codes::CodeTables& tables, const PipeWire2023Inputs& in, int currentCarrying, int32_t device,
                    const std::string& size) {
    SizeCheck c;
    // A conductor is never worked above its own rating: a 60 C wire on
    // 75 C terminations is still taken at 60 C.
    c.TerminationColumn =
        std::min(in.Wire.Column, TerminationColumnFor(tables, Exact(device), size, in.TerminationRating));
    ConductorCheckInput ci;
    ci.Size = size;
    ci.Metal = in.Wire.Metal;
    ci.InsulationColumn = in.Wire.Column;
    ci.TerminationColumn = c.TerminationColumn;
    ci.AmbientCelsius = in.AmbientCelsius;
    ci.CurrentCarrying = currentCarrying;
    c.Ampacity = ConductorAmpacityFor(tables, ci);
    // Protection is judged on the adjusted ampacity, so without a valid ampacity it keeps its
    // default value and must not be relied on.
    if (c.Ampacity.Valid()) {
        ProtectionInput pi;
        pi.Size = size;
        pi.Metal = in.Wire.Metal;
        pi.AdjustedAmpacity = c.Ampacity.Adjusted;
        pi.DeviceAmps = Exact(device);
        c.Protection = CheckProtection(tables, pi);
    }
    return c;
}

AcVoltageDrop DropOf(const codes::CodeTables& tables, const PipeWire2023Inputs& in, const std::string& size) {
    AcVoltageDropInputs d;
    d.LengthFeet = in.LengthFeet;
    d.SourceVolts = in.SourceVolts;
    // The drop is taken at the actual load, not at the current raised for continuous duty.
    d.Amperes = in.LoadAmps;
    d.Size = size;
    d.Metal = in.Wire.Metal;
    d.Raceway = MaterialOfRaceway(in.RacewayType);
    d.PowerFactorPercent = in.PowerFactorPercent;
    d.Phases = in.Phases;
    return CalculateAcVoltageDrop(tables, d);
}

// A drop equal to the limit passes. A drop that could not be calculated, or has no percentage,
// counts as outside the limit.
bool DropWithin(const AcVoltageDrop& drop, const Exact& limitPercent) {
    return drop.Ok() && drop.HasPercent && drop.Percent.Compare(limitPercent) <= 0;
}

// Both the resistance and the reactance must be listed; one without the other is not enough.
bool HasImpedance(const codes::CodeTables& tables, const PipeWire2023Inputs& in, const std::string& size) {
    const codes::RacewayMaterial material = MaterialOfRaceway(in.RacewayType);
    return !tables.AcResistance(size, in.Wire.Metal, material).IsNone() && !tables.Reactance(size, material).IsNone();
}

// Whether a size may be judged against a drop limit. The impedance table
// skips some sizes inside its range (700, 800 and 900 kcmil); their DC
// resistance leaves out the reactance and the AC resistance and reads
// about half the drop a listed neighbour gives, so they are passed over
// for a size the table lists. Only above the table's largest size is the
// DC resistance the basis.
bool DropJudgeable(const codes::CodeTables& tables, const PipeWire2023Inputs& in, const std::vector<std::string>& sizes,
                   size_t index) {
    if (HasImpedance(tables, in, sizes[index])) return true;
    // A listed size further on means this one is a gap inside the table. Finding none means the
    // table has ended and the DC basis is accepted.
    for (size_t i = index + 1; i < sizes.size(); ++i)
        if (HasImpedance(tables, in, sizes[i])) return false;
    return true;
}

// Rule 5 with the increase that goes with conductors made larger than
// their ampacity needs: the table size, times the ratio of the circular
// mils of the conductors used to those of the conductors the ampacity
// asked for, taken up to a size; never larger than the circuit conductors.
std::string GroundingConductor(const codes::CodeTables& tables, const PipeWire2023Inputs& in, int32_t device,
                               const std::string& ampacitySize, const std::string& size, bool& increased) {
    increased = false;
    std::string egc = tables.EquipmentGroundingSize(Exact(device), in.Wire.Metal);
    // Conductors not enlarged for voltage drop keep the table size as it stands, and an empty size
    // is handed back for the caller to report as a failure.
    if (egc.empty() || size == ampacitySize) return egc;
    const Exact used = tables.CircularMils(size).ExactValue();
    const Exact needed = tables.CircularMils(ampacitySize).ExactValue();
    const Exact table = tables.CircularMils(egc).ExactValue();
    // Guards the division below; without usable areas the table size stands without an increase.
    if (!used.Valid() || !needed.Valid() || !table.Valid() || needed.Sign() <= 0) return egc;
    // With a table size of 10000 circular mils and conductors of 40000 where 20000 were needed,
    // the grounding conductor must have 20000.
    const Exact wanted = table * used / needed;
    // The circuit size is the fallback. It stands when no listed size reaches the wanted area, or
    // when the first that does is larger than the circuit conductors.
    std::string grounding = size;
    // Stops at the first size that is large enough, which relies on ConductorSizes running from
    // small to large.
    for (const std::string& s : tables.ConductorSizes()) {
        const Exact area = tables.CircularMils(s).ExactValue();
        if (area.Valid() && area >= wanted) {
            // Never larger than the circuit conductors.
            if (area <= used) grounding = s;
            break;
        }
    }
    // Compares the sizes themselves, so an increase too small to reach another size is not
    // reported as one.
    increased = grounding != egc;
    return grounding;
}

// Rule 6: the smallest trade size that holds `count` circuit conductors
// and one grounding conductor.
void ChooseRaceway(const codes::CodeTables& tables, const PipeWire2023Inputs& in, int count, PipeWire2023Result& r) {
    const Decimal conductor = tables.ConductorArea(in.Wire.Insulation, r.Size);
    const Decimal grounding = tables.ConductorArea(in.Wire.Insulation, r.GroundingSize);
    // The area table lists each insulation only in the sizes it is made in.
    if (conductor.IsNone())
        r.UnlistedAreaSize = r.Size;
    else if (grounding.IsNone())
        r.UnlistedAreaSize = r.GroundingSize;
    // The circuit conductors are of one size and so share one area. The grounding conductor is
    // added last, making four wires for a count of three.
    std::vector<Exact> areas(static_cast<size_t>(count), conductor.ExactValue());
    areas.push_back(grounding.ExactValue());
    r.WiresInRaceway = static_cast<int>(areas.size());
    const RacewayFill fill = SmallestRaceway(tables, in.RacewayType, areas, false);
    // Set before the test on fill.Found, so the permitted percentage is in the result even when no
    // trade size is large enough.
    r.AllowedFill = tables.FillPercent(r.WiresInRaceway, false);
    if (!fill.Found) return;
    r.TradeSize = fill.TradeSize;
    r.FillPercent = fill.PercentFill;
}

}  // namespace

// THHW and XHHW appear twice per metal because their column depends on the location: 75 when wet,
// 90 when dry. The column picked here goes into the ampacity lookup and also caps the termination
// column.
const std::vector<InsulatedWire>& SelectorWires() {
    // clang-format off
    static const std::vector<InsulatedWire> wires = {
        {"TW",     Metal::Copper,   60, "Dry or Wet"},
        {"THW",    Metal::Copper,   75, "Dry or Wet"},
        {"THWN",   Metal::Copper,   75, "Dry or Wet"},
        {"THHW",   Metal::Copper,   75, "Wet"},
        {"THHW",   Metal::Copper,   90, "Dry"},
        {"THHN",   Metal::Copper,   90, "Dry"},
        {"THWN-2", Metal::Copper,   90, "Dry or Wet"},
        {"XHHW",   Metal::Copper,   75, "Wet"},
        {"XHHW",   Metal::Copper,   90, "Dry"},
        {"XHHW-2", Metal::Copper,   90, "Dry or Wet"},
        {"TW",     Metal::Aluminum, 60, "Dry or Wet"},
        {"THW",    Metal::Aluminum, 75, "Dry or Wet"},
        {"THWN",   Metal::Aluminum, 75, "Dry or Wet"},
        {"THHW",   Metal::Aluminum, 75, "Wet"},
        {"THHW",   Metal::Aluminum, 90, "Dry"},
        {"THHN",   Metal::Aluminum, 90, "Dry"},
        {"THWN-2", Metal::Aluminum, 90, "Dry or Wet"},
        {"XHHW",   Metal::Aluminum, 75, "Wet"},
        {"XHHW",   Metal::Aluminum, 90, "Dry"},
        {"XHHW-2", Metal::Aluminum, 90, "Dry or Wet"},
    };
    // clang-format on
    return wires;
}

namespace {

std::string MetalName(Metal metal) { return metal == Metal::Copper ? "Copper" : "Aluminum"; }
// The literal is split after \xF8 because C is a hexadecimal digit and would otherwise be read as
// part of the escape.
std::string Degrees(int16_t column) {
    return std::to_string(column) +
           "\xF8"
           "C";
}

// Only lengthens: a text wider than its column is kept whole and pushes the rest of the line to
// the right.
std::string PadRight(std::string s, size_t width) {
    if (s.size() < width) s.resize(width, ' ');
    return s;
}

}  // namespace

// The padded widths line the entries up in a list. With a two-digit column the line is 2 + 8 + 10
// + 12 + 4 + 2 = 38 characters long.
std::string SelectorWireLine(const InsulatedWire& wire) {
    return "  " + PadRight(wire.Insulation, 8) + PadRight(MetalName(wire.Metal), 10) + PadRight(wire.Location, 12) +
           Degrees(wire.Column) + "  ";
}

std::string SelectorWireShort(const InsulatedWire& wire) {
    return std::string(wire.Insulation) + " " + MetalName(wire.Metal) + " " + Degrees(wire.Column);
}

// The comparison is exact and a name not among the five counts as PVC, so a new metal raceway must
// be added here or its drop will be worked out with PVC impedance.
codes::RacewayMaterial MaterialOfRaceway(const std::string& racewayType) {
    static const char* const steel[] = {"EMT", "IMC", "RMC", "FMC", "LFMC"};
    for (const char* s : steel)
        if (racewayType == s) return codes::RacewayMaterial::Steel;
    return codes::RacewayMaterial::Pvc;
}

std::string SizeWithUnit(const std::string& size) { return size + (IsKcmilSize(size) ? " kcmil" : " AWG"); }

PipeWire2023Result CalculatePipeAndWire2023(const codes::CodeTables& tables, const PipeWire2023Inputs& in) {
    PipeWire2023Result r;
    r.Wire = in.Wire;
    const bool dropLimit = in.DropLimitPercent.Valid() && in.DropLimitPercent.Sign() > 0;
    // Returns before Failure is assigned, so the caller sees its initial value. A length of 0 and
    // a drop limit of 0 are accepted, the latter meaning no limit, while load, voltage and power
    // factor must be above 0.
    if (!InRange(in.LoadAmps, Exact(0), Exact(1000000)) || in.LoadAmps.Sign() <= 0 || !in.SourceVolts.Valid() ||
        in.SourceVolts.Sign() <= 0 || !in.LengthFeet.Valid() || in.LengthFeet.Sign() < 0 ||
        !in.DropLimitPercent.Valid() || in.DropLimitPercent.Sign() < 0 || (in.Phases != 1 && in.Phases != 3) ||
        !InRange(in.PowerFactorPercent, Exact(0), Exact(100)) || in.PowerFactorPercent.Sign() <= 0 ||
        !in.AmbientCelsius.Valid())
        return r;
    const int own = in.Phases == 3 ? 3 : 2;
    // 0 stands for the circuit's own conductors, 2 for single phase or 3 for three phase. A larger
    // count takes in other conductors sharing the raceway.
    r.CurrentCarrying = in.CurrentCarrying == 0 ? own : in.CurrentCarrying;
    if (r.CurrentCarrying < own) {
        r.Failure = PipeWireFailure::TooFewConductors;
        return r;
    }

    // Rules 1 and 2.
    r.RequiredAmps = in.Continuous ? in.LoadAmps * ContinuousFactor : in.LoadAmps;
    r.DeviceAmps = NextStandardRatingAtLeast(tables, r.RequiredAmps, codes::DeviceKind::CircuitBreaker);
    if (r.DeviceAmps == 0) {
        r.Failure = PipeWireFailure::NoDevice;
        return r;
    }

    // Rule 3: the first size meeting (a) to (d). Sizes the tables do not
    // list in the metal and columns are passed over; when none will do,
    // the rule the largest size fails is the one that cannot be met.
    const std::vector<std::string> sizes = tables.ConductorSizes();
    // This starting value is what gets reported if every size is passed over and no rule is ever
    // tested.
    PipeWireFailure failed = PipeWireFailure::Termination;
    size_t first = sizes.size();
    for (size_t i = 0; i < sizes.size(); ++i) {
        const SizeCheck c = CheckSize(tables, in, r.CurrentCarrying, r.DeviceAmps, sizes[i]);
        if (!c.Ampacity.Valid()) {
            // The ambient and the insulation column are the same for each size, so a larger
            // conductor could not help and the search ends here.
            if (FailureOf(c.Ampacity.Problem) != PipeWireFailure::None) {
                r.Failure = PipeWireFailure::AmbientTooHot;
                return r;
            }
            continue;
        }
        // Overwritten for each size that has an ampacity, so after a search without success it
        // holds the failure of the last one tested.
        failed = ConductorRules(r.RequiredAmps, in.LoadAmps, c.Ampacity, c.Protection);
        if (failed == PipeWireFailure::None) {
            first = i;
            break;
        }
    }
    if (first == sizes.size()) {
        r.Failure = failed;
        return r;
    }
    r.AmpacitySize = sizes[first];

    // Rule 4: larger sizes meet rule 3 too; the first within the drop limit.
    size_t chosen = first;
    // Tells the reader of the result whether a limit was applied, since the drop itself is
    // calculated either way.
    r.DropChecked = dropLimit;
    if (dropLimit) {
        // The order of the tests matters: a size in a gap of the impedance table is skipped before
        // its drop is calculated, so a low DC figure cannot let it through.
        while (chosen < sizes.size() && !(DropJudgeable(tables, in, sizes, chosen) &&
                                          DropWithin(DropOf(tables, in, sizes[chosen]), in.DropLimitPercent)))
            ++chosen;
        if (chosen == sizes.size()) {
            r.Failure = PipeWireFailure::VoltageDrop;
            // Gives the drop of the last size in the list, showing how far even that one is from
            // the limit.
            r.Drop = DropOf(tables, in, sizes.back());
            return r;
        }
    }
    r.Size = sizes[chosen];
    // The termination column, ampacity and protection all depend on the size, so they are worked
    // out afresh for the one finally chosen.
    const SizeCheck c = CheckSize(tables, in, r.CurrentCarrying, r.DeviceAmps, r.Size);
    r.TerminationColumn = c.TerminationColumn;
    r.Ampacity = c.Ampacity;
    r.Protection = c.Protection;
    r.Drop = DropOf(tables, in, r.Size);

    // Rule 5.
    r.GroundingSize = GroundingConductor(tables, in, r.DeviceAmps, r.AmpacitySize, r.Size, r.GroundingIncreased);
    if (r.GroundingSize.empty()) {
        r.Failure = PipeWireFailure::Grounding;
        return r;
    }

    // Rule 6: the current-carrying conductors in the raceway, all of this
    // size, and the grounding conductor.
    ChooseRaceway(tables, in, r.CurrentCarrying, r);
    // A missing raceway is reported only here, so conductor, drop and grounding size remain filled
    // in beside the failure.
    r.Failure = r.TradeSize.empty() ? PipeWireFailure::Raceway : PipeWireFailure::None;
    return r;
}

std::string PipeWireFailureMessage(PipeWireFailure failure) {
    switch (failure) {
    case PipeWireFailure::None: return "";
    case PipeWireFailure::BadInput:
        return "     The load, the voltage, the length, the phases or the power factor that you have input cannot "
               "be used. Phases are 1 or 3; the power factor is above 0 and at most 100 %.";
    case PipeWireFailure::TooFewConductors:
        return "     The current-carrying conductors in the raceway include the circuit's own: at least 2 for "
               "single phase and 3 for three phase.";
    case PipeWireFailure::NoDevice:
        return "     The required ampacity exceeds the largest standard rating of overcurrent device "
               "(Table 240.6(A)).";
    case PipeWireFailure::AmbientTooHot:
        return "     The ambient temperature that you have input exceeds the selected conductor's maximum "
               "temperature rating (Table 310.15(B)(1)(1)). Select a conductor with a higher temperature rating, "
               "or a lower ambient temperature, if possible.";
    case PipeWireFailure::Termination:
        return "     No conductor up to 2000 kcmil has the required ampacity in the column that the terminations "
               "allow (110.14(C), 210.19(A)(1)(a)).";
    case PipeWireFailure::Ampacity:
        return "     No conductor up to 2000 kcmil carries the load once its ampacity is corrected for the ambient "
               "temperature and adjusted for the current-carrying conductors (310.15).";
    case PipeWireFailure::Protection:
        return "     The overcurrent device does not protect any conductor up to 2000 kcmil at its adjusted "
               "ampacity (240.4).";
    case PipeWireFailure::SmallConductor:
        return "     The overcurrent device exceeds the small-conductor limit of every conductor that carries "
               "the load (240.4(D)).";
    case PipeWireFailure::VoltageDrop:
        return "     No conductor up to 2000 kcmil keeps the voltage drop within the limit that you have input.";
    case PipeWireFailure::Grounding:
        return "     Table 250.122 has no equipment grounding conductor for the overcurrent device.";
    case PipeWireFailure::Raceway:
        return "     No trade size of the selected raceway holds the conductors and the equipment grounding "
               "conductor within the fill of Chapter 9 Table 1.";
    }
    // Reached only by a value outside the cases above; the switch has no default.
    return "";
}

std::string PipeWireFailureMessage(const PipeWire2023Result& r) {
    // A raceway failure has two causes. If a conductor has no listed area, a different wire type
    // is the remedy, so that case gets its own text naming the insulation and the size.
    if (r.Failure != PipeWireFailure::Raceway || r.UnlistedAreaSize.empty()) return PipeWireFailureMessage(r.Failure);
    return "     Chapter 9 Table 5 gives no area for " + std::string(r.Wire.Insulation) + " in " +
           SizeWithUnit(r.UnlistedAreaSize) +
           ", so no raceway can be sized for these conductors. Select a wire type the table lists in this size.";
}

std::vector<std::string> PipeWireEditionLines(const codes::CodeTables& tables, const PipeWire2023Result& r,
                                              size_t width) {
    using codes::Topic;
    // The references must name the table the drop was based on. Without a usable drop the AC
    // impedance table is cited.
    const bool dc = r.Drop.Ok() && r.Drop.Basis == DropBasis::DcResistance;
    const std::string line = codes::EditionLine(
        tables, {Topic::ContinuousLoad, Topic::StandardRatings, Topic::Terminations, Topic::Ampacity,
                 Topic::AmbientCorrection, Topic::Adjustment, Topic::OvercurrentProtection, Topic::SmallConductors,
                 Topic::EquipmentGrounding, Topic::ConduitFill, Topic::RacewayAreas, Topic::ConductorAreas,
                 dc ? Topic::DcResistance : Topic::AcImpedance});
    // The sections one by one; the Chapter 9 tables as one ("Ch. 9 T1/T4/T5/T9").
    const std::string chapter9 = "Ch. 9 ";
    std::vector<std::string> pieces;
    for (size_t start = 0; start < line.size();) {
        size_t comma = line.find(", ", start);
        // The last piece has no comma after it, so it runs to the end of the line; start then
        // lands past the end and the loop stops.
        if (comma == std::string::npos) comma = line.size();
        std::string piece = line.substr(start, comma - start);
        // Only neighbours are merged: "Ch. 9 T1" followed by "Ch. 9 T4" becomes "Ch. 9 T1/T4", so
        // the Chapter 9 topics must stay next to each other in the list above.
        if (!pieces.empty() && piece.rfind(chapter9, 0) == 0 && pieces.back().rfind(chapter9, 0) == 0)
            pieces.back() += "/" + piece.substr(chapter9.size());
        else
            pieces.push_back(piece);
        start = comma + 2;
    }
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string piece = pieces[i] + (i + 1 < pieces.size() ? "," : "");
        // The 1 counts the joining blank. With a width of 40, a line of 30 characters takes a
        // piece of 9 but not one of 10. A piece wider than the limit is not cut but gets a line to
        // itself.
        if (!current.empty() && current.size() + 1 + piece.size() > width) {
            lines.push_back(current);
            current.clear();
        }
        current += current.empty() ? piece : " " + piece;
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

PipeWire2023Lines PipeWire2023Text(const PipeWire2023Result& r) {
    PipeWire2023Lines l;
    // Without a usable result the texts stay empty.
    if (!r.Found()) return l;
    const ConductorAmpacity& a = r.Ampacity;
    l.Required = Picture("####.##", r.RequiredAmps.ToDouble()) + " A";
    l.Conductor = SizeWithUnit(r.Size) + (r.Wire.Metal == Metal::Copper ? " Cu" : " Al");
    l.Listed = Picture("###", a.Listed.Value()) + " A at " + Degrees(r.Wire.Column);
    l.Factor = Picture("##.##", a.AmbientFactor.Value());
    l.Adjustment = Picture("###", a.AdjustmentPercent) + " % (" + std::to_string(r.CurrentCarrying) + ")";
    l.Adjusted = Picture("####.##", a.AdjustedSingle) + " A";
    l.Termination = Picture("###", a.Termination.Value()) + " A at " + Degrees(r.TerminationColumn);
    // The order sets which reason is shown: a device above the adjusted ampacity cites 240.4(B),
    // even where a small-conductor limit also exists. That limit is named only when the device is
    // within the ampacity.
    if (!r.Protection.WithinAmpacity)
        l.Protection = "Yes, 240.4(B)";
    else if (!r.Protection.SmallLimit.IsNone())
        l.Protection = "Yes, " + std::string(r.Protection.SmallLimit.Text()) + " A max";
    else
        l.Protection = "Yes";
    l.Device = Picture("#####", r.DeviceAmps) + " A";
    l.Grounding = SizeWithUnit(r.GroundingSize);
    l.TradeSize = r.TradeSize.empty() ? "none" : r.TradeSize;
    if (!r.TradeSize.empty()) l.Fill = Picture("###.##", r.FillPercent.ToDouble()) + " %";
    // The four drop texts stay empty together when no drop could be calculated.
    if (r.Drop.Ok()) {
        l.Impedance = Picture("#.####", r.Drop.Impedance.Value());
        l.Dropped = Picture("####.##", r.Drop.VoltsDropped.Value());
        l.AtLoad = Picture("####.##", r.Drop.VoltsAtLoad);
        l.Percent = Picture("####.##", r.Drop.Percent.Value());
    }
    return l;
}

}  // namespace sizing
