#include "general/box_fill_2023.h"

#include "shell/text.h"

namespace general {

using codes::Decimal;
using shell::Exact;
using shell::UpperCase;

namespace {

// Index of a size in BoxFillSizes (larger sizes higher); -1 for none.
int SizeIndex(const std::string& size) {
    for (int i = 0; i < BoxFillSizeCount; ++i)
        if (size == BoxFillSizes[i]) return i;
    return -1;
}

// One volume allowance of a size; a size the table has no allowance for
// counts nothing.
Exact Allowance(const codes::CodeTables& tables, const std::string& size) {
    const Decimal volume = tables.ConductorVolume(size);
    return volume.IsNone() ? Exact(0) : volume.ExactValue();
}

bool OfKind(const codes::BoxSize& box, BoxKind kind) {
    const std::string& t = box.BoxType;
    switch (kind) {
    case BoxKind::Any: return true;
    case BoxKind::RoundOctagonal: return t == "round_octagonal";
    case BoxKind::Square: return t == "square";
    case BoxKind::Device: return t == "device";
    case BoxKind::Masonry: return t == "masonry";
    case BoxKind::FsFd: return t == "fs" || t == "fd";
    }
    return false;
}

}  // namespace

bool ParseBoxKind(const std::string& letter, BoxKind& kind) {
    const struct {
        const char* Letter;
        BoxKind Kind;
    } kinds[] = {{"", BoxKind::Any},     {"R", BoxKind::RoundOctagonal}, {"S", BoxKind::Square},
                 {"D", BoxKind::Device}, {"M", BoxKind::Masonry},        {"F", BoxKind::FsFd}};
    const std::string up = UpperCase(letter);
    for (const auto& k : kinds)
        if (up == k.Letter) {
            kind = k.Kind;
            return true;
        }
    return false;
}

BoxFill2023Result ComputeBoxFill2023(const codes::CodeTables& tables, const BoxFill2023Inputs& in) {
    BoxFill2023Result r;
    // The largest conductor in the box: of the counted conductors, those on
    // the devices and the grounding conductors.
    int largest = -1;
    for (int i = 0; i < BoxFillSizeCount; ++i) {
        if (in.Quantities[i] <= 0) continue;
        r.ConductorVolume = r.ConductorVolume + Exact(in.Quantities[i]) * Allowance(tables, BoxFillSizes[i]);
        largest = i;
    }
    for (const std::string& size : in.YokeSizes) {
        r.YokeVolume = r.YokeVolume + 2 * Allowance(tables, size);
        if (SizeIndex(size) > largest) largest = SizeIndex(size);
    }
    if (in.GroundCount > 0) {
        r.GroundAllowances = tables.EquipmentGroundAllowances(in.GroundCount);
        r.GroundAllowance = tables.ConductorVolume(in.GroundSize);
        r.GroundVolume = r.GroundAllowances * Allowance(tables, in.GroundSize);
        if (SizeIndex(in.GroundSize) > largest) largest = SizeIndex(in.GroundSize);
    }

    // Clamps one allowance however many; each type of support fitting one.
    const int fittings = (in.CableClamps ? 1 : 0) + (in.Hickeys ? 1 : 0) + (in.FixtureStuds ? 1 : 0);
    if (largest >= 0) r.FittingVolume = Exact(fittings) * Allowance(tables, BoxFillSizes[largest]);

    r.TotalVolume = r.ConductorVolume + r.YokeVolume + r.FittingVolume + r.GroundVolume;

    // The smallest box of the kind that holds it; of equal volumes the
    // first the table lists.
    if (r.TotalVolume <= 0) return r;
    for (const codes::BoxSize& box : tables.Boxes()) {
        if (!OfKind(box, in.Kind) || box.Volume.ExactValue() < r.TotalVolume) continue;
        if (!r.HasBox || box.Volume.ExactValue() < r.Box.Volume.ExactValue()) {
            r.Box = box;
            r.HasBox = true;
        }
    }
    return r;
}

std::string BoxName(const codes::BoxSize& box) {
    const std::string& t = box.BoxType;
    if (t == "fs" || t == "fd") {
        // "min depth 1 3/4" prints as the depth alone.
        std::string depth = box.TradeSize;
        const std::string prefix = "min depth ";
        if (depth.compare(0, prefix.size(), prefix) == 0) depth.erase(0, prefix.size());
        return UpperCase(t) + " " + depth + (box.Cover == "multiple" ? " multi" : " single") + " cover/gang";
    }
    const char* name = t == "round_octagonal" ? "Round or Oct."
                       : t == "square"        ? "Square"
                       : t == "device"        ? "Device"
                       : t == "masonry"       ? "Masonry"
                                              : "";
    return box.TradeSize + " " + name;
}

}  // namespace general
