/*
 * Works out what a conductor may carry as installed and whether a device protects it.
 * ConductorAmpacityFor reads the table cells and multiplies them exactly; its adjusted ampacity is
 * what a caller hands to CheckProtection, which sets it against the device and the standard
 * ratings. The functions keep no state, and all table data comes from the CodeTables passed in.
 */
#include "sizing/conductor_ampacity.h"

#include <algorithm>

namespace sizing {

using shell::Exact;
using shell::Single;

namespace {

// The circuit rating up to which terminations may be rated 60 C, and the
// largest conductor they cover.
constexpr int32_t SixtyDegreeCircuitLimitAmps = 100;
// A table label, compared by its place in the size list and not as a number, as "2/0" or "250"
// could not be ordered by value.
constexpr const char* SixtyDegreeLargestSize = "1";

// Position of a size in the edition's list, smallest first; -1 when absent.
long SizeIndex(const std::vector<std::string>& sizes, const std::string& size) {
    auto it = std::find(sizes.begin(), sizes.end(), size);
    return it == sizes.end() ? -1 : static_cast<long>(it - sizes.begin());
}

}  // namespace

ConductorAmpacity ConductorAmpacityFor(const codes::CodeTables& tables, const ConductorCheckInput& in) {
    ConductorAmpacity out;
    out.Listed = tables.Ampacity(in.Size, in.Metal, in.InsulationColumn);
    out.Termination = tables.Ampacity(in.Size, in.Metal, in.TerminationColumn);
    out.AmbientFactor = tables.AmbientFactor(in.AmbientCelsius, in.InsulationColumn);
    out.AdjustmentPercent = tables.AdjustmentPercent(in.CurrentCarrying);
    // All four lookups are done first, so a failed result still shows what was found. The first
    // missing one names the problem, and Adjusted is then left unset.
    if (out.Listed.IsNone()) {
        out.Problem = AmpacityProblem::NoSize;
        return out;
    }
    if (out.Termination.IsNone()) {
        out.Problem = AmpacityProblem::NoTermination;
        return out;
    }
    if (out.AmbientFactor.IsNone()) {
        out.Problem = AmpacityProblem::AmbientTooHot;
        return out;
    }
    out.Problem = AmpacityProblem::None;
    // A listed 55 with a factor of .96 and 80 percent gives exactly 42.24.
    out.Adjusted = out.Listed.ExactValue() * out.AmbientFactor.ExactValue() * Exact::Ratio(out.AdjustmentPercent, 100);
    out.AdjustedSingle = static_cast<Single>(out.Adjusted.ToDouble());
    return out;
}

int16_t TerminationColumnFor(const codes::CodeTables& tables, const Exact& circuitAmps, const std::string& size,
                             int16_t equipmentRating) {
    if (circuitAmps > Exact(SixtyDegreeCircuitLimitAmps)) return 75;
    const std::vector<std::string> sizes = tables.ConductorSizes();
    const long index = SizeIndex(sizes, size);
    const long largest = SizeIndex(sizes, SixtyDegreeLargestSize);
    // A size absent from the list does not count as larger and takes the equipment's rating.
    if (index >= 0 && largest >= 0 && index > largest) return 75;
    return equipmentRating;
}

std::vector<int32_t> StandardRatingsFor(const codes::CodeTables& tables, codes::DeviceKind kind) {
    std::vector<int32_t> ratings;
    for (const codes::StandardRating& r : tables.StandardRatings())
        if (kind == codes::DeviceKind::Fuse || !r.FuseOnly) ratings.push_back(r.Amps);
    return ratings;
}

int32_t NextStandardRatingAtLeast(const codes::CodeTables& tables, const Exact& amps, codes::DeviceKind kind) {
    if (!amps.Valid()) return 0;
    // The first match is the smallest only because the ratings run upwards.
    for (int32_t rating : StandardRatingsFor(tables, kind))
        if (Exact(rating) >= amps) return rating;
    return 0;
}

ProtectionCheck CheckProtection(const codes::CodeTables& tables, const ProtectionInput& in) {
    ProtectionCheck out;
    if (!in.AdjustedAmpacity.Valid() || !in.DeviceAmps.Valid()) {
        // Cleared because it starts true, and a motor circuit's caller may read this flag alone.
        out.WithinSmallLimit = false;
        return out;
    }
    out.WithinAmpacity = in.DeviceAmps <= in.AdjustedAmpacity;
    const std::vector<int32_t> ratings = StandardRatingsFor(tables, in.Kind);
    const bool ampacityIsRating =
        std::any_of(ratings.begin(), ratings.end(), [&](int32_t r) { return Exact(r) == in.AdjustedAmpacity; });
    // With ratings 40, 45 and 50, an ampacity of 42.24 finds 45, so a 45 A device passes as the
    // next rating up. An ampacity of exactly 50 leaves 0, and a larger device is refused.
    if (!ampacityIsRating) {
        for (int32_t r : ratings) {
            if (Exact(r) > in.AdjustedAmpacity) {
                out.NextRatingAbove = r;
                break;
            }
        }
    }
    // The 800 A limit is tested on the rating found, not on the device's own amps.
    out.NextRatingUp = !out.WithinAmpacity && out.NextRatingAbove != 0 && in.DeviceAmps <= Exact(out.NextRatingAbove) &&
                       out.NextRatingAbove <= NextRatingUpLimitAmps;
    if (in.SmallConductorLimit) {
        out.SmallLimit = tables.SmallConductorLimit(in.Size, in.Metal);
        // A size without a limit of its own passes.
        out.WithinSmallLimit = out.SmallLimit.IsNone() || in.DeviceAmps <= out.SmallLimit.ExactValue();
    }
    return out;
}

}  // namespace sizing
